// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QString>
#include <QTextFormat>

class QIODevice;
class QTextDocument;

/**
 * Reads an RTF document into a QTextDocument: paragraphs with their alignment, indents and
 * spacing, character runs with font, size, bold, italic, underline, strike-out, sub/superscript
 * and colours (the associated ones of right-to-left and East Asian text included), bullet and
 * numbered lists as the list table numbers and marks them, tables with their merged cells,
 * PNG/JPEG pictures, footnotes (the mark in place, the text in a frame at the end) and the text
 * of text boxes (a frame of paragraphs before the paragraph the box is anchored in). The style
 * sheet, document information and unknown destinations are skipped; what else a file holds that
 * the document cannot show (headers, hidden text, comments, ...) is left out and counted in
 * leftOut(), so that a caller can tell the user before a save drops it from the file. 8-bit
 * characters (`\'hh` and raw bytes) are Windows-1252, or Latin-1 for `\ansicpg28591`; other code
 * pages are read as Windows-1252. `\uN` is read with its fallback characters (`\ucN`) skipped.
 *
 * Design note: RTF is a tree of groups; each `{` copies the current state (character and
 * paragraph properties, destination, Unicode skip count) onto a stack and each `}` drops it, so
 * a property set inside a group ends with it. Text is collected per paragraph as runs of equally
 * formatted characters and goes into the document when the paragraph ends, so the document
 * sees one insert per run, not per character. A `\par` separates paragraphs: "a\par b" is two,
 * "a\par" is "a" and an empty one, which is also how the writer marks the last paragraph. A
 * footnote or a text box is a story of its own: while its group is open, its paragraphs go to it
 * and the paragraph it stands in waits.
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

    /**
     * A run of right-to-left (1) or East Asian (2) text, whose bold, italic, font and size are
     * RTF's associated ones (`\ab`, `\ai`, `\af`, `\afs` in the `\rtlch` or `\dbch` state); the
     * writer writes them as such again.
     */
    static constexpr int ScriptProperty = QTextFormat::UserProperty + 0x102;
    /** A footnote's mark in the text: the character after which the note stands (its number). */
    static constexpr int NoteAnchorProperty = QTextFormat::UserProperty + 0x103;
    /** A footnote's automatic number (`\chftn`), in its mark and at the start of its text. */
    static constexpr int NoteNumberProperty = QTextFormat::UserProperty + 0x104;
    /** The frame at the end of the document that holds the footnotes' text. */
    static constexpr int NotesFrameProperty = QTextFormat::UserProperty + 0x105;
    /** A paragraph of the notes frame: the number of the note it belongs to. */
    static constexpr int NoteProperty = QTextFormat::UserProperty + 0x106;
    /** A paragraph of the notes frame that belongs to an endnote (`\ftnalt`). */
    static constexpr int EndnoteProperty = QTextFormat::UserProperty + 0x107;
    /** The frame of a text box: its place and size in twips as the file gave them (a QRect). */
    static constexpr int TextBoxProperty = QTextFormat::UserProperty + 0x108;
    /**
     * A table cell where the row has none: rows of one table may have fewer or wider cells than
     * their neighbours, and the grid of the table's columns fills what they leave free.
     */
    static constexpr int FillerCellProperty = QTextFormat::UserProperty + 0x109;

    /** Kinds of content that a read left out of the document, because it cannot show them. */
    enum class LeftOut : unsigned {
        HeaderFooter = 1u << 0,
        EmbeddedObject = 1u << 1, ///< `\objdata`; its picture, when it has one Qt draws, is shown
        Comment = 1u << 2,
        Picture = 1u << 3, ///< a picture Qt does not draw (WMF, EMF, ...), a floating picture or drawing
        FieldWithoutResult = 1u << 4, ///< a field that has no result to show (MACROBUTTON, a PAGE never updated)
        HiddenText = 1u << 5,
        DeletedText = 1u << 6, ///< tracked deletions
        NestedTable = 1u << 7, ///< a table in a table, a footnote or a text box, read as paragraphs
        NestedStory = 1u << 8, ///< a footnote or shape in a footnote or a text box
    };
    Q_DECLARE_FLAGS(LeftOutKinds, LeftOut)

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

    /** What the last read left out of the document; none when it held nothing the document cannot show. */
    LeftOutKinds leftOut() const { return m_leftOut; }

private:
    Limits m_limits;
    QString m_error;
    LeftOutKinds m_leftOut;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RtfReader::LeftOutKinds)
