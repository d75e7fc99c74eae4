// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/n_runandwait.h"

#include "TestRegistry.h"
#include "XdgDesktop.h"

#include <QElapsedTimer>
#include <QFile>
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

    void shellRun_data()
    {
        QTest::addColumn<QString>("file"); // relative to the desktop folder; created unless "missing"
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

        XdgDesktop desktop;
        QVERIFY(desktop.isValid());
        QVERIFY(desktop.write("config/mimeapps.list", "[Default Applications]\nimage/bmp=viewer.desktop\n"));
        QVERIFY(desktop.writeEntry("viewer.desktop", XdgDesktop::viewerExec("--title=\"%c\" %f")));
        QString path = desktop.path(file);
        if (file == QLatin1String("missing"))
            path = desktop.path(QStringLiteral("pics/none.bmp"));
        else
            QVERIFY(desktop.write(file, file.endsWith(QLatin1String(".bmp")) ? "BM" : "\x01\x02\x03"));

        qputenv("VIEWER_RECORD", QFile::encodeName(record()));
        qputenv("VIEWER_EXIT", "42");
        n_runandwait runner;
        QCOMPARE(runner.of_shellrun(path, verb, std::optional(n_runandwait::WindowState::maximized)), result);
        qunsetenv("VIEWER_RECORD");
        qunsetenv("VIEWER_EXIT");
        QCOMPARE(QFile::exists(record()), started);
        if (started)
            QCOMPARE(readLines(record()), (QStringList{"arg --title=Test Viewer", "file " + path}));
    }

    void shellRunWaitsForTheProgram()
    {
        XdgDesktop desktop;
        QVERIFY(desktop.isValid());
        QVERIFY(desktop.write("config/mimeapps.list", "[Default Applications]\nimage/bmp=viewer.desktop\n"));
        QVERIFY(desktop.writeEntry("viewer.desktop", XdgDesktop::viewerExec("%U")));
        QVERIFY(desktop.write("a.bmp", "BM"));
        qputenv("VIEWER_RECORD", QFile::encodeName(record()));
        qputenv("VIEWER_SLEEP", "0.4");
        n_runandwait runner;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(runner.of_shellrun(desktop.path("a.bmp"), QStringLiteral("Open"), 3L), 0L);
        QVERIFY(timer.elapsed() >= 400);
        qunsetenv("VIEWER_RECORD");
        qunsetenv("VIEWER_SLEEP");
        QCOMPARE(readLines(record()), QStringList{"arg file://" + desktop.path("a.bmp")});
    }
};

VEK_REGISTER_TEST(TestRunAndWait)
#include "TestRunAndWait.moc"
