// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/n_runandwait.h"

#include "TestRegistry.h"
#include "XdgSandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QString child = QStringLiteral("sh " CAPTURE_FIXTURES "/child.sh");
const QString sleeper = QStringLiteral("sh " CAPTURE_FIXTURES "/sleeper.sh");

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The state letter of /proc/<pid>/stat ('Z' for a zombie), or 0 when the process is gone.
char processState(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close < 0 || close + 2 >= text.size() ? 0 : text.at(close + 2);
}

} // namespace

class TestRunAndWait : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString record() const { return m_dir.filePath(QStringLiteral("record")); }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QFile::remove(record());
    }

    void exitCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("limit");
        QTest::addColumn<bool>("terminate");

        QTest::newRow("success, no limit") << 0 << 0.0 << false;
        QTest::newRow("failure code, no limit") << 7 << 0.0 << false;
        QTest::newRow("ends within the limit, terminate set") << 3 << 10.0 << true;
        QTest::newRow("ends within the limit, terminate not set") << 4 << 10.0 << false;
        QTest::newRow("negative limit waits without limit") << 5 << -2.0 << true;
        QTest::newRow("limit under a millisecond waits without limit") << 6 << 0.0004 << true;
    }

    void exitCode()
    {
        QFETCH(int, code);
        QFETCH(double, limit);
        QFETCH(bool, terminate);
        n_runandwait runner;
        runner.of_set_options(terminate, limit);
        const QString line = QStringLiteral("%1 \"%2\" %3").arg(child, record()).arg(code);
        QCOMPARE(runner.of_run(line, 1L), long(code));
        QVERIFY(runner.lastPid() > 0);
        QCOMPARE(processState(runner.lastPid()), char(0)); // reaped
    }

    void commandLineIsSplitWithoutAShell()
    {
        n_runandwait runner;
        // Double quotes group; shell quoting, expansion and separators stay plain text.
        const QString line = QStringLiteral("%1 \"%2\" 0 \"two words\" ; $HOME '`id`' 'a b'").arg(child, record());
        QCOMPARE(runner.of_run(line, 1L), 0L);
        const QStringList lines = readLines(record());
        QCOMPARE(lines.mid(2),
            (QStringList{
                "arg " + record(), "arg 0", "arg two words", "arg ;", "arg $HOME", "arg '`id`'", "arg 'a", "arg b'"}));
        QCOMPARE(lines.value(1), QStringLiteral("stdin /dev/null"));
    }

    void failedStart_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("program that does not exist") << "/nonexistent/program --flag";
        QTest::newRow("name not on PATH") << "no-such-program-anywhere-here";
        QTest::newRow("empty command line") << "";
        QTest::newRow("only blanks") << "   ";
    }

    void failedStart()
    {
        QFETCH(QString, line);
        n_runandwait runner;
        QCOMPARE(runner.of_run(line, 1L), n_runandwait::startFailed);
        QCOMPARE(runner.lastPid(), pid_t(0));
    }

    void limitWithTerminateKillsAndReaps()
    {
        n_runandwait runner;
        runner.of_set_options(true, 0.3);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(runner.of_run(QStringLiteral("%1 \"%2\" 30").arg(sleeper, record()), 1L), n_runandwait::waitTimeout);
        QVERIFY(timer.elapsed() >= 300);
        QVERIFY(timer.elapsed() < 10000);
        QCOMPARE(readLines(record()).value(0).toInt(), int(runner.lastPid()));
        QCOMPARE(processState(runner.lastPid()), char(0)); // gone, not a zombie
    }

    void limitWithoutTerminateLeavesItRunning()
    {
        n_runandwait runner;
        runner.of_set_options(false, 0.2);
        QCOMPARE(runner.of_run(QStringLiteral("%1 \"%2\" 30").arg(sleeper, record()), 1L), n_runandwait::stillActive);
        const pid_t pid = runner.lastPid();
        QVERIFY(pid > 0);
        const char state = processState(pid);
        QVERIFY2(state != 0 && state != 'Z', &state);

        // Once it has ended, the next run reaps it.
        QCOMPARE(::kill(pid, SIGKILL), 0);
        QTRY_COMPARE(processState(pid), 'Z');
        runner.of_set_options(false, 0);
        QCOMPARE(runner.of_run(QStringLiteral("%1 \"%2\" 0").arg(child, record()), 1L), 0L);
        QCOMPARE(processState(pid), char(0));
    }

    void formsWithoutAShowCommand()
    {
        n_runandwait runner;
        const QString line = QStringLiteral("%1 \"%2\" 9").arg(child, record());
        using State = n_runandwait::WindowState;
        using Event = n_runandwait::TrigEvent;

        QCOMPARE(runner.of_run(line, std::optional<State>()), 0L);
        QCOMPARE(runner.of_run(line, std::optional<Event>()), std::optional<long>());
        QCOMPARE(runner.of_run(line, std::optional<Event>(Event(23))), std::optional<long>());
        QVERIFY(!QFile::exists(record())); // nothing started

        QCOMPARE(runner.of_run(line, std::optional<State>(State::maximized)), 9L);
        QCOMPARE(runner.of_run(line, std::optional<Event>(Event::hiddenStart)), std::optional<long>(9));
        QCOMPARE(n_runandwait::showCommand(State::normal), 1L);
        QCOMPARE(n_runandwait::showCommand(State::minimized), 2L);
        QCOMPARE(n_runandwait::showCommand(State::maximized), 3L);
    }

    // The test process's desktop opens bitmaps with the viewer fixture (main.cpp).
    void shellRun_data()
    {
        QTest::addColumn<QString>("file"); // relative to the test folder; created unless "missing"
        QTest::addColumn<QString>("verb");
        QTest::addColumn<long>("result");
        QTest::addColumn<bool>("started");

        QTest::newRow("open a bitmap, viewer's exit code") << "pics/my shot.bmp"
                                                           << "Open" << 42L << true;
        QTest::newRow("verb in another case") << "pics/a.bmp"
                                              << "open" << 42L << true;
        QTest::newRow("missing file starts nothing") << "missing"
                                                     << "Open" << -1L << false;
        QTest::newRow("unknown verb starts nothing") << "pics/a.bmp"
                                                     << "print" << -1L << false;
        QTest::newRow("type without a program starts nothing") << "pics/a.zz-unknown"
                                                               << "Open" << -1L << false;
    }

    void shellRun()
    {
        QFETCH(QString, file);
        QFETCH(QString, verb);
        QFETCH(long, result);
        QFETCH(bool, started);

        QString path = m_dir.filePath(file);
        if (file == QLatin1String("missing")) {
            path = m_dir.filePath(QStringLiteral("pics/none.bmp"));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file.endsWith(QLatin1String(".bmp")) ? "BM\0\0\0\0" : "\x01\x02\x03");
        }

        qputenv("VIEWER_RECORD", QFile::encodeName(record()));
        qputenv("VIEWER_EXIT", "42");
        n_runandwait runner;
        QCOMPARE(runner.of_shellrun(path, verb, std::optional(n_runandwait::WindowState::maximized)), result);
        qunsetenv("VIEWER_RECORD");
        qunsetenv("VIEWER_EXIT");
        QCOMPARE(QFile::exists(record()), started);
        if (started) {
            QCOMPARE(readLines(record()), QStringList{"file " + path});
            QVERIFY(runner.lastPid() > 0);
            QCOMPARE(processState(runner.lastPid()), char(0)); // awaited and reaped
        }
        QCOMPARE(runner.shellStatus(),
            started ? n_runandwait::ShellStatus::started
                    : (file.endsWith(QLatin1String("zz-unknown")) ? n_runandwait::ShellStatus::noProgram
                                                                  : n_runandwait::ShellStatus::notStarted));
    }

    void shellRunWaitsForTheProgram()
    {
        const QString file = m_dir.filePath(QStringLiteral("a.bmp"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("BM");
        out.close();
        qputenv("VIEWER_RECORD", QFile::encodeName(record()));
        qputenv("VIEWER_SLEEP", "0.4");
        n_runandwait runner;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(runner.of_shellrun(file, QStringLiteral("Open"), 3L), 0L);
        QVERIFY(timer.elapsed() >= 400);
        qunsetenv("VIEWER_RECORD");
        qunsetenv("VIEWER_SLEEP");
        QCOMPARE(readLines(record()), QStringList{"file " + file});
    }

    // Each desktop is read by a child process of its own; the runner there waits for the fake
    // program, so whatever it or a shell did is done when the child ends.
    void shellRunOnEachDesktop_data()
    {
        QTest::addColumn<QByteArray>("mimeType"); // MimeType= of the entry; "-" for no entry
        QTest::addColumn<QByteArray>("exec"); // $R stands for the recording fake program
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("said");

        QTest::newRow("entry that declares only an alias, in other case")
            << QByteArray("image/x-ms-bmp;") << QByteArray("$R %f") << "shot.bmp"
            << "result 0 status started";
        QTest::newRow("entry that declares the type, no cache")
            << QByteArray("image/bmp;") << QByteArray("$R %U") << "shot.bmp"
            << "result 0 status started";
        QTest::newRow("field code quoted for sh -c, shell syntax in the file name")
            << QByteArray("image/bmp;") << QByteArray("sh -c \"$R %f\"")
            << "a b;$(touch pwned-1)`touch pwned-2`|&<>'q'*?~!#.bmp"
            << "result 0 status started";
        QTest::newRow("no program at all") << QByteArray("-") << QByteArray() << "shot.bmp"
                                           << "result -1 status noProgram";
    }

    void shellRunOnEachDesktop()
    {
        QFETCH(QByteArray, mimeType);
        QFETCH(QByteArray, exec);
        QFETCH(QString, fileName);
        QFETCH(QString, said);

        XdgSandbox desktop;
        QVERIFY(desktop.isValid());
        QVERIFY(desktop.writeViewer(exec, mimeType));
        const QString file = desktop.path(QStringLiteral("pictures/") + fileName);
        QVERIFY(desktop.write(QStringLiteral("pictures/") + fileName, QByteArray("BM\0\0\0\0", 6)));
        QVERIFY(QDir().mkpath(desktop.path(QStringLiteral("work"))));

        QProcess probe;
        probe.setProcessEnvironment(desktop.environment());
        probe.setWorkingDirectory(desktop.path(QStringLiteral("work")));
        probe.start(QStringLiteral(RUNNER_PROBE), {QStringLiteral("shellrun"), file});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), said);
        if (said.endsWith(QLatin1String("started"))) {
            // GIO hands a local file as its path, for the URL codes too.
            QCOMPARE(desktop.recorded(QStringLiteral("viewer")), (QStringList{"stdin /dev/null", "arg " + file}));
        } else {
            QVERIFY(desktop.recorded(QStringLiteral("viewer")).isEmpty());
        }
        for (const QString& folder : {QStringLiteral("work"), QStringLiteral("pictures"), QString()})
            QCOMPARE(QDir(desktop.path(folder)).entryList({QStringLiteral("pwned*")}), QStringList());
    }
};

VEK_REGISTER_TEST(TestRunAndWait)
#include "TestRunAndWait.moc"
