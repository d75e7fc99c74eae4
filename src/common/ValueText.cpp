// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ValueText.h"

#include "common/globals.h"
#include "platform/data/DataStoreModel.h"

#include <QLocale>

#include <cmath>

namespace ValueText {

namespace {

constexpr int englishEdition = 5;
const QString dateFormat = QStringLiteral("dd/MM/yyyy");

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits from `pos`; returns how many there were.
int skipDigits(const QString& text, qsizetype& pos)
{
    int count = 0;
    while (pos < text.size() && isDigit(text.at(pos))) {
        ++pos;
        ++count;
    }
    return count;
}

// The whole part's digits from `pos`, where `group` may separate them in threes after a first
// group of one to three digits that does not start with 0. Returns how many digits there were, or
// -1 for a misplaced grouping separator.
int skipWholeDigits(const QString& text, qsizetype& pos, QChar group)
{
    const qsizetype start = pos;
    int count = skipDigits(text, pos);
    if (count == 0 || pos >= text.size() || text.at(pos) != group)
        return count;
    if (count > 3 || text.at(start) == QLatin1Char('0'))
        return -1;
    while (pos < text.size() && text.at(pos) == group) {
        ++pos;
        if (skipDigits(text, pos) != 3)
            return -1;
        count += 3;
    }
    return count;
}

} // namespace

QChar decimalSeparator()
{
    return gi_idioma == englishEdition ? QLatin1Char('.') : QLatin1Char(',');
}

QChar groupSeparator()
{
    return gi_idioma == englishEdition ? QLatin1Char(',') : QLatin1Char('.');
}

void applyEditionSeparator()
{
    DataStoreModel::setDecimalSeparator(decimalSeparator());
}

QString number(double value)
{
    return DataStoreModel::numberText(value, decimalSeparator());
}

TypedNumber readNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const TypedNumber notANumber{NumberForm::NotANumber};
    const QChar separator = decimalSeparator();
    const QChar group = groupSeparator();
    qsizetype pos = 0;
    if (pos < t.size() && (t.at(pos) == QLatin1Char('+') || t.at(pos) == QLatin1Char('-')))
        ++pos;
    int digits = skipWholeDigits(t, pos, group);
    if (digits < 0)
        return notANumber;
    if (pos < t.size() && t.at(pos) == separator) {
        ++pos;
        digits += skipDigits(t, pos);
    }
    if (digits == 0)
        return notANumber;
    if (pos < t.size() && (t.at(pos) == QLatin1Char('e') || t.at(pos) == QLatin1Char('E'))) {
        ++pos;
        if (pos < t.size() && (t.at(pos) == QLatin1Char('+') || t.at(pos) == QLatin1Char('-')))
            ++pos;
        if (skipDigits(t, pos) == 0)
            return notANumber;
    }
    if (pos != t.size())
        return notANumber;

    QString plain = t;
    plain.remove(group);
    if (separator != QLatin1Char('.'))
        plain.replace(separator, QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    // The text is a number by its form, so a failed conversion is one beyond a double's range:
    // infinite, or so small that it would turn into 0.
    if (!ok || !std::isfinite(value))
        return {NumberForm::OutOfRange};
    return {NumberForm::Number, value};
}

std::optional<double> parseNumber(const QString& text)
{
    const TypedNumber typed = readNumber(text);
    if (typed.form != NumberForm::Number)
        return std::nullopt;
    return typed.value;
}

QString date(const QDate& d)
{
    return d.isValid() ? d.toString(dateFormat) : QString();
}

QDate parseDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), dateFormat);
}

} // namespace ValueText
