// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteLimits.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace testsupport {

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    m_ok = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = m_old;
    lower.rlim_cur = bytes;
    m_ok = m_ok && setrlimit(RLIMIT_FSIZE, &lower) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

SmallDisk::SmallDisk(const QString& path, qint64 bytes)
    : m_path(QFile::encodeName(path))
{
    const auto failed = [this](const char* step) {
        m_error = QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
    };
    // The thread's own mount namespace, whose mounts reach no other: the file system is
    // mounted for this thread alone, and goes with the namespace whatever happens to the test.
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::unshare(CLONE_NEWNS) != 0)
        failed("unshare");
    else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        failed("mount --make-rprivate /");
    else if (::mount("tmpfs", m_path.constData(), "tmpfs", 0, options.constData()) != 0)
        failed("mount tmpfs");
    else
        m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        (void)::umount2(m_path.constData(), MNT_DETACH);
}

} // namespace testsupport
