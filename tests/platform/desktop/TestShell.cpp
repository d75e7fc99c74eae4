// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Shell.h"

#include "TestRegistry.h"
#include "XdgSandbox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestShell : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_previousDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("DOCS/cat")));
        QFile file(m_root.filePath(QStringLiteral("DOCS/cat/tabla_GRI.doc")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        m_previousDir = QDir::currentPath();
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        Shell::setRecording(true);
        Shell::clearRecorded();
    }

    void cleanup()
    {
        Shell::setRecording(false);
        Shell::clearRecorded();
        QDir::setCurrent(m_previousDir);
    }

    void open_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opened"); // else nothing to open
        QTest::addColumn<QString>("recorded"); // "$ROOT" stands for the temporary folder

        const QString doc = QStringLiteral("$ROOT/DOCS/cat/tabla_GRI.doc");
        QTest::newRow("existing file by absolute path") << "$ROOT/DOCS/cat/tabla_GRI.doc" << true << doc;
        QTest::newRow("blanks around the path are dropped") << "  $ROOT/DOCS/cat/tabla_GRI.doc \t" << true << doc;
        QTest::newRow("stored path with backslashes and other case")
            << "$ROOT\\docs\\CAT\\TABLA_gri.DOC" << true << doc;
        QTest::newRow("relative path against the working directory") << "docs\\cat\\tabla_GRI.doc" << true << doc;
        QTest::newRow("file URL") << "file://$ROOT/DOCS/cat/tabla_GRI.doc" << true << doc;
        QTest::newRow("web address") << "https://example.org/memoria?any=1" << true
                                     << "https://example.org/memoria?any=1";
        QTest::newRow("mail address") << "mailto:info@example.org" << true << "mailto:info@example.org";
        QTest::newRow("missing file starts nothing") << "$ROOT/DOCS/cat/missing.doc" << false << "";
        QTest::newRow("missing folder starts nothing") << "$ROOT/nowhere/tabla_GRI.doc" << false << "";
        QTest::newRow("drive-letter path is not an address") << "C:\\docs\\tabla_GRI.doc" << false << "";
        QTest::newRow("empty path does nothing") << "" << false << "";
        QTest::newRow("blanks only do nothing") << "   " << false << "";
        QTest::newRow("a command line is only a missing file")
            << "$ROOT/DOCS/cat/tabla_GRI.doc; touch x" << false << "";
    }

    void open()
    {
        QFETCH(QString, target);
        QFETCH(bool, opened);
        QFETCH(QString, recorded);
        const QString root = m_root.path();
        target.replace(QLatin1String("$ROOT"), root);
        recorded.replace(QLatin1String("$ROOT"), root);
        QVERIFY(QDir::setCurrent(root));

        QCOMPARE(Shell::open(target), opened ? Shell::Outcome::opened : Shell::Outcome::nothingToOpen);
        QCOMPARE(Shell::recorded(), recorded.isEmpty() ? QStringList() : QStringList{recorded});
        QVERIFY(!QFile::exists(m_root.filePath(QStringLiteral("x"))));
    }

    void recordsEachCallInOrder()
    {
        const QString doc = m_root.filePath(QStringLiteral("DOCS/cat/tabla_GRI.doc"));
        QCOMPARE(Shell::open(QStringLiteral("http://example.org/a")), Shell::Outcome::opened);
        QCOMPARE(Shell::open(m_root.filePath(QStringLiteral("missing.doc"))), Shell::Outcome::nothingToOpen);
        QCOMPARE(Shell::open(doc), Shell::Outcome::opened);
        QCOMPARE(Shell::recorded(), (QStringList{QStringLiteral("http://example.org/a"), doc}));
        Shell::clearRecorded();
        QVERIFY(Shell::recorded().isEmpty());
    }

    void missingFileIsRefusedWithoutRecording()
    {
        Shell::setRecording(false);
        QCOMPARE(Shell::open(m_root.filePath(QStringLiteral("DOCS/cat/missing.doc"))), Shell::Outcome::nothingToOpen);
        QCOMPARE(Shell::open(QString()), Shell::Outcome::nothingToOpen);
        QVERIFY(Shell::recorded().isEmpty());
    }

    // GIO resolves and starts the program; each desktop is read by a child process of its own.
    void desktopProgram_data()
    {
        QTest::addColumn<QByteArray>("mimeType"); // MimeType= of the viewer entry; "-" for no entry
        QTest::addColumn<QByteArray>("exec"); // $R stands for the recording fake program
        QTest::addColumn<QByteArray>("mimeapps"); // config/mimeapps.list, or empty
        QTest::addColumn<QString>("fileName"); // the file to open, in a folder of the sandbox
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("recorded"); // the fake got exactly the file's path

        const QString nasty = QStringLiteral("a b;$(touch pwned-1)`touch pwned-2`|&<>'q'*?~!#%%.bmp");
        QTest::newRow("entry that declares only an alias of the type, in other case")
            << QByteArray("image/x-ms-bmp;") << QByteArray("$R %f") << QByteArray() << "shot.bmp"
            << "opened" << true;
        QTest::newRow("entry that declares the type in MimeType=, no cache")
            << QByteArray("image/bmp;") << QByteArray("$R %F") << QByteArray() << "shot.bmp"
            << "opened" << true;
        QTest::newRow("default of mimeapps.list, no MimeType= line")
            << QByteArray() << QByteArray("$R %f") << QByteArray("[Default Applications]\nimage/bmp=viewer.desktop\n")
            << "shot.bmp"
            << "opened" << true;
        QTest::newRow("field code quoted for sh -c, file name full of shell syntax")
            << QByteArray("image/bmp;") << QByteArray("sh -c \"$R %f\"") << QByteArray() << nasty << "opened" << true;
        // GIO quotes the path inside the quoted argument, and then cannot split the line.
        QTest::newRow("quoted field code and double quotes in the file name: cannot start")
            << QByteArray("image/bmp;") << QByteArray("sh -c \"$R %f\"") << QByteArray()
            << "x\"'$(touch pwned-3)'\"; touch pwned-4.bmp"
            << "startFailed" << false;
        QTest::newRow("no program at all") << QByteArray("-") << QByteArray() << QByteArray() << "shot.bmp"
                                           << "noProgram" << false;
        QTest::newRow("entries for other types only")
            << QByteArray("text/plain;") << QByteArray("$R %f") << QByteArray() << "shot.bmp"
            << "noProgram" << false;
    }

    void desktopProgram()
    {
        QFETCH(QByteArray, mimeType);
        QFETCH(QByteArray, exec);
        QFETCH(QByteArray, mimeapps);
        QFETCH(QString, fileName);
        QFETCH(QString, outcome);
        QFETCH(bool, recorded);

        XdgSandbox desktop;
        QVERIFY(desktop.isValid());
        QVERIFY(desktop.writeViewer(exec, mimeType));
        if (!mimeapps.isEmpty())
            QVERIFY(desktop.write(QStringLiteral("config/mimeapps.list"), mimeapps));
        const QString file = desktop.path(QStringLiteral("pictures/") + fileName);
        QVERIFY(desktop.write(QStringLiteral("pictures/") + fileName, QByteArray("BM\0\0\0\0", 6)));
        QVERIFY(QDir().mkpath(desktop.path(QStringLiteral("work"))));

        QProcess probe;
        probe.setProcessEnvironment(desktop.environment());
        probe.setWorkingDirectory(desktop.path(QStringLiteral("work")));
        probe.start(QStringLiteral(SHELL_PROBE), {file});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(probe.exitCode(), 0);
        const QString said = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        if (!outcome.isEmpty())
            QVERIFY2(said.section(QLatin1Char(' '), 0, 0) == outcome, qPrintable(said));

        if (recorded) {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(desktop.recordFor(QStringLiteral("viewer"))), 10000);
            QCOMPARE(desktop.recorded(QStringLiteral("viewer")), (QStringList{"stdin /dev/null", "arg " + file}));
        }
        // Whatever the shell made of the name, it ran none of it.
        QTest::qWait(300);
        for (const QString& folder : {QStringLiteral("work"), QStringLiteral("pictures"), QString()}) {
            const QStringList made = QDir(desktop.path(folder)).entryList({QStringLiteral("pwned*")});
            QVERIFY2(made.isEmpty(), qPrintable(made.join(QLatin1Char(' '))));
        }
        if (!recorded)
            QVERIFY(!QFile::exists(desktop.recordFor(QStringLiteral("viewer"))));
    }

    void recordedOutcomeIsWhatTheCallerSees()
    {
        const QString doc = m_root.filePath(QStringLiteral("DOCS/cat/tabla_GRI.doc"));
        Shell::setRecordedOutcome(Shell::Outcome::noProgram);
        QCOMPARE(Shell::open(doc), Shell::Outcome::noProgram);
        Shell::setRecordedOutcome(Shell::Outcome::startFailed);
        QCOMPARE(Shell::open(doc), Shell::Outcome::startFailed);
        QVERIFY(!Shell::lastError().isEmpty());
        QCOMPARE(Shell::open(m_root.filePath(QStringLiteral("missing.doc"))), Shell::Outcome::nothingToOpen);
        QCOMPARE(Shell::recorded(), (QStringList{doc, doc}));
        Shell::setRecording(true);
        QCOMPARE(Shell::open(doc), Shell::Outcome::opened);
    }
};

VEK_REGISTER_TEST(TestShell)
#include "TestShell.moc"
