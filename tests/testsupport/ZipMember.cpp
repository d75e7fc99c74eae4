// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZipMember.h"

#include "platform/text/ZipArchive.h"

#include <QFile>

namespace testsupport {

QByteArray zipMember(const QString& archive, const QString& member)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    ZipArchive zip;
    if (!zip.read(&file))
        return {};
    const QByteArray data = zip.data(member.toUtf8());
    return data.isNull() ? QByteArray() : data;
}

} // namespace testsupport
