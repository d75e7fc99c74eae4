// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/ZipArchive.h"

#include "platform/desktop/SaveFile.h"

#include <QIODevice>

#include <algorithm>

#include <zlib.h>

namespace {

constexpr quint32 localSignature = 0x04034b50;
constexpr quint32 centralSignature = 0x02014b50;
constexpr quint32 endSignature = 0x06054b50;

quint32 le16(const QByteArray& data, qsizetype at)
{
    return quint32(quint8(data[at])) | quint32(quint8(data[at + 1])) << 8;
}

quint32 le32(const QByteArray& data, qsizetype at)
{
    return le16(data, at) | le16(data, at + 2) << 16;
}

void put16(QByteArray& out, quint32 value)
{
    out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

QByteArray inflateRaw(QByteArrayView packedBytes, quint32 size)
{
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packedBytes.data()));
    stream.avail_in = uInt(packedBytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result == Z_STREAM_END && stream.total_out == size ? out : QByteArray();
}

QByteArray deflateRaw(const QByteArray& data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return {};
    out.truncate(qsizetype(stream.total_out));
    return out;
}

} // namespace

bool ZipArchive::read(QIODevice* device)
{
    m_members.clear();
    m_error.clear();
    m_device = device;
    // The directory's end record is in the last 22 bytes, or before a comment of at most 64 KB.
    const qint64 size = device->size();
    const qint64 tailStart = std::max<qint64>(0, size - (22 + 0xFFFF));
    if (!device->seek(tailStart)) {
        m_error = device->errorString();
        return false;
    }
    const QByteArray tail = device->read(size - tailStart);
    const qsizetype end = tail.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > tail.size()) {
        m_error = QStringLiteral("The archive has no directory.");
        return false;
    }
    const quint32 count = le16(tail, end + 10);
    const quint32 directorySize = le32(tail, end + 12);
    const qint64 directoryStart = le32(tail, end + 16);
    if (directoryStart + directorySize > size || !device->seek(directoryStart)) {
        m_error = QStringLiteral("The archive's directory is damaged.");
        return false;
    }
    const QByteArray directory = device->read(directorySize);
    qsizetype entry = 0;
    for (quint32 i = 0; i < count; ++i) {
        if (entry + 46 > directory.size() || le32(directory, entry) != centralSignature) {
            m_error = QStringLiteral("The archive's directory is damaged.");
            return false;
        }
        Member member;
        member.method = quint16(le16(directory, entry + 10));
        member.time = quint16(le16(directory, entry + 12));
        member.date = quint16(le16(directory, entry + 14));
        member.crc = le32(directory, entry + 16);
        member.packedSize = le32(directory, entry + 20);
        member.size = le32(directory, entry + 24);
        const quint32 nameLength = le16(directory, entry + 28);
        const quint32 extraLength = le16(directory, entry + 30);
        const quint32 commentLength = le16(directory, entry + 32);
        const qint64 local = le32(directory, entry + 42);
        member.name = directory.mid(entry + 46, nameLength);
        QByteArray header;
        if (device->seek(local))
            header = device->read(30);
        if (header.size() < 30 || le32(header, 0) != localSignature || (member.method != 0 && member.method != 8)) {
            m_error = QStringLiteral("The member %1 is damaged.").arg(QString::fromUtf8(member.name));
            return false;
        }
        member.start = local + 30 + le16(header, 26) + le16(header, 28);
        if (member.start + member.packedSize > size) {
            m_error = QStringLiteral("The member %1 is cut short.").arg(QString::fromUtf8(member.name));
            return false;
        }
        m_members.push_back(std::move(member));
        entry += 46 + nameLength + extraLength + commentLength;
    }
    return true;
}

QList<QByteArray> ZipArchive::names() const
{
    QList<QByteArray> names;
    for (const Member& member : m_members)
        names << member.name;
    return names;
}

QByteArray ZipArchive::packed(const Member& member) const
{
    if (member.replaced)
        return member.replacement;
    if (m_device == nullptr || !m_device->seek(member.start))
        return {};
    QByteArray bytes = m_device->read(member.packedSize);
    return bytes.size() == member.packedSize ? bytes : QByteArray();
}

QByteArray ZipArchive::data(const QByteArray& name) const
{
    for (const Member& member : m_members) {
        if (member.name != name)
            continue;
        const QByteArray bytes = packed(member);
        if (bytes.isNull() && member.packedSize > 0)
            return {};
        return member.method == 0 ? bytes : inflateRaw(bytes, member.size);
    }
    return {};
}

bool ZipArchive::replace(const QByteArray& name, const QByteArray& data)
{
    for (Member& member : m_members) {
        if (member.name != name)
            continue;
        const QByteArray deflated = deflateRaw(data);
        if (deflated.isNull() && !data.isEmpty())
            return false;
        member.method = 8;
        member.replacement = deflated;
        member.replaced = true;
        member.packedSize = deflated.size();
        member.size = quint32(data.size());
        member.crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        return true;
    }
    return false;
}

bool ZipArchive::copyTo(QIODevice* out)
{
    m_error.clear();
    const auto header = [](QByteArray& to, const Member& member, bool central, qint64 offset) {
        put32(to, central ? centralSignature : localSignature);
        if (central)
            put16(to, 20); // made by
        put16(to, 20); // needed to extract
        put16(to, 0); // flags
        put16(to, member.method);
        put16(to, member.time);
        put16(to, member.date);
        put32(to, member.crc);
        put32(to, quint32(member.packedSize));
        put32(to, member.size);
        put16(to, quint32(member.name.size()));
        put16(to, 0); // extra field
        if (central) {
            put16(to, 0); // comment
            put16(to, 0); // disk
            put16(to, 0); // internal attributes
            put32(to, 0); // external attributes
            put32(to, quint32(offset));
        }
        to.append(member.name);
    };
    const auto write = [&](const QByteArray& bytes) { return SaveFile::write(*out, bytes, &m_error); };

    QByteArray directory;
    qint64 offset = 0;
    for (const Member& member : m_members) {
        header(directory, member, true, offset);
        QByteArray local;
        header(local, member, false, 0);
        if (!write(local))
            return false;
        offset += local.size();
        if (member.replaced) {
            if (!write(member.replacement))
                return false;
        } else {
            // Copied in pieces, so a large picture never needs its whole size in memory.
            if (!m_device->seek(member.start)) {
                m_error = m_device->errorString();
                return false;
            }
            for (qint64 left = member.packedSize; left > 0;) {
                const QByteArray piece = m_device->read(std::min<qint64>(left, 1 << 20));
                if (piece.isEmpty()) {
                    m_error = QStringLiteral("The member %1 could not be read.").arg(QString::fromUtf8(member.name));
                    return false;
                }
                if (!write(piece))
                    return false;
                left -= piece.size();
            }
        }
        offset += member.packedSize;
    }
    QByteArray end = directory;
    put32(end, endSignature);
    put16(end, 0);
    put16(end, 0);
    put16(end, quint32(m_members.size()));
    put16(end, quint32(m_members.size()));
    put32(end, quint32(directory.size()));
    put32(end, quint32(offset));
    put16(end, 0);
    return write(end);
}
