// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ValueText.h"

#include "common/globals.h"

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

} // namespace

QChar decimalSeparator()
{
    return gi_idioma == englishEdition ? QLatin1Char('.') : QLatin1Char(',');
}

QString number(double value)
{
    if (!std::isfinite(value))
        return {};
    QString text = QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
    const QChar separator = decimalSeparator();
    if (separator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

std::optional<double> parseNumber(const QString& text)
{
    const QString t = text.trimmed();
    const QChar separator = decimalSeparator();
    qsizetype pos = 0;
    if (pos < t.size() && (t.at(pos) == QLatin1Char('+') || t.at(pos) == QLatin1Char('-')))
        ++pos;
    int digits = skipDigits(t, pos);
    if (pos < t.size() && t.at(pos) == separator) {
        ++pos;
        digits += skipDigits(t, pos);
    }
    if (digits == 0)
        return std::nullopt;
    if (pos < t.size() && (t.at(pos) == QLatin1Char('e') || t.at(pos) == QLatin1Char('E'))) {
        ++pos;
        if (pos < t.size() && (t.at(pos) == QLatin1Char('+') || t.at(pos) == QLatin1Char('-')))
            ++pos;
        if (skipDigits(t, pos) == 0)
            return std::nullopt;
    }
    if (pos != t.size())
        return std::nullopt;

    QString plain = t;
    if (separator != QLatin1Char('.'))
        plain.replace(separator, QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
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
