// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <optional>

/**
 * The one text form of the indicator values, for every edition: dates as dd/MM/yyyy, numbers as
 * the shortest decimal text of at most 15 significant digits (never with an exponent or digit
 * grouping) with the edition's decimal separator, a comma in the Catalan, Castilian, Basque and
 * Galician editions and a point in the English one. A shown number may be rounded (0,3 for
 * 0.30000000000000004), so a window that shows one takes a field as changed only when its text
 * differs from the text it showed, never by reading the text back. A typed number may also group
 * its whole part in threes with the edition's other separator (1.280.000,5 or 1,280,000.5).
 */
namespace ValueText {

/** The decimal separator of the current edition (gi_idioma): '.' for English, ',' otherwise. */
QChar decimalSeparator();

/**
 * Gives the grids and charts the current edition's decimal separator, so that each shows its
 * numbers in the edition's form from the start; start-up calls it once gi_idioma is known.
 */
void applyEditionSeparator();

/** The shortest decimal text of at most 15 significant digits of `value`; empty for infinities and NaN. */
QString number(double value);

/** The grouping separator of the current edition: ',' for English, '.' otherwise. */
QChar groupSeparator();

/** What a typed number text holds. */
enum class NumberForm {
    Empty, ///< nothing but blanks
    Number, ///< a number a double holds
    NotANumber, ///< any other text
    OutOfRange, ///< a number too large for a double, or so small that it would be stored as 0
};

struct TypedNumber {
    NumberForm form = NumberForm::Empty;
    double value = 0.0; ///< the number, when form is Number
};

/**
 * Reads a typed text: blanks around it, an optional sign, digits with at most one decimal
 * separator of the edition and an optional exponent (e or E with an optional sign and digits).
 * The digits before the decimal separator may be grouped by the edition's grouping separator:
 * a first group of one to three digits that does not start with 0, then groups of three.
 * Anything else, a misplaced grouping separator included, is NotANumber.
 */
TypedNumber readNumber(const QString& text);

/** The number of readNumber() when it is one; nullopt for every other form. */
std::optional<double> parseNumber(const QString& text);

/** dd/MM/yyyy; empty for a null date. */
QString date(const QDate& date);

/** The date of a dd/MM/yyyy text; a null date when the text is no real date (31/02/2024, 12/2024). */
QDate parseDate(const QString& text);

} // namespace ValueText
