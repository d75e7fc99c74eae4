// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/WholeCharacters.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>
#include <vector>

namespace WholeCharacters {

namespace {

// Where in `text` a character must be replaced: a lone half, and with `xml` a forbidden unit.
template <typename Visit> void findBad(const QString& text, bool xml, Visit visit)
{
    const qsizetype size = text.size();
    const QChar* units = text.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i].unicode();
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 < size && QChar::isLowSurrogate(units[i + 1].unicode()))
                ++i;
            else
                visit(i);
        } else if (QChar::isLowSurrogate(unit) || (xml && !isXmlUnit(unit))) {
            visit(i);
        }
    }
}

QString replaced(QString text, bool xml)
{
    std::vector<qsizetype> bad;
    findBad(text, xml, [&bad](qsizetype i) { bad.push_back(i); });
    if (bad.empty())
        return text;
    QChar* units = text.data();
    for (const qsizetype i : bad)
        units[i] = QChar(Replacement);
    return text;
}

} // namespace

bool hasLoneHalf(const QString& text)
{
    bool found = false;
    findBad(text, false, [&found](qsizetype) { found = true; });
    return found;
}

QString withoutLoneHalves(QString text)
{
    return replaced(std::move(text), false);
}

bool isXmlUnit(char16_t unit)
{
    if (unit < 0x20)
        return unit == u'\t' || unit == u'\n' || unit == u'\r';
    return unit != 0xFFFE && unit != 0xFFFF && !QChar::isSurrogate(unit);
}

QString forXml(QString text)
{
    return replaced(std::move(text), true);
}

qsizetype cleanDocument(QTextDocument& document, bool forXml, int from, int to)
{
    // Each run of equally formatted text is written on its own, so a pair whose halves have
    // different formats is two lone halves there too.
    std::vector<qsizetype> bad;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const qsizetype start = fragment.position();
            if (start + fragment.length() < from || start > to)
                continue;
            findBad(fragment.text(), forXml, [&bad, start](qsizetype i) { bad.push_back(start + i); });
        }
    }
    if (bad.empty())
        return 0;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const qsizetype position : bad) {
        cursor.setPosition(static_cast<int>(position));
        cursor.setPosition(static_cast<int>(position) + 1, QTextCursor::KeepAnchor);
        cursor.insertText(QString(QChar(Replacement)), cursor.charFormat());
    }
    cursor.endEditBlock();
    return static_cast<qsizetype>(bad.size());
}

qsizetype cleanForXml(QTextDocument& document)
{
    return cleanDocument(document, true, 0, std::numeric_limits<int>::max());
}

} // namespace WholeCharacters
