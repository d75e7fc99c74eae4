// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ValueText.h"
#include "common/globals.h"

#include "TestRegistry.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

class TestValueText : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { resetGlobals(); }

    // A number shows as the shortest text of at most 15 significant digits, which reads back as a
    // value that shows the same text; a number of 15 digits or fewer reads back exactly.
    void numbersShowInFifteenDigits_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("readBack");
        QTest::newRow("a million, no exponent") << 1 << 1000000.0 << QStringLiteral("1000000") << 1000000.0;
        QTest::newRow("seven significant digits") << 1 << 1234567.0 << QStringLiteral("1234567") << 1234567.0;
        QTest::newRow("a tenth with a comma") << 2 << 0.1 << QStringLiteral("0,1") << 0.1;
        QTest::newRow("a tenth with a point in English") << 5 << 0.1 << QStringLiteral("0.1") << 0.1;
        QTest::newRow("fifteen digits stay")
            << 1 << 0.123456789012345 << QStringLiteral("0,123456789012345") << 0.123456789012345;
        QTest::newRow("seventeen digits show as fifteen") << 3 << 0.30000000000000004 << QStringLiteral("0,3") << 0.3;
        QTest::newRow("a share computed in doubles")
            << 1 << 1203750.0 * (100.0 / 2500000.0) << QStringLiteral("48,15") << 48.15;
        QTest::newRow("the same share in English")
            << 5 << 1203750.0 * (100.0 / 2500000.0) << QStringLiteral("48.15") << 48.15;
        QTest::newRow("a third") << 4 << 1.0 / 3 << QStringLiteral("0,333333333333333") << 0.333333333333333;
        QTest::newRow("tiny, no exponent") << 4 << 1e-7 << QStringLiteral("0,0000001") << 1e-7;
        QTest::newRow("negative with fraction") << 5 << -2.5 << QStringLiteral("-2.5") << -2.5;
        QTest::newRow("above 2 to the 53")
            << 1 << 9007199254740993.0 << QStringLiteral("9007199254740990") << 9007199254740990.0;
        QTest::newRow("zero") << 1 << 0.0 << QStringLiteral("0") << 0.0;
    }

    void numbersShowInFifteenDigits()
    {
        QFETCH(int, edition);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(double, readBack);
        gi_idioma = edition;
        QCOMPARE(ValueText::number(value), text);
        const std::optional<double> back = ValueText::parseNumber(text);
        QVERIFY(back.has_value());
        QCOMPARE(*back, readBack);
        QCOMPARE(ValueText::number(*back), text);
    }

    void numberTest_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("blanks around") << 1 << QStringLiteral("  12,5 ") << true << 12.5;
        QTest::newRow("plus sign") << 1 << QStringLiteral("+3") << true << 3.0;
        QTest::newRow("exponent") << 1 << QStringLiteral("-2,25e3") << true << -2250.0;
        QTest::newRow("separator first") << 5 << QStringLiteral(".5") << true << 0.5;
        QTest::newRow("separator last") << 5 << QStringLiteral("5.") << true << 5.0;
        QTest::newRow("empty") << 1 << QString() << false << 0.0;
        QTest::newRow("blanks only") << 1 << QStringLiteral("   ") << false << 0.0;
        QTest::newRow("digits then letters") << 1 << QStringLiteral("12ab") << false << 0.0;
        QTest::newRow("point in a comma edition") << 1 << QStringLiteral("1.5") << false << 0.0;
        QTest::newRow("comma in the English edition") << 5 << QStringLiteral("1,5") << false << 0.0;
        QTest::newRow("grouping") << 1 << QStringLiteral("1.234,5") << true << 1234.5;
        QTest::newRow("English grouping") << 5 << QStringLiteral("-1,234,567.5e1") << true << -12345675.0;
        QTest::newRow("grouping of a one-digit group") << 1 << QStringLiteral("1.000.000") << true << 1000000.0;
        QTest::newRow("group of two") << 1 << QStringLiteral("1.23,5") << false << 0.0;
        QTest::newRow("group of four") << 5 << QStringLiteral("1,2345") << false << 0.0;
        QTest::newRow("first group of four") << 1 << QStringLiteral("1234.567") << false << 0.0;
        QTest::newRow("first group starting with 0") << 1 << QStringLiteral("0.500") << false << 0.0;
        QTest::newRow("grouping after the decimal separator") << 5 << QStringLiteral("1.234,567") << false << 0.0;
        QTest::newRow("grouping separator first") << 1 << QStringLiteral(".500") << false << 0.0;
        QTest::newRow("grouping separator last") << 5 << QStringLiteral("1,") << false << 0.0;
        QTest::newRow("two separators") << 5 << QStringLiteral("1.2.3") << false << 0.0;
        QTest::newRow("sign alone") << 1 << QStringLiteral("-") << false << 0.0;
        QTest::newRow("exponent without digits") << 1 << QStringLiteral("3e") << false << 0.0;
        QTest::newRow("infinity") << 5 << QStringLiteral("inf") << false << 0.0;
        QTest::newRow("not a number") << 5 << QStringLiteral("nan") << false << 0.0;
        QTest::newRow("too large for a double") << 5 << QStringLiteral("1e999") << false << 0.0;
        QTest::newRow("hexadecimal") << 5 << QStringLiteral("0x10") << false << 0.0;
    }

    void numberTest()
    {
        QFETCH(int, edition);
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        gi_idioma = edition;
        const std::optional<double> parsed = ValueText::parseNumber(text);
        QCOMPARE(parsed.has_value(), isNumber);
        if (isNumber)
            QCOMPARE(*parsed, value);
    }

    void typedFormsAreTold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("form");
        QTest::newRow("blanks") << QStringLiteral(" \t ") << int(ValueText::NumberForm::Empty);
        QTest::newRow("a number") << QStringLiteral("1.000,25") << int(ValueText::NumberForm::Number);
        QTest::newRow("letters") << QStringLiteral("1,5x") << int(ValueText::NumberForm::NotANumber);
        QTest::newRow("too large") << QStringLiteral("1.000e306") << int(ValueText::NumberForm::OutOfRange);
        QTest::newRow("too small") << QStringLiteral("-1e-400") << int(ValueText::NumberForm::OutOfRange);
        QTest::newRow("the smallest double") << QStringLiteral("5e-324") << int(ValueText::NumberForm::Number);
        QTest::newRow("zero with a large exponent") << QStringLiteral("0e99999") << int(ValueText::NumberForm::Number);
    }

    void typedFormsAreTold()
    {
        QFETCH(QString, text);
        QFETCH(int, form);
        gi_idioma = 1;
        QCOMPARE(int(ValueText::readNumber(text).form), form);
    }

    void infinityHasNoText()
    {
        QCOMPARE(ValueText::number(std::numeric_limits<double>::infinity()), QString());
        QCOMPARE(ValueText::number(std::nan("")), QString());
    }

    void datesAreDayMonthYear_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("fifth of November") << QStringLiteral("05/11/2007") << QDate(2007, 11, 5);
        QTest::newRow("leap day") << QStringLiteral("29/02/2024") << QDate(2024, 2, 29);
        QTest::newRow("thirty-first of February") << QStringLiteral("31/02/2024") << QDate();
        QTest::newRow("no leap day in 2023") << QStringLiteral("29/02/2023") << QDate();
        QTest::newRow("month and year only") << QStringLiteral("12/2024") << QDate();
        QTest::newRow("month first") << QStringLiteral("11/25/2007") << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }

    void datesAreDayMonthYear()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(ValueText::parseDate(text), date);
        if (date.isValid())
            QCOMPARE(ValueText::date(date), text);
    }
};

VEK_REGISTER_TEST(TestValueText)
#include "TestValueText.moc"
