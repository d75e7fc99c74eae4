// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTextDocument;

/**
 * Whole characters in the texts the program keeps and writes: no half of a surrogate pair
 * without its other half, and in what goes into XML no character that XML 1.0 forbids (the C0
 * controls other than tab, line feed and carriage return, U+FFFE and U+FFFF). What is replaced
 * becomes U+FFFD, so the text around it stays as it was.
 */
namespace WholeCharacters {

/** The replacement for a character that cannot be kept. */
inline constexpr char16_t Replacement = 0xFFFD;

/** True when `text` holds a half of a surrogate pair on its own. */
bool hasLoneHalf(const QString& text);

/** `text` with every lone half of a surrogate pair replaced by U+FFFD. */
QString withoutLoneHalves(QString text);

/** True when XML 1.0 allows the UTF-16 unit `unit` outside a surrogate pair. */
bool isXmlUnit(char16_t unit);

/** `text` with lone halves and the characters XML 1.0 forbids replaced by U+FFFD. */
QString forXml(QString text);

/**
 * Replaces, in place and keeping their formats, the lone halves (with `forXml` also the characters
 * XML 1.0 forbids) in the text of `document` from position `from` to `to`. Returns how many
 * were replaced.
 */
qsizetype cleanDocument(QTextDocument& document, bool forXml, int from, int to);

/**
 * Replaces, in place and keeping their formats, the lone halves and the characters XML 1.0
 * forbids in the text of `document`. Returns how many were replaced.
 */
qsizetype cleanForXml(QTextDocument& document);

} // namespace WholeCharacters
