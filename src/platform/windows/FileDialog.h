// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

/**
 * The runtime's GetFileOpenName on QFileDialog. Tests queue the answer with setNextFileName():
 * the next call then shows nothing and returns it (the empty string stands for a cancel).
 */
class FileDialog {
public:
    /**
     * GetFileOpenName(title, path, name, ext, filter): shows a modal open dialog, Qt's own in the
     * edition's language (QtTranslations), starting in startFolder(), and returns the full path
     * of the chosen file, or the empty string when the user cancels. An empty filter offers all
     * files, named in the edition's language.
     */
    static QString getOpenFileName(QWidget* parent, const QString& title = {}, const QString& filter = {});

    /** The folder the dialog opens in: the user's documents folder, or the home folder without one. */
    static QString startFolder();

    /** The next getOpenFileName() returns `fileName` without showing anything; answers queue up. */
    static void setNextFileName(const QString& fileName);
    /** Title of the last call that answered from setNextFileName(), and how many did. */
    static QString lastTitle();
    static int shownCount();
    /** Forgets a queued answer and the recorded title and count. */
    static void resetRecorded();
};
