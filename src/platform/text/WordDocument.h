// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextTable>

#include <memory>
#include <vector>

class QImage;
class QTextDocument;

/**
 * The document a report is written into, together with its insertion point (the word
 * processor's "selection"). Every operation works at the insertion point and moves it behind
 * what it inserted.
 *
 * Design note: the current font (name, size, bold, italic, colour) belongs to the insertion
 * point, not to the place it stands on. It is kept in one character format that every typed
 * text and every new paragraph takes, and it stays as it is across paragraphs, table cells,
 * moves, page breaks, pictures and inserted files; only the font setters and boldRun() change
 * it. So an odd number of boldRun() calls leaves bold on until it is toggled again or set with
 * setFontBold(), wherever the insertion point goes.
 *
 * Tables: while the insertion point is inside a table, moveRight() walks its cells in reading
 * order and appends a row from the last one; insertBreak() first leaves the outermost table and
 * puts the break in front of what follows it, so the text goes on below the table.
 *
 * Cost: QTextDocument rebuilds its whole tree of frames after every edit that adds a table or a
 * table row, which makes a long report cost the square of its length. So the edits run in one
 * edit block, which defers that rebuild until document() or cursor() is asked for, and the
 * tables this object added are tracked here (m_tables) instead of being looked up in the tree,
 * which is out of date while the block is open.
 */
class WordDocument {
public:
    WordDocument();
    ~WordDocument();
    WordDocument(const WordDocument&) = delete;
    WordDocument& operator=(const WordDocument&) = delete;

    /** The document built so far, with its frames brought up to date. */
    QTextDocument* document() const;
    /** The insertion point (a copy; moving it moves nothing). */
    QTextCursor cursor() const;
    /** The character format that the next typed text gets. */
    QTextCharFormat currentFormat() const { return m_format; }

    /**
     * selection.typetext(text): types `text` in the current font. Each line end in it (CR LF, CR
     * or LF) ends the paragraph as typeParagraph() does. An empty text types nothing.
     */
    void typeText(const QString& text);
    /** selection.typeparagraph(): ends the paragraph; the new one has no page break before it. */
    void typeParagraph();
    /** selection.boldrun(): toggles bold for what is typed next. */
    void boldRun();
    /** selection.font.name = name. */
    void setFontName(const QString& name);
    /** selection.font.size = points; a size of zero or less is ignored. */
    void setFontSize(int points);
    /** selection.font.bold = on. */
    void setFontBold(bool on);
    /** selection.font.italic = on. */
    void setFontItalic(bool on);
    /** selection.font.color = colour, with red in the low byte (10762772 is RGB 20, 58, 164). */
    void setFontColor(qint32 colour);

    /**
     * activedocument.tables.add(selection.range, rows, columns): a table at the insertion point,
     * which goes into its first cell. Tables have thin black borders until autoFormat() styles
     * them. Returns false and adds nothing when rows or columns is below 1.
     */
    [[nodiscard]] bool addTable(int rows, int columns);
    /**
     * selection.moveright(12): to the end of the next cell's text in reading order; from the
     * last cell a row is appended and the insertion point goes to its first cell. Returns false
     * and does nothing outside a table.
     */
    bool moveRight();
    /**
     * selection.tables(1).autoformat(16, …): styles the table that holds the insertion point.
     * Only format 16 is known: borders (thin, grey-blue), and with shading a dark blue heading
     * row and a light blue emphasis on the last row, first column or last column as asked;
     * without colour the shades are grey; the heading row is bold only when fonts are applied.
     * Returns false and changes nothing for another format or outside a table.
     */
    bool autoFormat(int format, bool applyBorders, bool applyShading, bool applyFont, bool applyColor,
        bool applyHeadingRows, bool applyLastRow, bool applyFirstColumn, bool applyLastColumn);
    /** selection.insertbreak(): a page break; inside a table the text goes on after the table. */
    void insertBreak();

    /**
     * selection.inlineshapes.addpicture(path, false, true): the picture inline, stored in the
     * document. The path goes through ProgramPath. Returns false and inserts nothing when it
     * cannot be read as a picture.
     */
    [[nodiscard]] bool addPicture(const QString& path);
    /**
     * selection.paste(): the clipboard's picture inline. Returns false and inserts nothing when
     * the clipboard holds no picture.
     */
    bool paste();
    /** Puts `image` inline at the insertion point; false for a null image. */
    bool insertImage(const QImage& image);

    /**
     * selection.insertfile(path, "", false, false, false): the whole content of a word-processor
     * document at the insertion point. Which documents count is decided by the extension, in any
     * case: .rtf is read by our RTF reader; .doc, .docx and .odt are first converted to RTF by
     * the office converter (see setConverterProgram()). Returns false when the file is missing,
     * has another extension, cannot be converted or read; then nothing of it is inserted, and
     * when `lineWhenNotInserted` is not empty that text is typed as a paragraph of its own in its
     * place, so the document says what is missing. errorString() says why.
     */
    bool insertFile(const QString& path, const QString& lineWhenNotInserted = QString());
    /** True for the extensions insertFile() accepts: .doc, .docx, .odt, .rtf in any case. */
    static bool isWordProcessorFile(const QString& path);

    /**
     * The program that converts .doc, .docx and .odt files (run as `program --headless
     * --convert-to rtf --outdir <folder> <file>`, no shell). By default `soffice` when it is
     * found on PATH, else none: an empty program makes those conversions fail.
     */
    void setConverterProgram(const QString& program) { m_converter = program; }
    QString converterProgram() const { return m_converter; }
    /** How long one conversion may run before it is stopped and counts as failed. */
    void setConversionTimeout(int milliseconds) { m_conversionTimeout = milliseconds; }

    /** Why the last operation that returned false failed. */
    QString errorString() const { return m_error; }

private:
    bool insertPicture(const QImage& image, const QByteArray& encoded, int quality);
    void placePicture(const QString& name, const QImage& image, int quality);
    QString nextPictureName();
    bool insertRtf(const QString& path);
    bool convertAndInsert(const QString& path);
    void typeLine(const QString& text);
    void edit();
    void finishEdits() const;
    QTextTable* currentTable() const;
    QTextTable* outermostTable() const;

    std::unique_ptr<QTextDocument> m_document;
    // mutable: the const accessors close the open edit block.
    mutable QTextCursor m_cursor;
    mutable bool m_editing = false;
    std::vector<QPointer<QTextTable>> m_tables; ///< the tables addTable() made, oldest first
    QTextCharFormat m_format;
    QString m_converter;
    int m_conversionTimeout = 120000;
    int m_pictureCount = 0;
    QString m_error;
};
