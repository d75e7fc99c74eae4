// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/**
 * Opens a file with the desktop's program for it, or a web address in the browser, the way the
 * runtime's ShellExecute "Open" did. Never builds a command line. In recording mode (for tests)
 * nothing starts; the targets are kept in order instead.
 */
class Shell {
public:
    /**
     * ShellExecute(…, "Open", pathOrUrl, …). An http, https or mailto address goes to the
     * browser; anything else is a local path, resolved through ProgramPath (`\` becomes `/`,
     * names match without regard to case, relative paths start at the working directory).
     * Returns false and starts nothing when the path is empty or names nothing that exists, or
     * when the desktop refuses to open it; true otherwise.
     */
    [[nodiscard]] static bool open(const QString& pathOrUrl);

    /** While on, open() starts nothing and appends what it would open to recorded(). */
    static void setRecording(bool on);
    /**
     * What open() answers in recording mode: true (the desktop opened it) by default, false to
     * stand for a desktop that refuses. Stays until changed.
     */
    static void setRecordedResult(bool opens);
    /** Whether recording mode is on. */
    static bool isRecording();
    /**
     * What open() would have started while recording, in order: web addresses in Qt's
     * normal form, local files as resolved absolute paths.
     */
    static QStringList recorded();
    /** Empties recorded(); the mode stays as it is. */
    static void clearRecorded();
};
