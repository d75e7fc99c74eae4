// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/vek_dalu_d.h"

#include "common/ValueText.h"
#include "common/globals.h"
#include "platform/data/DataStore.h"
#include "platform/data/Transaction.h"
#include "platform/desktop/PictureCache.h"
#include "platform/desktop/Profile.h"
#include "platform/desktop/ProgramPath.h"
#include "platform/desktop/QtTranslations.h"
#include "platform/desktop/Warmup.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/w_menu.h"

#include <QApplication>

#include <array>
#include <cstdio>

namespace {

constexpr std::array<vek_dalu_d::Language, 5> languages{{
    {"vek_cat", "cat"},
    {"vek_cas", "cas"},
    {"vek_eus", "eus"},
    {"vek_gal", "gal"},
    {"vek_eng", "eng"},
}};

const QString iniFile = QStringLiteral("vekdalu.ini");

} // namespace

const vek_dalu_d::Language* vek_dalu_d::language(int number)
{
    if (number < 1 || number > static_cast<int>(languages.size()))
        return nullptr;
    return &languages[static_cast<std::size_t>(number - 1)];
}

QString vek_dalu_d::dbParmOf(int number)
{
    const Language* row = language(number);
    if (!row)
        return {};
    return QStringLiteral("ConnectString='DSN=%1;UID=;PWD='").arg(QLatin1String(row->dataSource));
}

void vek_dalu_d::prepare()
{
    const int number = Profile::toInteger(
        Profile::profileString(iniFile, QStringLiteral("PARAMETRES"), QStringLiteral("IDIOMA"), QString()));
    if (language(number))
        Transaction::preloadDriver(dbParmOf(number));
}

void vek_dalu_d::create()
{
    qApp->setObjectName(QStringLiteral("vek_dalu_d"));
    QApplication::setApplicationName(QStringLiteral("vek_dalu"));
    // Only the main window's closing ends the run; the registry quits then.
    QApplication::setQuitOnLastWindowClosed(false);
    WindowRegistry::setMainWindowClass(QStringLiteral("w_menu"));
    // Without TZ the C library looks the local time zone file up again for every date it converts
    // (a file system call for each value row read); naming the same file reads it once.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

void vek_dalu_d::showDatabaseError(const QString& detail)
{
    // The literal table is not loaded yet, so the texts are fixed.
    QString text = QStringLiteral("DATABASE ERROR");
    if (!detail.trimmed().isEmpty())
        text += QStringLiteral("\n\n") + detail.trimmed();
    MessageBox::show(nullptr, QStringLiteral("ERROR"), text, MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
}

bool vek_dalu_d::open()
{
    // What the main window needs besides its data is prepared on other threads meanwhile.
    Warmup::start();

    gi_idioma = Profile::toInteger(
        Profile::profileString(iniFile, QStringLiteral("PARAMETRES"), QStringLiteral("IDIOMA"), QString()));
    gs_dir = ProgramPath::normaliseFolder(
        Profile::profileString(iniFile, QStringLiteral("PROGRAMFOLDER"), QStringLiteral("ProgramFolder"), QString()));
    // Every grid and chart shows its numbers in the edition's form, whichever window opens first.
    ValueText::applyEditionSeparator();

    if (gi_idioma == 0) {
        // The first start: the language window alone, modal; the run ends when it closes.
        WindowRegistry::open(QStringLiteral("w_idioma"));
        return false;
    }

    // The main window's pictures are decoded on other threads while the database connects.
    QStringList pictures;
    for (const QString& name : w_menu::pictureNames())
        pictures.append(ProgramPath::resolve(name));
    PictureCache::preload(pictures);

    sqlca.setDbms(QStringLiteral("ODBC"));
    sqlca.setAutoCommit(false);
    if (const Language* row = language(gi_idioma)) {
        sqlca.setDbParm(dbParmOf(gi_idioma));
        gs_ruta = QLatin1String(row->folderWord);
        // Qt's own controls and the toolbar speak the edition's language; where a file is
        // missing they stay in English, which is no reason to stop.
        static_cast<void>(QtTranslations::install(gs_ruta));
    }

    static_cast<void>(sqlca.connect());
    if (sqlca.sqlCode() == -1) {
        // The box stays as it always was; what went wrong is said where whoever set up the
        // data source can read it: the data source and the driver's words, never a password.
        const QString line = QStringLiteral("vek_dalu: cannot connect to the data source \"%1\": %2\n")
                                 .arg(Transaction::dataSourceOf(sqlca.dbParm()), sqlca.sqlErrText().trimmed());
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        showDatabaseError();
        return false;
    }

    {
        // A short or empty parameter table gives 0; a table that cannot be read at all ends the run.
        DataStore parametres;
        if (parametres.setDataObject(QStringLiteral("d_parametres"))) {
            parametres.setTransObject(sqlca);
            if (parametres.retrieve() == -1) {
                const QString error = parametres.lastError();
                static_cast<void>(sqlca.rollback());
                showDatabaseError(error);
                return false;
            }
        }
        gi_altcontrast = Profile::toInteger(parametres.getItemString(2, QStringLiteral("valor")));
    }

    WindowRegistry::open(QStringLiteral("w_menu"));
    return WindowRegistry::isOpen(QStringLiteral("w_menu"));
}
