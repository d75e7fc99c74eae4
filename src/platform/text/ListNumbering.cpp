// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/ListNumbering.h"

#include <QTextBlock>
#include <QTextList>

#include <algorithm>

namespace {

// How far back a list looks for the items it stands under; a parent level found nowhere in that
// stretch counts from its start.
constexpr int ParentSearchBlocks = 2000;

QString roman(int number, bool upper)
{
    if (number <= 0 || number >= 4000)
        return QString::number(number);
    static const std::pair<int, const char*> digits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
        {90, "xc"}, {50, "l"}, {40, "xl"}, {10, "x"}, {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"}};
    QString text;
    for (const auto& [value, letters] : digits) {
        while (number >= value) {
            text += QLatin1String(letters);
            number -= value;
        }
    }
    return upper ? text.toUpper() : text;
}

// a ... z, then aa ... zz, aaa ...: the letter repeated, as word processors count.
QString letters(int number, bool upper)
{
    if (number <= 0)
        return QString::number(number);
    const int count = std::min((number - 1) / 26 + 1, 64);
    return QString(count, QChar((upper ? u'A' : u'a') + (number - 1) % 26));
}

int levelOf(const QTextListFormat& format)
{
    return std::clamp(format.indent() - 1, 0, 8);
}

} // namespace

int ListNumbering::numberFormat(const QTextListFormat& format)
{
    if (format.hasProperty(NumberFormatProperty))
        return format.intProperty(NumberFormatProperty);
    switch (format.style()) {
    case QTextListFormat::ListDecimal:
        return 0;
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    case QTextListFormat::ListStyleUndefined:
        return NoNumber;
    default:
        return Bullet;
    }
}

int ListNumbering::start(const QTextListFormat& format)
{
    return format.hasProperty(StartProperty) ? format.intProperty(StartProperty) : 1;
}

QString ListNumbering::levelText(const QTextListFormat& format, int level)
{
    if (format.hasProperty(LevelTextProperty))
        return format.stringProperty(LevelTextProperty);
    switch (format.style()) {
    case QTextListFormat::ListDisc:
        return QStringLiteral("\u2022");
    case QTextListFormat::ListCircle:
        return QStringLiteral("o");
    case QTextListFormat::ListSquare:
        return QStringLiteral("\u25aa");
    case QTextListFormat::ListStyleUndefined:
        return QString();
    default:
        break;
    }
    const QString suffix
        = format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
    return format.numberPrefix() + QChar(char16_t(std::clamp(level, 0, 8))) + suffix;
}

QString ListNumbering::formatNumber(int number, int format)
{
    switch (format) {
    case 1:
        return roman(number, true);
    case 2:
        return roman(number, false);
    case 3:
        return letters(number, true);
    case 4:
        return letters(number, false);
    case 22:
        return number >= 0 && number < 10 ? QStringLiteral("0%1").arg(number) : QString::number(number);
    case Bullet:
    case NoNumber:
        return QString();
    default:
        return QString::number(number);
    }
}

// QTextList::itemNumber() searches the list's items each time; the whole list is counted once.
int ListNumbering::itemIndex(const QTextList* list, const QTextBlock& block)
{
    auto found = m_items.find(list);
    if (found == m_items.end()) {
        QHash<int, int> items;
        const int count = list->count();
        items.reserve(count);
        for (int i = 0; i < count; ++i)
            items.insert(list->item(i).blockNumber(), i);
        found = m_items.insert(list, items);
    }
    return found->value(block.blockNumber(), 0);
}

QString ListNumbering::itemText(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    if (list == nullptr)
        return QString();
    const QTextListFormat format = list->format();
    const int nfc = numberFormat(format);
    if (nfc == Bullet)
        return QString();
    const int level = levelOf(format);
    const QString text = levelText(format, level);
    const int number = start(format) + itemIndex(list, block);

    QString marker;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u > 8) {
            marker += c;
        } else if (u == level) {
            marker += formatNumber(number, nfc);
        } else if (u < level) {
            auto found = m_parents.find(list);
            if (found == m_parents.end()) {
                // The numbers of the items this list stands under, as they were when it began.
                QStringList parents(level);
                QList<bool> known(level, false);
                const int id = format.intProperty(ListIdProperty);
                int missing = level;
                int steps = 0;
                for (QTextBlock previous = list->item(0).previous();
                     previous.isValid() && missing > 0 && steps < ParentSearchBlocks;
                     previous = previous.previous(), ++steps) {
                    const QTextList* other = previous.textList();
                    if (other == nullptr || other->format().intProperty(ListIdProperty) != id)
                        continue;
                    const int otherLevel = levelOf(other->format());
                    if (otherLevel >= level || known[otherLevel])
                        continue;
                    known[otherLevel] = true;
                    --missing;
                    parents[otherLevel] = formatNumber(
                        start(other->format()) + itemIndex(other, previous), numberFormat(other->format()));
                }
                for (int k = 0; k < level; ++k) {
                    if (!known[k])
                        parents[k] = QString::number(1);
                }
                found = m_parents.insert(list, parents);
            }
            marker += found->value(u);
        }
    }
    return marker;
}
