// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

/**
 * Counts how long this process's database connections were made to wait for a database that
 * another program holds, by the database's own count rather than by a clock, so that a busy
 * machine changes nothing: on SQLite the sleeps that its busy handler asks for (through a VFS
 * wrapped around the default one, which counts each sleep and the microseconds it asks for), on
 * PostgreSQL the statements that the server cancelled at their lock timeout (its log).
 *
 * install() must run before the connection to count is opened; counting starts when the object
 * is made.
 */
class BusyWaits {
public:
    /** Puts the counting VFS in front of SQLite's default one (once a process; nothing on PostgreSQL). */
    [[nodiscard]] static bool install(QString* error = nullptr);

    BusyWaits();

    /**
     * The busy timeouts of `timeoutMs` waited since the object was made: on SQLite the sleeps
     * asked for, in units of the timeout; on PostgreSQL the statements cancelled at their lock
     * timeout (each waited the whole timeout).
     */
    double timeouts(int timeoutMs) const;
    /** What was counted, for a failure message. */
    QString describe(int timeoutMs) const;

private:
    qint64 m_sleeps = 0;
    qint64 m_sleptUs = 0;
    qint64 m_logOffset = 0;
    int lockTimeouts() const;
};
