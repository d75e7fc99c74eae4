// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeClock.h"

#include "platform/desktop/Clock.h"

FakeClock::FakeClock(const QDateTime& moment)
{
    Clock::setFixed(moment);
}

FakeClock::~FakeClock()
{
    Clock::clearFixed();
}

void FakeClock::set(const QDateTime& moment)
{
    Clock::setFixed(moment);
}
