// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/**
 * Opens a file with the desktop's program for it, or a web address in the browser, the way the
 * runtime's ShellExecute "Open" did, through GIO (DesktopApp). Never builds a command line. In
 * recording mode (for tests) nothing starts; the targets are kept in order instead.
 */
class Shell {
public:
    enum class Outcome {
        opened, ///< the program was started with the file
        nothingToOpen, ///< the path is empty or names nothing that exists; nothing started
        noProgram, ///< no program is registered for the file's type (or the address's scheme)
        startFailed ///< the program could not be started; lastError() tells why
    };

    /**
     * ShellExecute(…, "Open", pathOrUrl, …). An http, https or mailto address goes to the
     * browser; anything else is a local path, resolved through ProgramPath (`\` becomes `/`,
     * names match without regard to case, relative paths start at the working directory).
     */
    [[nodiscard]] static Outcome open(const QString& pathOrUrl);

    /** GIO's reason for the last open() that gave startFailed; empty after any other outcome. */
    static QString lastError();

    /** While on, open() starts nothing and appends what it would open to recorded(). */
    static void setRecording(bool on);
    /** Whether recording mode is on. */
    static bool isRecording();
    /**
     * What open() answers while recording for a target that exists: opened unless a test sets
     * noProgram or startFailed, to see what the user is told then. The target is recorded either
     * way. setRecording() puts it back to opened.
     */
    static void setRecordedOutcome(Outcome outcome);
    /**
     * What open() would have started while recording, in order: web addresses in Qt's
     * normal form, local files as resolved absolute paths.
     */
    static QStringList recorded();
    /** Empties recorded(); the mode stays as it is. */
    static void clearRecorded();
};
