// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

/**
 * Compiled help (ShowHelp(file, Index!)) in our own viewer window. One viewer serves the whole
 * program: showing help again loads the file and raises the window. While a modal window is open
 * the viewer belongs to it for the window system (its transient), so it is not blocked and stays
 * above it; when that window closes the viewer stays open on its own. In recording mode (for tests)
 * no window opens; the resolved paths are kept in order instead.
 */
class Help {
public:
    /**
     * ShowHelp(chmPath, Index!): resolves the path through ProgramPath and shows the file's
     * default topic in the non-modal viewer. A missing or unreadable file shows a line saying so
     * in the viewer. Returns at once.
     */
    static void show(QWidget* parent, const QString& chmPath);

    /** The viewer window while it exists (it is deleted when the user closes it), else null. */
    static QWidget* viewer();

    /** While on, show() opens nothing and appends the resolved path to recorded(). */
    static void setRecording(bool on);
    /** Whether recording mode is on. */
    static bool isRecording();
    /** The resolved paths show() was asked for while recording, in order. */
    static QStringList recorded();
    /** Empties recorded(); the mode stays as it is. */
    static void clearRecorded();
};
