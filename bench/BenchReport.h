// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

/**
 * The figures of the benchmarks, in the one form that bench/run gathers into its table: a line
 * "@figure<TAB>what<TAB>ms<TAB>anchor<TAB>anchor ms<TAB>target ratio" for each figure, beside the
 * benchmark's own text. The anchor is measured in the same run; where a target is a fixed time,
 * the anchor is that time; a figure with no target has the anchor "none" and a target of 0. A
 * figure never makes a benchmark fail.
 */
namespace BenchReport {

inline void figure(const char* what, double ms, const char* anchor, double anchorMs, double targetRatio)
{
    std::printf("@figure\t%s\t%.2f\t%s\t%.2f\t%.2f\n", what, ms, anchor, anchorMs, targetRatio);
    std::fflush(stdout);
}

/** Milliseconds since `timer` started. */
inline double ms(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace BenchReport
