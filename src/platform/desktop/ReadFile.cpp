// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/ReadFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ReadFile {

namespace {

bool fail(const QString& text, QByteArray* data, QString* error)
{
    data->clear();
    if (error)
        *error = text;
    return false;
}

Stamp stampFrom(const struct stat& status)
{
    return {status.st_size, qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

} // namespace

bool readAll(const QString& path, qint64 maxSize, QByteArray* data, QString* error, Links links, Stamp* stamp)
{
    if (path.isEmpty())
        return fail(QStringLiteral("No file name"), data, error);
    constexpr int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = -1;
    if (links == Links::Refuse) {
        // The folder is opened first, without following a link, and the file in it the same way.
        const QFileInfo info(path);
        const int folder
            = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder >= 0) {
            fd = ::openat(folder, QFile::encodeName(info.fileName()).constData(), flags | O_NOFOLLOW);
            const int code = errno;
            ::close(folder);
            errno = code;
        } else if (errno == ENOTDIR && QFileInfo(info.path()).isSymLink()) {
            errno = ELOOP;
        }
    } else {
        fd = ::open(QFile::encodeName(path).constData(), flags);
    }
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR)
            return fail(QStringLiteral("%1 does not exist").arg(path), data, error);
        if (code == ELOOP)
            return fail(QStringLiteral("%1 is a symbolic link").arg(path), data, error);
        return fail(
            QStringLiteral("Cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(code))), data, error);
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("%1 is not a regular file").arg(path), data, error);
    }
    if (status.st_size > maxSize) {
        ::close(fd);
        return fail(QStringLiteral("%1 is too large").arg(path), data, error);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()), data, error);
    }
    // The file may grow after the check: stop as soon as it passes the limit.
    QByteArray bytes;
    bytes.reserve(status.st_size);
    char chunk[65536];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0)
            return fail(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()), data, error);
        if (got == 0)
            break;
        if (bytes.size() + got > maxSize)
            return fail(QStringLiteral("%1 is too large").arg(path), data, error);
        bytes.append(chunk, got);
    }
    *data = std::move(bytes);
    if (stamp)
        *stamp = stampFrom(status);
    if (error)
        error->clear();
    return true;
}

bool stampOf(const QString& path, Stamp* stamp)
{
    struct stat status { };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    *stamp = stampFrom(status);
    return true;
}

} // namespace ReadFile
