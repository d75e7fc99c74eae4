// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZipMember.h"

#include <QFile>

#include <zlib.h>

namespace testsupport {

namespace {

quint32 le16(const QByteArray& data, qsizetype at)
{
    return quint32(quint8(data[at])) | quint32(quint8(data[at + 1])) << 8;
}

quint32 le32(const QByteArray& data, qsizetype at)
{
    return le16(data, at) | le16(data, at + 2) << 16;
}

QByteArray inflateRaw(const QByteArray& packed, quint32 size)
{
    QByteArray out(size, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result == Z_STREAM_END && stream.total_out == size ? out : QByteArray();
}

} // namespace

QByteArray zipMember(const QString& archive, const QString& member)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const qsizetype end = data.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > data.size())
        return {};
    qsizetype entry = le32(data, end + 16);
    const quint32 count = le16(data, end + 10);
    for (quint32 i = 0; i < count && entry + 46 <= data.size(); ++i) {
        if (le32(data, entry) != 0x02014b50)
            return {};
        const quint32 method = le16(data, entry + 10);
        const quint32 packedSize = le32(data, entry + 20);
        const quint32 size = le32(data, entry + 24);
        const quint32 nameLength = le16(data, entry + 28);
        const quint32 extraLength = le16(data, entry + 30);
        const quint32 commentLength = le16(data, entry + 32);
        const qsizetype local = le32(data, entry + 42);
        if (data.mid(entry + 46, nameLength) == member.toUtf8() && local + 30 <= data.size()) {
            const qsizetype start = local + 30 + le16(data, local + 26) + le16(data, local + 28);
            const QByteArray packed = data.mid(start, packedSize);
            if (method == 0)
                return packed;
            return method == 8 ? inflateRaw(packed, size) : QByteArray();
        }
        entry += 46 + nameLength + extraLength + commentLength;
    }
    return {};
}

} // namespace testsupport
