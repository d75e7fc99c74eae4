// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

class w_main;

/**
 * The demonstration program's application object: its open event shows the one window, and the
 * program ends when that window closes.
 */
class bitmap {
public:
    bitmap();
    ~bitmap();
    bitmap(const bitmap&) = delete;
    bitmap& operator=(const bitmap&) = delete;

    /** The application's open event: shows w_main; the command line is not read. */
    void open(const QStringList& commandLine);

    /** The window that open showed, while it is open. */
    w_main* mainWindow() const;

private:
    QPointer<w_main> m_window;
};
