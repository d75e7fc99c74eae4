// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace odt {

/** A run of text with the character properties its style gives. */
struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    QString size; ///< e.g. "11pt"
    QString colour; ///< e.g. "#143aa4"; empty when the style sets none
};

/** A paragraph: its runs, and the pictures (their member names) that stand in it. */
struct Paragraph {
    QList<Run> runs;
    QStringList pictures;
    bool pageBreakBefore = false;
    QString text() const;
    /** True when every run with visible text is bold (and there is one). */
    bool allBold() const;
};

struct Table {
    /** rows × cells × the cell's paragraphs */
    QList<QList<QList<Paragraph>>> rows;
    /** The text of cell (row, column), its paragraphs joined by line ends. */
    QString cellText(int row, int column) const;
    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const { return rows.isEmpty() ? 0 : static_cast<int>(rows.first().size()); }
};

/** A block of the document body: a paragraph, or a table. */
struct Block {
    bool isTable = false;
    Paragraph paragraph;
    Table table;
};

/** The body of an ODT's content.xml, block by block in document order. */
QList<Block> parse(const QByteArray& contentXml);

/** One line per block, for failure messages. */
QString describe(const QList<Block>& blocks);

} // namespace odt
