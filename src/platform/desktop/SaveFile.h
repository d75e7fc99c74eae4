// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;
class QSaveFile;

/**
 * Whole-file writes that never leave a cut-short file in place of the old one. QSaveFile alone is
 * not enough: when the write that empties its buffer fails inside commit(), the partial file is
 * still renamed over the target, so the buffer is flushed and checked first.
 *
 * The program's own files are never written through a symbolic link. QSaveFile follows a link and
 * replaces its target, so open() refuses a path when the file, or a folder between `root` and it,
 * is a link; `root` itself and the path above it may be links. An empty `root` stands for the
 * file's own folder, so only the file itself is checked.
 *
 * A failed write gives the system's reason (no space left on the device, a file too large), never
 * a reason of Qt's own: the file is opened unbuffered, and what a short write left is written again,
 * which then fails with the system's error.
 */
namespace SaveFile {

/**
 * Opens `file` for writing unless its path holds a link below `root`. False with `error` set to
 * "Cannot write <path>: <reason>" when it was refused or could not be opened; nothing is touched.
 */
[[nodiscard]] bool open(QSaveFile& file, const QString& root = {}, QString* error = nullptr);

/**
 * Writes the whole of `data` to `device`, again from where a short write stopped; false with the
 * device's reason in `error` when a write fails.
 */
[[nodiscard]] bool write(QIODevice& device, QByteArrayView data, QString* error = nullptr);

/**
 * Flushes and commits `file`; on any failure the old file stays and false is returned, with the
 * reason of the failure that stopped it in `error`.
 */
[[nodiscard]] bool commit(QSaveFile& file, QString* error = nullptr);

/**
 * Replaces the file at `path` with `data`, refusing a path that holds a link below `root` (see
 * open()); false with `error` set when it could not.
 */
[[nodiscard]] bool writeAll(
    const QString& path, const QByteArray& data, QString* error = nullptr, const QString& root = {});

} // namespace SaveFile
