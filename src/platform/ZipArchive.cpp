// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ZipArchive.h"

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

bool ZipArchive::read(const QByteArray& zip)
{
    m_members.clear();
    m_error.clear();
    m_source = zip;
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size()) {
        m_error = QStringLiteral("The archive has no directory.");
        return false;
    }
    const quint32 count = le16(zip, end + 10);
    qsizetype entry = le32(zip, end + 16);
    for (quint32 i = 0; i < count; ++i) {
        if (entry + 46 > zip.size() || le32(zip, entry) != centralSignature) {
            m_error = QStringLiteral("The archive's directory is damaged.");
            return false;
        }
        Member member;
        member.method = quint16(le16(zip, entry + 10));
        member.time = quint16(le16(zip, entry + 12));
        member.date = quint16(le16(zip, entry + 14));
        member.crc = le32(zip, entry + 16);
        const quint32 packedSize = le32(zip, entry + 20);
        member.size = le32(zip, entry + 24);
        const quint32 nameLength = le16(zip, entry + 28);
        const quint32 extraLength = le16(zip, entry + 30);
        const quint32 commentLength = le16(zip, entry + 32);
        const qsizetype local = le32(zip, entry + 42);
        member.name = zip.mid(entry + 46, nameLength);
        if (local + 30 > zip.size() || le32(zip, local) != localSignature) {
            m_error = QStringLiteral("The member %1 is damaged.").arg(QString::fromUtf8(member.name));
            return false;
        }
        const qsizetype start = local + 30 + le16(zip, local + 26) + le16(zip, local + 28);
        if (start + packedSize > zip.size() || (member.method != 0 && member.method != 8)) {
            m_error = QStringLiteral("The member %1 cannot be read.").arg(QString::fromUtf8(member.name));
            return false;
        }
        member.start = start;
        member.packedSize = packedSize;
        m_members.push_back(std::move(member));
        entry += 46 + nameLength + extraLength + commentLength;
    }
    return true;
}

QByteArrayView ZipArchive::packed(const Member& member) const
{
    if (member.replaced)
        return member.replacement;
    return QByteArrayView(m_source).sliced(member.start, member.packedSize);
}

QByteArray ZipArchive::data(const QByteArray& name) const
{
    for (const Member& member : m_members) {
        if (member.name == name)
            return member.method == 0 ? packed(member).toByteArray() : inflateRaw(packed(member), member.size);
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

QByteArray ZipArchive::write() const
{
    QByteArray out;
    QByteArray directory;
    qsizetype total = 22;
    for (const Member& member : m_members)
        total += 30 + 46 + 2 * member.name.size() + member.packedSize;
    out.reserve(total);
    for (const Member& member : m_members) {
        const auto header = [&member](QByteArray& to, bool central, quint32 offset) {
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
                put32(to, offset);
            }
            to.append(member.name);
        };
        header(directory, true, quint32(out.size()));
        header(out, false, 0);
        out.append(packed(member));
    }
    const auto directoryOffset = quint32(out.size());
    out.append(directory);
    put32(out, endSignature);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint32(m_members.size()));
    put16(out, quint32(m_members.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}
