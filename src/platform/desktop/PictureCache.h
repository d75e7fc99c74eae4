// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

/**
 * Decoded pictures, shared by every control and window that shows the same file: a file is
 * decoded once for each version of it (its path, size and modification time), so the band
 * pictures a window repeats and the icon every window carries cost one decoding. preload()
 * decodes files on other threads, so that a window about to open finds its pictures ready.
 * Paths are resolved program-folder paths (ProgramPath::resolve).
 */
namespace PictureCache {

/** The picture in the file (its first image); a null pixmap when it cannot be read. */
QPixmap picture(const QString& path);

/** An icon with every image of the file (an .ico holds several sizes); null when unreadable. */
QIcon icon(const QString& path);

/** Starts decoding the files on other threads; picture() and icon() wait for what is pending. */
void preload(const QStringList& paths);

} // namespace PictureCache
