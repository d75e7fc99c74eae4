// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

/**
 * Tells which QObjects made while it counted are still alive: between start() and stop() every
 * QObject built is noted and every one destroyed is struck off, through the object hooks that
 * QtCore offers to inspection tools (qtHookData). Objects made before start() do not count,
 * whenever they go, and nor do gestures and pending single-shot timers, which free themselves
 * in their own time. One census at a time.
 */
class ObjectCensus {
public:
    /** Starts counting; false when another tool holds QtCore's object hooks. */
    [[nodiscard]] static bool start();
    /** The class names of the noted objects that are still alive, counting on. */
    static QStringList alive();
    /** Stops counting; returns the class names of the noted objects that are still alive. */
    static QStringList stop();
};
