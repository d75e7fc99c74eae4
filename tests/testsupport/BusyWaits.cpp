// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusyWaits.h"

#include "TempDatabase.h"

#include <QFile>

#include <sqlite3.h>

#include <atomic>

namespace {

sqlite3_vfs* g_inner = nullptr;
sqlite3_vfs g_counting;
std::atomic<qint64> g_sleeps{0};
std::atomic<qint64> g_sleptUs{0};

int countingSleep(sqlite3_vfs* /*vfs*/, int microseconds)
{
    ++g_sleeps;
    g_sleptUs += microseconds;
    return g_inner->xSleep(g_inner, microseconds);
}

QByteArray serverLog()
{
    QFile log(TempDatabase::serverLogPath());
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

} // namespace

bool BusyWaits::install(QString* error)
{
    if (TempDatabase::engine() != TempDatabase::Engine::Sqlite || g_inner != nullptr)
        return true;
    sqlite3_vfs* inner = sqlite3_vfs_find(nullptr);
    if (inner == nullptr || inner->xSleep == nullptr) {
        if (error)
            *error = QStringLiteral("SQLite has no default VFS");
        return false;
    }
    g_counting = *inner;
    g_counting.pNext = nullptr;
    g_counting.zName = "vek_counting_sleeps";
    g_counting.xSleep = countingSleep;
    g_inner = inner;
    const int result = sqlite3_vfs_register(&g_counting, 1);
    if (result != SQLITE_OK) {
        g_inner = nullptr;
        if (error)
            *error = QStringLiteral("SQLite refused the counting VFS: %1").arg(result);
        return false;
    }
    return true;
}

BusyWaits::BusyWaits()
    : m_sleeps(g_sleeps)
    , m_sleptUs(g_sleptUs)
    , m_logOffset(serverLog().size())
{
}

int BusyWaits::lockTimeouts() const
{
    return int(serverLog().mid(m_logOffset).count("canceling statement due to lock timeout"));
}

double BusyWaits::timeouts(int timeoutMs) const
{
    if (TempDatabase::engine() == TempDatabase::Engine::PostgreSql)
        return lockTimeouts();
    return double(g_sleptUs - m_sleptUs) / (timeoutMs * 1000.0);
}

QString BusyWaits::describe(int timeoutMs) const
{
    if (TempDatabase::engine() == TempDatabase::Engine::PostgreSql)
        return QStringLiteral("%1 statements cancelled at their lock timeout of %2 ms")
            .arg(lockTimeouts())
            .arg(timeoutMs);
    return QStringLiteral("%1 busy sleeps asked for, %2 ms in all, for a timeout of %3 ms")
        .arg(g_sleeps - m_sleeps)
        .arg(double(g_sleptUs - m_sleptUs) / 1000.0)
        .arg(timeoutMs);
}
