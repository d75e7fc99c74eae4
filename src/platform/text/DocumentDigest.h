// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QTextDocument;

/**
 * A digest of what a document holds: its text and every format (characters, paragraphs, lists,
 * frames and tables with their cells and spans), in document order. Two documents with the same
 * content and formats have the same digest, however their text is split into fragments inside;
 * any change of a character or of a format gives another. Much cheaper than the document's HTML,
 * so an editor can keep the digest of what it read instead of its HTML.
 */
namespace DocumentDigest {

QByteArray of(const QTextDocument& document);

} // namespace DocumentDigest
