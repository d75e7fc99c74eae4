// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/FileAsRead.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace {

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

} // namespace

FileAsRead FileAsRead::take(const QString& path, qint64 maxSize)
{
    QByteArray bytes;
    ReadFile::Stamp stamp;
    const bool read = ReadFile::readAll(path, maxSize, &bytes, nullptr, ReadFile::Links::Follow, &stamp);
    return fromRead(path, read, bytes, stamp);
}

FileAsRead FileAsRead::fromRead(const QString& path, bool read, const QByteArray& bytes, const ReadFile::Stamp& stamp)
{
    FileAsRead record;
    record.m_path = path;
    if (read) {
        record.m_state = State::Read;
        record.m_size = stamp.size;
        record.m_modified = stamp.modified;
        record.m_digest = digestOf(bytes);
    } else {
        // A link to nowhere is no file, as the document reader has it.
        record.m_state = QFileInfo::exists(path) ? State::Unreadable : State::Missing;
    }
    return record;
}

FileAsRead FileAsRead::written(const QString& path, const QByteArray& bytes)
{
    FileAsRead record;
    record.m_path = path;
    ReadFile::Stamp stamp;
    if (!ReadFile::stampOf(path, &stamp)) {
        record.m_state = State::Unreadable;
        return record;
    }
    // The size and digest are those of the bytes written: should another program have changed the
    // file since, they tell, whatever its time.
    record.m_state = State::Read;
    record.m_size = bytes.size();
    record.m_modified = stamp.modified;
    record.m_digest = digestOf(bytes);
    return record;
}

bool FileAsRead::isCurrent() const
{
    if (m_state == State::Missing)
        return take(m_path, 0).m_state == State::Missing;
    if (m_state != State::Read)
        return false;
    const FileAsRead now = take(m_path, m_size);
    return now.m_state == State::Read && now.m_size == m_size && now.m_modified == m_modified
        && now.m_digest == m_digest;
}
