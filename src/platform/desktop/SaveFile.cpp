// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace SaveFile {

namespace {

// The first symbolic link among `path` and its folders below `root`, or an empty string. A path
// outside `root` has only the file itself checked. Paths are compared as written, never with
// their links resolved, since the links are what is looked for.
QString linkBelow(const QString& path, const QString& root)
{
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString top = root.isEmpty() ? QString() : QDir::cleanPath(QDir(root).absolutePath());
    if (!top.isEmpty() && !top.endsWith(QLatin1Char('/')))
        top += QLatin1Char('/');
    if (top.isEmpty() || !file.startsWith(top))
        top = QFileInfo(file).path() + QLatin1Char('/');
    for (QString at = file; at.size() >= top.size() && at.size() > 1; at = QFileInfo(at).path()) {
        if (QFileInfo(at).isSymLink())
            return at;
    }
    return {};
}

QString failure(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(path, reason);
}

} // namespace

bool open(QSaveFile& file, const QString& root, QString* error)
{
    const QString link = linkBelow(file.fileName(), root);
    if (!link.isEmpty()) {
        if (error)
            *error = failure(file.fileName(), QStringLiteral("%1 is a symbolic link").arg(link));
        return false;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = failure(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

bool write(QIODevice& device, QByteArrayView data, QString* error)
{
    for (qsizetype done = 0; done < data.size();) {
        const qint64 written = device.write(data.data() + done, data.size() - done);
        if (written <= 0) {
            if (error)
                *error = device.errorString();
            return false;
        }
        done += written;
    }
    return true;
}

bool commit(QSaveFile& file, QString* error)
{
    // Cancelling puts a text of Qt's own in place of the reason, so the reason is taken first.
    if (!file.flush()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool writeAll(const QString& path, const QByteArray& data, QString* error, const QString& root)
{
    QSaveFile file(path);
    if (!open(file, root, error))
        return false;
    QString reason;
    bool ok = write(file, data, &reason);
    if (!ok)
        file.cancelWriting();
    else
        ok = commit(file, &reason);
    if (!ok && error)
        *error = failure(path, reason);
    return ok;
}

} // namespace SaveFile
