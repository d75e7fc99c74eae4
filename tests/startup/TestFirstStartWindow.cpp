// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Restart.h"

#include "common/globals.h"
#include "platform/controls/RadioButton.h"
#include "platform/desktop/Profile.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowWatch.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** Opens the first-start window, runs `act` on it once it shows, and returns when it has closed. */
void runFirstStartWindow(const std::function<void(QWidget*)>& act)
{
    closeWhenShown(QStringLiteral("w_idioma"), act);
    WindowRegistry::open(QStringLiteral("w_idioma"));
}

void click(QWidget* window, const char* name)
{
    auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestFirstStartWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vek_dalu_d::create(); }

    void init()
    {
        Restart::setRecording(true);
        Restart::clearRecorded();
        MessageBox::resetRecorded();
    }

    void cleanup()
    {
        Restart::setRecording(false);
        Restart::clearRecorded();
        MessageBox::resetRecorded();
        WindowRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetGlobals();
    }

    void opensWithItsFixedDesign()
    {
        ProgramFolderFixture fixture(0, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        QString title;
        QStringList texts;
        int checked = 0;
        bool helpShown = true;
        runFirstStartWindow([&](QWidget* window) {
            title = window->windowTitle();
            for (int i = 1; i <= 5; ++i) {
                auto* button = window->findChild<RadioButton*>(QStringLiteral("rb_%1").arg(i));
                texts << (button ? button->text() : QString());
                checked += button && button->isChecked() ? 1 : 0;
            }
            helpShown = window->findChild<QWidget*>(QStringLiteral("pb_help"))->isVisible();
        });
        QCOMPARE(title, QStringLiteral("VEKDalu"));
        QCOMPARE(texts,
            (QStringList{QString::fromUtf8("Català"), QString::fromUtf8("Español"), "Euskara", "Galego", "English"}));
        QCOMPARE(checked, 0);
        QVERIFY(!helpShown);
    }

    void saveStoresTheLanguageAndRestarts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stored");

        QTest::newRow("Català") << QStringLiteral("rb_1") << QStringLiteral("1");
        QTest::newRow("Euskara") << QStringLiteral("rb_3") << QStringLiteral("3");
        QTest::newRow("English") << QStringLiteral("rb_5") << QStringLiteral("5");
        QTest::newRow("none chosen") << QString() << QStringLiteral("0");
    }

    void saveStoresTheLanguageAndRestarts()
    {
        QFETCH(QString, button);
        QFETCH(QString, stored);

        ProgramFolderFixture fixture(0, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        const QByteArray before = readFile(fixture.path(QStringLiteral("vekdalu.ini")));
        QVERIFY(before.contains("IDIOMA="));

        bool closedBySave = false;
        runFirstStartWindow([&](QWidget* window) {
            if (!button.isEmpty())
                click(window, qPrintable(button));
            click(window, "pb_tornar");
            closedBySave = !WindowRegistry::isOpen(QStringLiteral("w_idioma"));
        });

        QVERIFY(closedBySave);
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(Restart::recorded(), QStringList{fixture.path(QStringLiteral("vek_dalu"))});
        const QString ini = QString::fromUtf8(readFile(fixture.path(QStringLiteral("vekdalu.ini"))));
        // One language entry, the existing IDIOMA line replaced; the folder entry stays as it was.
        QCOMPARE(ini.count(QRegularExpression(QStringLiteral("^idioma\\s*="),
                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption)),
            1);
        QCOMPARE(Profile::profileString(QStringLiteral("vekdalu.ini"), QStringLiteral("PARAMETRES"),
                     QStringLiteral("IDIOMA"), QStringLiteral("missing")),
            stored);
        QVERIFY(ini.contains(QStringLiteral("[PROGRAMFOLDER]\nProgramFolder=") + fixture.path() + QLatin1Char('\n')));
    }

    void anIniThatCannotBeWrittenIsReportedAndNothingRestarts()
    {
        ProgramFolderFixture fixture(0, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        // A folder where the file should be: the write fails.
        QVERIFY(QFile::remove(fixture.path(QStringLiteral("vekdalu.ini"))));
        QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("vekdalu.ini"))));
        MessageBox::setNextAnswer(1);

        bool stillOpen = false;
        runFirstStartWindow([&](QWidget* window) {
            click(window, "rb_2");
            click(window, "pb_tornar");
            stillOpen = WindowRegistry::isOpen(QStringLiteral("w_idioma"));
        });

        QVERIFY(stillOpen);
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("VEKDalu"));
        QVERIFY(MessageBox::lastText().contains(QStringLiteral("vekdalu.ini")));
        // The system's reason why, for the file in the folder's place.
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("is not a regular file")),
            qPrintable(MessageBox::lastText()));
        QVERIFY(Restart::recorded().isEmpty());
    }

    void aProgramThatCannotStartIsReportedAndTheWindowStays()
    {
        ProgramFolderFixture fixture(0, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        Restart::setRecording(false); // the folder holds no vek_dalu, so nothing can start
        MessageBox::setNextAnswer(1);

        bool stillOpen = false;
        runFirstStartWindow([&](QWidget* window) {
            click(window, "rb_4");
            click(window, "pb_tornar");
            stillOpen = WindowRegistry::isOpen(QStringLiteral("w_idioma"));
        });

        QVERIFY(stillOpen);
        QCOMPARE(MessageBox::shownCount(), 1);
        QVERIFY(MessageBox::lastText().contains(fixture.path(QStringLiteral("vek_dalu"))));
        QCOMPARE(Profile::profileString(
                     QStringLiteral("vekdalu.ini"), QStringLiteral("PARAMETRES"), QStringLiteral("Idioma"), QString()),
            QStringLiteral("4"));
    }

    void exitStoresAndStartsNothing()
    {
        ProgramFolderFixture fixture(0, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        const QByteArray before = readFile(fixture.path(QStringLiteral("vekdalu.ini")));

        bool closed = false;
        runFirstStartWindow([&](QWidget* window) {
            click(window, "rb_1");
            click(window, "pb_sortir");
            closed = !WindowRegistry::isOpen(QStringLiteral("w_idioma"));
        });

        QVERIFY(closed);
        QCOMPARE(readFile(fixture.path(QStringLiteral("vekdalu.ini"))), before);
        QVERIFY(Restart::recorded().isEmpty());
        QCOMPARE(MessageBox::shownCount(), 0);
    }

    void restartStartsTheFolderProgramInTheFolder()
    {
        ProgramFolderFixture fixture(1, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        // A stand-in program that tells where it ran and how it was called.
        QVERIFY(fixture.writeFile(QStringLiteral("vek_dalu"),
            "#!/bin/sh\necho \"$(pwd -P)|$0|$#\" > started.tmp\nmv started.tmp started.txt\n"));
        QVERIFY(QFile::setPermissions(
            fixture.path(QStringLiteral("vek_dalu")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Restart::setRecording(false);
        // Started from elsewhere: the working directory comes from the program folder, not from us.
        QVERIFY(QDir::setCurrent(QDir::rootPath()));

        QString error;
        QVERIFY2(Restart::start(&error), qPrintable(error));

        QTRY_VERIFY(QFile::exists(fixture.path(QStringLiteral("started.txt"))));
        const QString folder = QDir(fixture.path()).canonicalPath();
        QCOMPARE(QString::fromUtf8(readFile(fixture.path(QStringLiteral("started.txt")))).trimmed(),
            QStringLiteral("%1|%2|0").arg(folder, fixture.path(QStringLiteral("vek_dalu"))));
    }
};

VEK_REGISTER_TEST(TestFirstStartWindow)
#include "TestFirstStartWindow.moc"
