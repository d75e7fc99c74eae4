// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Restart.h"

#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/RadioButton.h"
#include "platform/desktop/Profile.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "SettingsWindowTest.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

using settingstest::click;

namespace {

/** The colour a control paints in its bottom-right corner, outside its indicator and caption. */
QColor paintedCorner(QWidget* control)
{
    return control->grab().toImage().pixelColor(control->width() - 1, control->height() - 1);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList checkedButtons(QWidget* window)
{
    QStringList checked;
    for (int i = 1; i <= 5; ++i) {
        auto* button = window->findChild<RadioButton*>(QStringLiteral("rb_%1").arg(i));
        if (button && button->isChecked())
            checked << button->objectName();
    }
    return checked;
}

} // namespace

class TestLanguageWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QPointer<QWidget> m_menu;

    /** The fixture in Catalan with the main window open (it loads the literals and the palette). */
    bool openMenu()
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(1);
        if (!m_fixture->isValid()) {
            qWarning("%s", qPrintable(m_fixture->errorString()));
            return false;
        }
        m_menu = WindowRegistry::open(QStringLiteral("w_menu"));
        return m_menu != nullptr;
    }

    QWidget* openLanguageWindow() { return WindowRegistry::open(QStringLiteral("w_idioma1"), m_menu); }

