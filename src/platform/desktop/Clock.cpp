// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Clock.h"

#include <optional>

namespace {
std::optional<QDateTime> s_fixed;
} // namespace

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::now()
{
    return s_fixed ? *s_fixed : QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime& moment)
{
    s_fixed = moment;
}

void Clock::clearFixed()
{
    s_fixed.reset();
}
