// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <optional>

/**
 * The one text form of the indicator values, for every edition: dates as dd/MM/yyyy, numbers in
 * their shortest exact decimal form (never with an exponent or digit grouping) with the
 * edition's decimal separator, a comma in the Catalan, Castilian, Basque and Galician editions
 * and a point in the English one. What number() prints, parseNumber() reads back to the same
 * double, so a value shown and saved unchanged is stored unchanged.
 */
namespace ValueText {

/** The decimal separator of the current edition (gi_idioma): '.' for English, ',' otherwise. */
QChar decimalSeparator();

/** The shortest decimal text that reads back as `value`; empty for infinities and NaN. */
QString number(double value);

/**
 * The number a text stands for: blanks around it, an optional sign, digits with at most one
 * decimal separator of the edition and an optional exponent (e or E with an optional sign and
 * digits). nullopt for anything else: the empty text, the other separator, grouping, letters,
 * and values too large for a double.
 */
std::optional<double> parseNumber(const QString& text);

/** dd/MM/yyyy; empty for a null date. */
QString date(const QDate& date);

/** The date of a dd/MM/yyyy text; a null date when the text is no real date (31/02/2024, 12/2024). */
QDate parseDate(const QString& text);

} // namespace ValueText
