// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/w_indicador_notes.h"

#include "common/ProgramHelp.h"
#include "common/SaveSequence.h"
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/WindowRegistry.h"

namespace {

// Long texts hold at most this many characters.
constexpr int longTextLimit = 32766;
constexpr int notesItem = 24;

PictureButton* button(QWidget* window, const char* name, int y, const char* picture)
{
    auto* control = new PictureButton(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, 2976, y, 251, 224);
    control->setPictureName(QLatin1String(picture));
    control->setDesignFont(QStringLiteral("Arial"), 10, false);
    return control;
}

/** Reads the indicator's row into `store`; its row number, 0 when there is none. */
long readIndicator(DataStore& store)
{
    store.setTransObject(sqlca);
    store.retrieveWhere(QStringLiteral("t_indicadors.k_indicador = ?"), {gi_kindicador});
    return store.getRow();
}

} // namespace

w_indicador_notes::w_indicador_notes(QWidget* parent)
    : ResponseWindow(parent)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setDesignSize(3310, 1384);
    setCentered(true);
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setBackColor(Color::ButtonFace);
    createControls();
    connectSignals();
}

w_indicador_notes::~w_indicador_notes() = default;

void w_indicador_notes::createControls()
{
    dw_2 = new DataWindowControl(this);
    dw_2->setObjectName(QStringLiteral("dw_2"));
    placeInUnits(dw_2, 3026, 992, 686, 400);
    static_cast<void>(dw_2->setDataObject(QStringLiteral("d_w_indicador")));
    dw_2->setFocusPolicy(Qt::NoFocus);

    pb_help = button(this, "pb_help", 620, "ICONES\\ico_ajuda.gif");
    pb_sortir = button(this, "pb_sortir", 340, "ICONES\\ico_sortir.gif");
    pb_1 = button(this, "pb_1", 60, "icones\\ico_tornar.gif");

    mle_1 = new MultiLineEdit(this);
    mle_1->setObjectName(QStringLiteral("mle_1"));
    placeInUnits(mle_1, 32, 32, 2839, 1232);
    mle_1->setDesignFont(QStringLiteral("Arial"), 10, false);
    mle_1->setTextColor(Color::WindowText);
    mle_1->setText(QStringLiteral("none"));

    setTabOrder(mle_1, pb_1);
    setTabOrder(pb_1, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_indicador_notes::connectSignals()
{
    connect(pb_1, &PictureButton::clicked, this, &w_indicador_notes::pb_1_clicked);
    connect(pb_help, &PictureButton::clicked, this, &w_indicador_notes::pb_help_clicked);
    connect(pb_sortir, &PictureButton::clicked, this, &w_indicador_notes::pb_sortir_clicked);
}

void w_indicador_notes::openEvent()
{
    ResponseWindow::openEvent();
    dw_2->setVisible(false);
    if (gi_vector == 1)
        setBackColor(gl_color[11]);
    if (gi_vector == 2)
        setBackColor(gl_color[8]);
    if (gi_vector == 3)
        setBackColor(gl_color[4]);
    setWindowTitle(gs_literal[24]);
    pb_1->setToolTip(gs_literal[62]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_help->setToolTip(gs_literal[76]);

    // Notes longer than a long text holds are shown whole; the limit only stops typing.
    mle_1->setLimit(gs_notes.size() > longTextLimit ? 0 : longTextLimit);
    mle_1->setText(gs_notes);
    m_shown = gs_notes;
    m_shownInEdit = mle_1->text();
    mle_1->setFocus(Qt::OtherFocusReason);
}

void w_indicador_notes::pb_1_clicked()
{
    // The edit gives its line breaks as CR LF: a text left untouched is stored as it was shown.
    const QString typed = mle_1->text();
    const QString notes = typed == m_shownInEdit ? m_shown : typed;
    gs_notes = notes;
    if (notesAsRead(notes)) {
        WindowRegistry::close(this);
        return;
    }

    DataStore& store = dw_2->store();
    const long row = readIndicator(store);
    // A read that failed (a table missing, the database locked) says so, not "changed or gone".
    if (!store.lastError().isEmpty()) {
        static_cast<void>(SaveSequence::reread(-1, store, this));
        return;
    }
    if (row == 0) {
        static_cast<void>(sqlca.rollback());
        gs_notes = m_shown;
        SaveSequence::showRowChanged(this);
        return;
    }
    // The write finds the row only while its notes are still those the detail read.
    QVariantList read = store.rowValues(row);
    read[notesItem - 1] = gv_notes_read;
    store.setOriginalValues(row, read);
    store.setItem(row, notesItem, notes);
    if (!SaveSequence::run(store, this)) {
        // Another copy stored other notes: the text stays here to be copied, and nothing writes it later.
        if (store.rowChanged())
            gs_notes = m_shown;
        return;
    }
    gv_notes_read = QVariant(notes);
    WindowRegistry::close(this);
}

bool w_indicador_notes::hasUnsavedEdits() const
{
    return mle_1->text() != m_shownInEdit;
}

bool w_indicador_notes::saveUnsavedEdits()
{
    pb_1_clicked();
    return isClosed();
}

void w_indicador_notes::pb_help_clicked()
{
    ProgramHelp::show(this);
}

void w_indicador_notes::pb_sortir_clicked()
{
    (void)WindowRegistry::leave(QStringLiteral("w_menu"));
}

VEK_REGISTER_WINDOW(w_indicador_notes)
