// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
class QTextDocument;

/**
 * Writes a QTextDocument as RTF that RtfReader reads back with the same meaning: paragraphs with
 * alignment, indents and spacing; runs with font, size, bold, italic, underline, strike-out,
 * sub/superscript and colours, right-to-left and East Asian ones with their associated
 * properties too; lists (a list table with each level's start number and level text, with plain
 * list text for other readers); tables, as rows of cells on the grid of the table's columns, merged
 * across and down where the document's cells span; footnotes where their marks stand, and text
 * boxes as shapes in the paragraph after them; pictures, as PNG or JPEG data. Text is Windows-1252
 * (`\'hh`) where the code page defines the character and `\uN?` otherwise.
 *
 * Every paragraph but the last ends with `\par`; the last one has no mark of its own, which is
 * how the reader tells "a" from "a" followed by an empty paragraph.
 */
class RtfWriter {
public:
    /** The document as RTF bytes. */
    static QByteArray toRtf(const QTextDocument& document);

    /** Writes the document to `device` (opened for writing when it is not open). True on success. */
    [[nodiscard]] bool write(const QTextDocument& document, QIODevice* device);
    /**
     * Writes the document to the file at `path` through QSaveFile, so a failed write leaves the
     * file as it was; a path that is a symbolic link is refused. True on success.
     */
    [[nodiscard]] bool write(const QTextDocument& document, const QString& path);

    /** Why the last write returned false; empty after a write that succeeded. */
    QString errorString() const { return m_error; }

private:
    QString m_error;
};
