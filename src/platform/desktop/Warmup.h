// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/**
 * Work that the first window needs and that other threads can do while the program connects
 * to its database, so that the window finds it done: reading the system's font configuration
 * (QFontDatabase is thread-safe), and connecting to the session bus, which the screen-reader
 * bridge opens when the first window sets its first text (the connection is Qt's own, shared by
 * every thread). Returns at once; the work runs once per process.
 */
namespace Warmup {

void start();

} // namespace Warmup
