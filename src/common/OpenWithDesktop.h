// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;
class WordApplication;

/**
 * Opening a file with the desktop's program from a window, telling the user what went wrong in
 * the edition's language: the attachments of items and indicators, and the written reports.
 */
namespace OpenWithDesktop {

/**
 * Opens the attachment at `path` through Shell. A missing file (literal 89), a type with no
 * program (literal 119) or a program that could not start (literal 120, with the reason) is
 * told in a message titled `title`; the path follows the text. True when the program started.
 */
bool attachment(QWidget* window, const QString& title, const QString& path);

/**
 * Tells why `word.setVisible(true)` failed: a report that was written but could not be opened
 * names its file (literal 121), one that could not be written gives literal 98.
 */
void reportFailure(QWidget* window, const QString& title, const WordApplication& word);

} // namespace OpenWithDesktop
