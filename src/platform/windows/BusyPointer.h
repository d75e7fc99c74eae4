// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

/** The busy pointer for the length of one long step, restored on every way out. */
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};
