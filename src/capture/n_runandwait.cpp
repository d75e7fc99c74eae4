// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/n_runandwait.h"

#include "platform/desktop/DesktopApp.h"

#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Processes left running after a time limit; reaped as soon as they have ended.
std::vector<pid_t>& leftRunning()
{
    static std::vector<pid_t> pids;
    return pids;
}

void reapLeftRunning()
{
    auto& pids = leftRunning();
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

long exitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return n_runandwait::startFailed;
}

pid_t waitpidRetrying(pid_t pid, int* status, int options)
{
    pid_t done;
    do {
        done = ::waitpid(pid, status, options);
    } while (done < 0 && errno == EINTR);
    return done;
}

} // namespace

void n_runandwait::of_set_options(bool terminate, double seconds)
{
    m_terminate = terminate;
    const double ms = std::floor(seconds * 1000.0);
    if (!std::isfinite(ms) || ms <= 0)
        m_milliseconds = 0;
    else if (ms >= static_cast<double>(std::numeric_limits<qint32>::max()))
        m_milliseconds = std::numeric_limits<qint32>::max();
    else
        m_milliseconds = static_cast<long>(ms);
}

long n_runandwait::showCommand(WindowState state)
{
    switch (state) {
    case WindowState::minimized:
        return 2;
    case WindowState::maximized:
        return 3;
    case WindowState::normal:
        break;
    }
    return 1;
}

long n_runandwait::runArguments(const QStringList& arguments)
{
    reapLeftRunning();
    m_lastPid = 0;
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return startFailed;

    std::vector<QByteArray> encoded;
    encoded.reserve(static_cast<size_t>(arguments.size()));
    for (const QString& arg : arguments)
        encoded.push_back(QFile::encodeName(arg));
    std::vector<char*> argv;
    for (QByteArray& arg : encoded)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The child starts with default signal handling and no blocked signals, whatever ours are.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return startFailed;
    m_lastPid = pid;
    return waitFor(pid);
}

long n_runandwait::waitFor(pid_t pid)
{
    int status = 0;
    if (m_milliseconds <= 0) {
        if (waitpidRetrying(pid, &status, 0) != pid)
            return startFailed;
        return exitCodeOf(status);
    }

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_milliseconds);
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const pid_t done = waitpidRetrying(pid, &status, WNOHANG);
        if (done == pid)
            return exitCodeOf(status);
        if (done < 0)
            return startFailed;
        const auto now = Clock::now();
        if (now >= deadline)
            break;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }

    if (m_terminate) {
        ::kill(pid, SIGKILL);
        waitpidRetrying(pid, &status, 0);
        return waitTimeout;
    }
    leftRunning().push_back(pid);
    return stillActive;
}

long n_runandwait::of_run(const QString& commandLine, long /*showWindow*/)
{
    return runArguments(QProcess::splitCommand(commandLine));
}

long n_runandwait::of_run(const QString& commandLine, std::optional<WindowState> state)
{
    if (!state)
        return 0;
    return of_run(commandLine, showCommand(*state));
}

std::optional<long> n_runandwait::of_run(const QString& commandLine, std::optional<TrigEvent> event)
{
    if (event != TrigEvent::hiddenStart)
        return std::nullopt;
    return of_run(commandLine, 0L);
}

long n_runandwait::of_shellrun(const QString& fileName, const QString& verb, long /*showWindow*/)
{
    reapLeftRunning();
    m_lastPid = 0;
    m_shellStatus = ShellStatus::started;
    m_shellError.clear();
    if ((!verb.isEmpty() && verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0) || fileName.isEmpty()
        || !QFileInfo(fileName).isFile()) {
        m_shellStatus = ShellStatus::notStarted;
        return startFailed;
    }

    // GIO leaves the process it spawned for us to reap, so its exit can be awaited like of_run's.
    const DesktopApp::Launch launch
        = DesktopApp::openFile(QFileInfo(fileName).absoluteFilePath(), DesktopApp::Child::kept);
    if (launch.outcome != DesktopApp::Outcome::started) {
        m_shellStatus
            = launch.outcome == DesktopApp::Outcome::noProgram ? ShellStatus::noProgram : ShellStatus::startFailed;
        m_shellError = launch.error;
        return startFailed;
    }
    // Handed to a program by D-Bus activation: no process of ours to wait for.
    if (launch.pid <= 0)
        return 0;
    m_lastPid = static_cast<pid_t>(launch.pid);
    return waitFor(m_lastPid);
}

long n_runandwait::of_shellrun(const QString& fileName, const QString& verb, std::optional<WindowState> state)
{
    if (!state)
        return 0;
    return of_shellrun(fileName, verb, showCommand(*state));
}

std::optional<long> n_runandwait::of_shellrun(
    const QString& fileName, const QString& verb, std::optional<TrigEvent> event)
{
    if (event != TrigEvent::hiddenStart)
        return std::nullopt;
    return of_shellrun(fileName, verb, 0L);
}
