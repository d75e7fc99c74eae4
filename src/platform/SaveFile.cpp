// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SaveFile.h"

#include <QSaveFile>

namespace SaveFile {

bool commit(QSaveFile& file)
{
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeAll(const QString& path, const QByteArray& data, QString* error)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok && file.write(data) != data.size()) {
        file.cancelWriting();
        ok = false;
    }
    if (ok)
        ok = commit(file);
    if (!ok && error)
        *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    return ok;
}

} // namespace SaveFile
