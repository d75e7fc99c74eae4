// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QTextDocument;

/**
 * A document as lines of text that tests compare: one line per paragraph with its alignment,
 * indents, spacing and list, then its runs with the character formats that RTF keeps
 * ("[b i 10pt Arial #ff0000]text"); tables as "table RxC" and one "cell r,c" line before each
 * cell's paragraphs (with its span when merged, and "filler" for one that only fills the grid); text
 * boxes and the footnotes between "box" or "notes" and "end box" or "end notes"; numbered list items
 * with their marker; pictures as "<picture WxH natural=WxH>". Adjacent runs that describe the
 * same are joined, so two documents compare equal when they mean the same.
 */
namespace RtfCompare {

QStringList describe(const QTextDocument& document);

/** The RTF files of the shipped documents, the .rtf files under programfolder/docs/<language>/. */
QStringList shippedDocuments();

/** The path of a fixture under tests/platform/text/fixtures/rtf. */
QString fixture(const QString& name);

} // namespace RtfCompare
