// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

/**
 * The process runner: starts a program from a command line, or opens a file with the desktop's
 * default program for it (through GIO), and blocks until the process ends, with an optional time limit after
 * which the process is killed or left running.
 *
 * A command line is split into arguments here and the program started directly, never through a
 * shell. The child's standard input is /dev/null. Show commands have no meaning on this desktop:
 * they are accepted and ignored. A process left running after a time limit is reaped by a later
 * call of any runner, so it never lingers as a zombie for long.
 */
class n_runandwait {
public:
    /** The window state of a started program's window. */
    enum class WindowState { normal = 0, minimized = 1, maximized = 2 };
    /** The event marker of the hidden-start forms; only hiddenStart (24) starts anything. */
    enum class TrigEvent { hiddenStart = 24 };

    static constexpr long startFailed = -1;
    static constexpr long waitTimeout = 258;
    static constexpr long stillActive = 259;

    /**
     * of_set_options: kill the process when the limit passes (`terminate`) and the limit in
     * seconds; 0, a negative limit or one under a millisecond means no limit.
     */
    void of_set_options(bool terminate, double seconds);

    /**
     * of_run: starts the program that `commandLine` names (searched on PATH) with the rest as its
     * arguments and waits. Returns -1 when nothing started, 258 when the limit passed and the
     * process was killed, 259 when it passed and the process runs on, else the exit code
     * (128 + the signal number for a process ended by a signal).
     */
    long of_run(const QString& commandLine, long showWindow);
    /** of_run with a window state: as above, or 0 without starting anything when `state` is null. */
    long of_run(const QString& commandLine, std::optional<WindowState> state);
    /** of_run with an event marker: as above for hiddenStart, otherwise null without starting. */
    std::optional<long> of_run(const QString& commandLine, std::optional<TrigEvent> event);

    /** Why the last of_shellrun started nothing, or `started` when it started its program. */
    enum class ShellStatus { started, notStarted, noProgram, startFailed };

    /**
     * of_shellrun: opens `fileName` with the desktop's default program for its type, resolved
     * and started by GIO, and waits for the process GIO spawned, as of_run does. The verb "open"
     * (any case, or empty) is the only one known; another verb or a missing file (notStarted), a
     * file type without a program (noProgram) or a program that cannot start (startFailed)
     * gives -1. A program started by D-Bus activation leaves no process to wait for: 0 at once.
     */
    long of_shellrun(const QString& fileName, const QString& verb, long showWindow);
    /** of_shellrun with a window state: 0 without starting anything when `state` is null. */
    long of_shellrun(const QString& fileName, const QString& verb, std::optional<WindowState> state);
    /** of_shellrun with an event marker: null without starting anything unless hiddenStart. */
    std::optional<long> of_shellrun(const QString& fileName, const QString& verb, std::optional<TrigEvent> event);

    /** What the last of_shellrun did (see ShellStatus), and GIO's reason for a failed start. */
    ShellStatus shellStatus() const { return m_shellStatus; }
    QString shellError() const { return m_shellError; }

    /** The process id of the last process started, or 0 when the last call started none. */
    pid_t lastPid() const { return m_lastPid; }

    /** The show command of a window state: normal 1, minimised 2, maximised 3. */
    static long showCommand(WindowState state);

private:
    long runArguments(const QStringList& arguments);
    long waitFor(pid_t pid);

    bool m_terminate = false;
    long m_milliseconds = 0;
    pid_t m_lastPid = 0;
    ShellStatus m_shellStatus = ShellStatus::started;
    QString m_shellError;
};
