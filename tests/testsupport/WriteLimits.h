// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <sys/resource.h>

namespace testsupport {

/** Lowers the process's file size limit for as long as it lives: writes beyond it fail (also for root). */
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

/**
 * A file system of `bytes` mounted on the folder `path` for as long as it lives, so that the
 * writes in it run out of space as on a full disk. It is mounted in a mount namespace of the
 * calling thread alone, which the rest of the machine never sees; making one takes root's rights,
 * and without them ok() is false and errorString() says why.
 */
class SmallDisk {
public:
    SmallDisk(const QString& path, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool ok() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }

private:
    QByteArray m_path;
    bool m_mounted = false;
    QString m_error;
};

} // namespace testsupport
