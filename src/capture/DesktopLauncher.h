// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/**
 * Finds the desktop's default program for a file and the argument list that opens the file with
 * it, from the freedesktop.org MIME defaults: mimeapps.list files in the XDG config and data
 * folders, then the mimeinfo.cache of the application folders, and the .desktop entry's Exec
 * line. The Exec line is split and its field codes expanded here, never by a shell.
 */
namespace DesktopLauncher {

/** The desktop entry ids (e.g. "viewer.desktop") listed for `mimeType`, best first. */
QStringList associatedEntries(const QString& mimeType);

/** The path of the desktop entry `id` in the XDG data folders, or empty when there is none. */
QString findEntry(const QString& id);

/**
 * The arguments of the Exec line of the entry at `entryPath` for opening `file`: %f and %F give
 * the file's path, %u and %U its file URL, %% a percent sign, %i the icon, %c the name and %k
 * the entry's path; deprecated codes are dropped. A line without a file code gets the path
 * appended. Empty when the entry is not a launchable application or its Exec line is malformed.
 */
QStringList commandFor(const QString& entryPath, const QString& file);

/**
 * Splits an Exec value into arguments by the desktop entry quoting rules; false when a quote is
 * left open.
 */
[[nodiscard]] bool splitExec(const QString& exec, QStringList* arguments);

/** The arguments that open `file` with its default program, or empty when there is none. */
QStringList openCommand(const QString& file);

} // namespace DesktopLauncher
