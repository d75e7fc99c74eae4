// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

/**
 * Whole-file writes that never leave a cut-short file in place of the old one. QSaveFile alone is
 * not enough: when the write that empties its buffer fails inside commit(), the partial file is
 * still renamed over the target, so the buffer is flushed and checked first.
 */
namespace SaveFile {

/** Flushes and commits `file`; on any failure the old file stays and false is returned. */
[[nodiscard]] bool commit(QSaveFile& file);

/** Replaces the file at `path` with `data`; false with `error` set when it could not. */
[[nodiscard]] bool writeAll(const QString& path, const QByteArray& data, QString* error = nullptr);

} // namespace SaveFile
