// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>

/** The one clock the program reads dates from (the runtime's Today() and Now()); tests fix it. */
class Clock {
public:
    /** Today(): the current local date, or the fixed one's date. */
    static QDate today();
    /** Now() with the date: the current local date and time, or the fixed one. */
    static QDateTime now();
    /** From now on today() and now() return this moment until clearFixed(). */
    static void setFixed(const QDateTime& moment);
    static void clearFixed();
};
