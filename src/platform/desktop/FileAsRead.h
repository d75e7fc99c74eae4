// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/ReadFile.h"

#include <QByteArray>
#include <QString>

/**
 * A file as a window read it, so that the window writes it back only over that same file. The
 * window takes the record before it reads the file and asks isCurrent() before it writes: a
 * change that another copy of the program or another program made since, a file created where
 * there was none, or one removed, means that the file is no longer the one read, and the window
 * writes nothing over it. After its own write the window records the bytes it wrote.
 *
 * The record holds whether the file was there and, when it was, its size, the time of its last
 * change and a digest of its bytes. A file that could not be read (no regular file, larger than
 * the reader takes) is never current, and neither is a record of nothing.
 */
class FileAsRead {
public:
    FileAsRead() = default;

    /** The file at `path` as it is now, with its bytes read, when it holds at most `maxSize` of them. */
    static FileAsRead take(const QString& path, qint64 maxSize);
    /**
     * The file at `path` as a read of it found it: its `bytes` and `stamp` when `read`, else
     * missing, or unreadable when something is in its place. A caller that reads the file itself
     * records it so, and the file is read once.
     */
    static FileAsRead fromRead(const QString& path, bool read, const QByteArray& bytes, const ReadFile::Stamp& stamp);
    /** The file at `path` just replaced with `bytes` by the program itself, with its time as it is now. */
    static FileAsRead written(const QString& path, const QByteArray& bytes);

    /** True when the file at the path is still the one recorded: still missing, or the same size, time and bytes. */
    [[nodiscard]] bool isCurrent() const;

private:
    enum class State { None, Missing, Read, Unreadable };

    State m_state = State::None;
    QString m_path;
    qint64 m_size = -1;
    qint64 m_modified = 0; // nanoseconds since the epoch
    QByteArray m_digest;
};