private slots:
    void initTestCase() { vek_dalu_d::create(); }

    void init()
    {
        testsupport::beginWindowTest();
        Restart::setRecording(true);
        Restart::clearRecorded();
    }

    void cleanup()
    {
        testsupport::endWindowTest();
        Restart::setRecording(false);
        Restart::clearRecorded();
        m_fixture.reset();
        resetGlobals();
    }

    void opensWithTheRunningLanguageChecked_data()
    {
        QTest::addColumn<int>("running");
        QTest::addColumn<QStringList>("checked");

        QTest::newRow("Català") << 1 << QStringList{QStringLiteral("rb_1")};
        QTest::newRow("Euskara") << 3 << QStringList{QStringLiteral("rb_3")};
        QTest::newRow("English") << 5 << QStringList{QStringLiteral("rb_5")};
        QTest::newRow("none chosen") << 0 << QStringList{};
        QTest::newRow("out of range") << 7 << QStringList{};
    }

    void opensWithTheRunningLanguageChecked()
    {
        QFETCH(int, running);
        QFETCH(QStringList, checked);
        QVERIFY(openMenu());
        gi_idioma = running;

        QWidget* window = openLanguageWindow();
        QVERIFY(window);
        QCOMPARE(checkedButtons(window), checked);
        QCOMPARE(window->windowTitle(), QStringLiteral("L91 language"));
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("pb_tornar"))->toolTip(), QStringLiteral("L62 back"));
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("pb_sortir"))->toolTip(), QStringLiteral("L82 exit"));
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("pb_help"))->toolTip(), QStringLiteral("L76 help"));
        // Normal palette: white names on blue.
        auto* rb_2 = window->findChild<RadioButton*>(QStringLiteral("rb_2"));
        QCOMPARE(rb_2->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(paintedCorner(rb_2), QColor(0, 131, 215));
        QVERIFY(!window->isModal());
    }

    void confirmWritesTheLanguageInPlaceAndRestarts_data()
    {
        QTest::addColumn<QByteArray>("ini");

        QTest::newRow("key in capitals") << QByteArray("[PARAMETRES]\nIDIOMA=2\n[PROGRAMFOLDER]\nProgramFolder=X\n");
        QTest::newRow("key as written") << QByteArray("[parametres]\nIdioma=2\n[PROGRAMFOLDER]\nProgramFolder=X\n");
        QTest::newRow("key absent") << QByteArray("[PARAMETRES]\n[PROGRAMFOLDER]\nProgramFolder=X\n");
        QTest::newRow("no section") << QByteArray("[PROGRAMFOLDER]\nProgramFolder=X\n");
    }

    void confirmWritesTheLanguageInPlaceAndRestarts()
    {
        QFETCH(QByteArray, ini);
        QVERIFY(openMenu());
        QVERIFY(m_fixture->writeFile(QStringLiteral("vekdalu.ini"), ini));

        QWidget* window = openLanguageWindow();
        QVERIFY(window);
        QVERIFY(click(window, QStringLiteral("rb_5")));
        QVERIFY(click(window, QStringLiteral("pb_tornar")));

        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(Restart::recorded(), QStringList{m_fixture->path(QStringLiteral("vek_dalu"))});
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_idioma1")));

        const QString written = QString::fromUtf8(readFile(m_fixture->path(QStringLiteral("vekdalu.ini"))));
        QCOMPARE(written.count(QRegularExpression(QStringLiteral("^idioma\\s*="),
                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption)),
            1);
        QCOMPARE(Profile::profileString(QStringLiteral("vekdalu.ini"), QStringLiteral("PARAMETRES"),
                     QStringLiteral("IDIOMA"), QStringLiteral("missing")),
            QStringLiteral("5"));
        QVERIFY(written.contains(QStringLiteral("[PROGRAMFOLDER]\nProgramFolder=X\n")));
    }

    void restartAsksAboutOtherWindowsEdits_data()
    {
        QTest::addColumn<int>("answer"); // the question's buttons: 1 save, 2 discard, 3 stay
        QTest::addColumn<bool>("restarts");
        QTest::newRow("discard") << 2 << true;
        QTest::newRow("stay") << 3 << false;
    }

    void restartAsksAboutOtherWindowsEdits()
    {
        QFETCH(int, answer);
        QFETCH(bool, restarts);
        QVERIFY(openMenu());
        QPointer<QWidget> company = WindowRegistry::open(QStringLiteral("w_dades_empresa"), m_menu);
        QVERIFY(company);
        auto* name = company->findChild<QWidget*>(QStringLiteral("sle_dempresa1"));
        QVERIFY(name);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Typed name"));

        QWidget* window = openLanguageWindow();
        QVERIFY(window);
        QVERIFY(click(window, QStringLiteral("rb_5")));
        MessageBox::setNextAnswer(answer);
        QVERIFY(click(window, QStringLiteral("pb_tornar")));

        // The company form's edit was asked about; the language is stored either way.
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(Profile::profileString(QStringLiteral("vekdalu.ini"), QStringLiteral("PARAMETRES"),
                     QStringLiteral("IDIOMA"), QStringLiteral("missing")),
            QStringLiteral("5"));
        QCOMPARE(Restart::recorded().size(), restarts ? 1 : 0);
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_menu")), !restarts);
        if (!restarts) {
            QVERIFY(company);
            QCOMPARE(
                company->findChild<QLineEdit*>(QStringLiteral("sle_dempresa1"))->text(), QStringLiteral("Typed name"));
            QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_idioma1")));
        }
    }

    void confirmWithNothingCheckedWritesZero()
    {
        QVERIFY(openMenu());
        gi_idioma = 7;
        QWidget* window = openLanguageWindow();
        QVERIFY(window);
        QVERIFY(click(window, QStringLiteral("pb_tornar")));
        QCOMPARE(Profile::profileString(QStringLiteral("vekdalu.ini"), QStringLiteral("PARAMETRES"),
                     QStringLiteral("IDIOMA"), QStringLiteral("missing")),
            QStringLiteral("0"));
        QCOMPARE(Restart::recorded().size(), 1);
    }

    void exitAndCloseBoxWriteNothing_data()
    {
        QTest::addColumn<bool>("viaExit");
        QTest::newRow("exit button") << true;
        QTest::newRow("title-bar close") << false;
    }

    void exitAndCloseBoxWriteNothing()
    {
        QFETCH(bool, viaExit);
        QVERIFY(openMenu());
        const QByteArray before = readFile(m_fixture->path(QStringLiteral("vekdalu.ini")));

        QWidget* window = openLanguageWindow();
        QVERIFY(window);
        QVERIFY(click(window, QStringLiteral("rb_4")));
        if (viaExit)
            QVERIFY(click(window, QStringLiteral("pb_sortir")));
        else
            window->close();

        QCOMPARE(readFile(m_fixture->path(QStringLiteral("vekdalu.ini"))), before);
        QVERIFY(Restart::recorded().isEmpty());
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_idioma1")));
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_menu")), !viaExit);
        if (!viaExit) {
            // Reopened, it shows the running language again.
            QWidget* again = openLanguageWindow();
            QVERIFY(again && again != window);
            QCOMPARE(checkedButtons(again), QStringList{QStringLiteral("rb_1")});
        }
    }

    void aFailedRestartIsToldAndTheProgramKeepsRunning()
    {
        QVERIFY(openMenu());
        // No executable in the fixture's program folder: the real start fails.
        Restart::setRecording(false);
        MessageBox::setNextAnswer(1);

        QWidget* window = openLanguageWindow();
        QVERIFY(window);
        QVERIFY(click(window, QStringLiteral("rb_2")));
        QVERIFY(click(window, QStringLiteral("pb_tornar")));

        QCOMPARE(MessageBox::shownCount(), 1);
        QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("L90 ")));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_idioma1")));
    }

    void anIniThatCannotBeWrittenIsToldAndNothingRestarts_data()
    {
        QTest::addColumn<QString>("inPlace"); // what stands where vekdalu.ini belongs
        QTest::addColumn<QString>("reason"); // what the message says of it
        QTest::newRow("a folder") << "folder"
                                  << "is not a regular file";
        QTest::newRow("a link to a file elsewhere") << "link"
                                                    << "is a symbolic link";
        QTest::newRow("a link to nowhere") << "dangling"
                                           << "is a symbolic link";
        QTest::newRow("a FIFO") << "fifo"
                                << "is not a regular file";
        QTest::newRow("a 60 MB file") << "outsize"
                                      << "is too large";
    }

    // The choice was not stored, so the message says that, and why, rather than that the restart failed.
    void anIniThatCannotBeWrittenIsToldAndNothingRestarts()
    {
        QFETCH(QString, inPlace);
        QFETCH(QString, reason);
        QVERIFY(openMenu());
        const QString ini = m_fixture->path(QStringLiteral("vekdalu.ini"));
        const QByteArray stored = readFile(ini);
        QVERIFY(QFile::remove(ini));
        const QString target = m_fixture->path(QStringLiteral("elsewhere.ini"));
        const qint64 outsize = 60LL * 1024 * 1024;
        if (inPlace == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(ini));
        } else if (inPlace == QLatin1String("link") || inPlace == QLatin1String("dangling")) {
            if (inPlace == QLatin1String("link"))
                QVERIFY(m_fixture->writeFile(QStringLiteral("elsewhere.ini"), stored));
            QVERIFY(QFile::link(target, ini));
        } else if (inPlace == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0);
        } else {
            QVERIFY(m_fixture->writeFile(QStringLiteral("vekdalu.ini"), stored));
            QFile grow(ini);
            QVERIFY(grow.resize(outsize));
        }
        MessageBox::setNextAnswer(1);

        QWidget* window = openLanguageWindow();
        QVERIFY(window);
        QVERIFY(click(window, QStringLiteral("rb_3")));
        QVERIFY(click(window, QStringLiteral("pb_tornar")));

        QCOMPARE(MessageBox::shownCount(), 1);
        const QString text = MessageBox::lastText();
        QVERIFY(gs_literal[102].startsWith(QStringLiteral("L102 ")));
        QVERIFY2(text.startsWith(gs_literal[102] + QStringLiteral("\n\n")), qPrintable(text));
        QVERIFY2(text.contains(ini) && text.endsWith(reason), qPrintable(text));
        QVERIFY(Restart::recorded().isEmpty());
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
        // What stands in the file's place is left as it was.
        struct stat status { };
        QVERIFY(::lstat(QFile::encodeName(ini).constData(), &status) == 0);
        if (inPlace == QLatin1String("folder"))
            QVERIFY(S_ISDIR(status.st_mode));
        else if (inPlace == QLatin1String("fifo"))
            QVERIFY(S_ISFIFO(status.st_mode));
        else if (inPlace == QLatin1String("outsize"))
            QCOMPARE(qint64(status.st_size), outsize);
        else
            QVERIFY(S_ISLNK(status.st_mode));
        if (inPlace == QLatin1String("link"))
            QCOMPARE(readFile(target), stored);
        if (inPlace == QLatin1String("dangling"))
            QVERIFY(!QFile::exists(target));
    }

    void choosingTheMenuItemAgainKeepsTheUsersCheck()
    {
        QVERIFY(openMenu());
        QWidget* window = openLanguageWindow();
        QVERIFY(window);
        QVERIFY(click(window, QStringLiteral("rb_4")));
        QCOMPARE(openLanguageWindow(), window);
        QCOMPARE(checkedButtons(window), QStringList{QStringLiteral("rb_4")});
    }
};

VEK_REGISTER_TEST(TestLanguageWindow)
#include "TestLanguageWindow.moc"
