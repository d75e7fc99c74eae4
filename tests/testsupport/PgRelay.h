// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThread>
#include <QtGlobal>

#include <atomic>

class QObject;

/**
 * A go-between on 127.0.0.1 for the PostgreSQL test server: a data source whose Servername is
 * 127.0.0.1 and whose Port is port() reaches the server through it over TCP. On a thread of its
 * own it passes every byte on, until cutAtNextCommit(): the next COMMIT that a client sends of a
 * transaction that wrote (UPDATE, INSERT or DELETE) then loses its connection, either before the COMMIT reaches the
 * server (nothing is stored) or after the server has answered it (the work is stored, but the client never hears so).
 * Connections made after a cut are passed on as before.
 */
class PgRelay {
public:
    enum class Cut { BeforeCommit, AfterCommit };

    PgRelay();
    ~PgRelay();
    PgRelay(const PgRelay&) = delete;
    PgRelay& operator=(const PgRelay&) = delete;

    /** The port it listens on; 0 when it could not listen. */
    quint16 port() const { return m_port; }
    /** The next COMMIT of writes that any client sends loses its connection as `cut` says. */
    void cutAtNextCommit(Cut cut);
    /** How many connections were cut at a COMMIT so far. */
    int cutCount() const { return m_cuts.load(); }

private:
    friend class PgRelayWorker;
    QThread m_thread;
    QObject* m_worker = nullptr;
    quint16 m_port = 0;
    std::atomic<int> m_armed{0}; // 0 none, 1 before the commit, 2 after it
    std::atomic<int> m_cuts{0};
};
