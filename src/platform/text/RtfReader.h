// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextFormat>

class QIODevice;
class QTextDocument;

/**
 * Reads an RTF document into a QTextDocument: paragraphs with their alignment, indents and
 * spacing, character runs with font, size, bold, italic, underline, strike-out, sub/superscript
 * and colours, bullet and numbered lists, simple tables and PNG/JPEG pictures. Whatever else the
 * file holds (style sheet, document information, headers, footers, other picture types, unknown
 * destinations) is skipped. 8-bit characters (`\'hh` and raw bytes) are Windows-1252, or Latin-1
 * for `\ansicpg28591`; other code pages are read as Windows-1252. `\uN` is read with its
 * fallback characters (`\ucN`) skipped.
 *
 * Design note: RTF is a tree of groups; each `{` copies the current state (character and
 * paragraph properties, destination, Unicode skip count) onto a stack and each `}` drops it, so
 * a property set inside a group ends with it. Text is collected per paragraph as runs of equally
 * formatted characters and goes into the document when the paragraph ends, so the document
 * sees one insert per run, not per character. A `\par` separates paragraphs: "a\par b" is two,
 * "a\par" is "a" and an empty one, which is also how the writer marks the last paragraph.
 *
 * Bad input never crashes, hangs or grows without bound: group depth, total text, picture data
 * and numeric parameters are limited, and so, for a document that is to be shown, its height.
 * read() returns false when the input is not RTF, ends before its groups are closed, goes on
 * after its last `}`, hits a limit, or the device fails; the document then holds what was read
 * up to that point (possibly nothing) and errorString() says why.
 */
class RtfReader {
public:
    /** Bounds on what one read may build. */
    struct Limits {
        int maxGroupDepth = 1000;
        qint64 maxInputBytes = 256LL * 1024 * 1024;
        qint64 maxTextCharacters = 32LL * 1024 * 1024;
        qint64 maxBlocks = 1024LL * 1024; // paragraphs and table cells
        qint64 maxPictureBytes = 64LL * 1024 * 1024;
        /**
         * Bound on the document's estimated height in pixels (every paragraph's lines at its
         * font size, wrapped at a narrow width, and its spacing); 0 for none. A text control
         * that shows the document needs one: Qt's text layout stops answering on documents
         * several million pixels high.
         */
        qint64 maxLayoutHeight = 0;
        /**
         * Bound on the cells of the document's tables; 0 for none. Qt lays out a table cell at
         * several times the cost of a paragraph, so a document to be shown needs one of its own.
         */
        qint64 maxTableCells = 0;
    };

    /**
     * Tab stops: RTF counts them from the margin, Qt from the start of the line, so a block's tab
     * positions count from the start of its first line (left margin plus text indent), and the
     * writer adds that back. The hanging indent's own tab stop, which RTF has without a `\tx`,
     * is among them; this block property holds its position, so it is not written out.
     */
    static constexpr int HangingIndentTabProperty = QTextFormat::UserProperty + 0x100;

    /**
     * A long table is read as tables of at most TableChunkRows rows, one after another, so that
     * Qt lays out only the part that is shown and the rest as it comes into view (it lays out a
     * table whole each time the width changes). The empty block between two such parts has no
     * height and carries this block property; the writer leaves it out, so the rows stay one table.
     */
    static constexpr int TableJoinProperty = QTextFormat::UserProperty + 0x101;
    static constexpr int TableChunkRows = 500;

    RtfReader() = default;
    explicit RtfReader(const Limits& limits)
        : m_limits(limits)
    {
    }

    /**
     * Replaces the content of `document` with the RTF read from `device` (open for reading or
     * not yet open). True when the whole document was read.
     */
    [[nodiscard]] bool read(QIODevice* device, QTextDocument* document);
    /** The same for the file at `path`, which must be a regular file of at most maxInputBytes. */
    [[nodiscard]] bool read(const QString& path, QTextDocument* document);
    /** The same for RTF held in memory. */
    [[nodiscard]] bool readData(const QByteArray& data, QTextDocument* document);

    /**
     * Copies the pictures that `source` holds as resources into `target`, so that text read into a
     * scratch document and inserted elsewhere as a fragment keeps them.
     */
    static void copyPictures(const QTextDocument& source, QTextDocument& target);

    /** Why the last read returned false; empty after a read that succeeded. */
    QString errorString() const { return m_error; }

private:
    Limits m_limits;
    QString m_error;
};
