// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextFormat>

class QTextBlock;
class QTextList;
class QTextListFormat;

/**
 * The markers of list items as an RTF list table gives them: each level's number format
 * (`\levelnfc`), start number (`\levelstartat`) and level text (`\leveltext`: "1.", "a)", "1.1."
 * or no number at all). Qt numbers a list itself only from 1, as its prefix, the number and its
 * suffix; a list it cannot number so has the style QTextListFormat::ListStyleUndefined, for which
 * Qt draws no marker, and these properties, from which itemText() makes the marker that the
 * rich-text edit draws and the RTF writer writes.
 *
 * A level text holds the numbers of its own and its parent levels as the characters U+0000 to
 * U+0008 (the level they stand for), as `\leveltext` does. A list is one level of one RTF list
 * (ListIdProperty); a parent level's number is that of the parent item the list stands under.
 */
class ListNumbering {
public:
    static constexpr int NumberFormatProperty = QTextFormat::UserProperty + 0x110;
    static constexpr int StartProperty = QTextFormat::UserProperty + 0x111;
    static constexpr int LevelTextProperty = QTextFormat::UserProperty + 0x112;
    static constexpr int ListIdProperty = QTextFormat::UserProperty + 0x113;

    /** RTF number formats that Qt has no style for. */
    static constexpr int Bullet = 23;
    static constexpr int NoNumber = 255;

    /**
     * The marker of the block's list item: "7.", "a)", "1.2."; empty for a bullet, a level with no
     * number, or a block in no list. Parent numbers found once are kept for the list.
     */
    QString itemText(const QTextBlock& block);

    /** The list level's RTF number format: the property, or what the list's style stands for. */
    static int numberFormat(const QTextListFormat& format);
    /** The number of the list's first item. */
    static int start(const QTextListFormat& format);
    /** The level text for the list at `level` (0-8): the property, or the one the style stands for. */
    static QString levelText(const QTextListFormat& format, int level);
    /** `number` written in the RTF number format `format`; empty for no number. */
    static QString formatNumber(int number, int format);

private:
    int itemIndex(const QTextList* list, const QTextBlock& block);

    QHash<const QTextList*, QStringList> m_parents; // the parent levels' numbers, as shown
    QHash<const QTextList*, QHash<int, int>> m_items; // each list's items: block number to index
};
