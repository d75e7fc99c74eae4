// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

/**
 * Whole-file reads of the program's own files (chart data files, documents, vekdalu.ini). Only a
 * regular file is read: a FIFO, a device or a folder in its place is refused at once, never
 * waited on, and so is a file larger than the reader's limit. The file is opened without
 * blocking and checked on the open descriptor, so a swap after the check cannot reach the read.
 */
namespace ReadFile {

enum class Links { Follow, Refuse };

/** What the open file's status said when readAll() read it. */
struct Stamp {
    qint64 size = -1;
    qint64 modified = 0; ///< the time of its last change, in nanoseconds since the epoch
};

/**
 * Reads the whole file at `path` into `data` when it is a regular file of at most `maxSize`
 * bytes. With Links::Refuse a symbolic link in the file's place, or in its folder's, counts as
 * not regular (for files that the program writes and reads back in a folder of its own). Returns
 * false with `error` set otherwise; `data` is then empty. `stamp`, when given, gets the size and
 * time of the file that was read.
 */
[[nodiscard]] bool readAll(const QString& path, qint64 maxSize, QByteArray* data, QString* error = nullptr,
    Links links = Links::Follow, Stamp* stamp = nullptr);

/** The size and time of the file at `path` (a link followed) as they are now; false when it has none. */
[[nodiscard]] bool stampOf(const QString& path, Stamp* stamp);

} // namespace ReadFile
