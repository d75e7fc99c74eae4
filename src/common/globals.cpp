// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"

int gi_idioma = 0;
ArrayFrom1<QString, kLiteralCount> gs_literal;
int gi_vector = 0;
qint32 gi_row_items = 0;
qint32 gi_row_preguntes = 0;
qint32 gi_row_valors = 0;
int gi_kindicador = 0;
ArrayFrom1<qint32, 50> gl_color;
QString gs_docname;
QString gs_notes;
QVariant gv_notes_read;
int gi_altcontrast = 0;
int si_noaplica = 0;
QString gs_ruta;
QString gs_dir;

Transaction sqlca;

bool notesAsRead(const QString& notes)
{
    return gv_notes_read.isValid() ? gv_notes_read.toString() == notes : notes.isEmpty();
}

void resetGlobals()
{
    gi_idioma = 0;
    gs_literal.clear();
    gi_vector = 0;
    gi_row_items = 0;
    gi_row_preguntes = 0;
    gi_row_valors = 0;
    gi_kindicador = 0;
    gl_color.clear();
    gs_docname.clear();
    gs_notes.clear();
    gv_notes_read = QVariant();
    gi_altcontrast = 0;
    si_noaplica = 0;
    gs_ruta.clear();
    gs_dir.clear();

    if (sqlca.isConnected())
        static_cast<void>(sqlca.disconnect());
    sqlca.setDbms(QString());
    sqlca.setDbParm(QString());
    sqlca.setAutoCommit(true);
}
