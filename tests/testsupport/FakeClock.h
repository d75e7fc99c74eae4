// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

/** Fixes the program's clock (Clock::today(), Clock::now()) for its lifetime. */
class FakeClock {
public:
    explicit FakeClock(const QDateTime& moment);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    /** Moves the fixed clock to another moment. */
    void set(const QDateTime& moment);
};
