// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueWindows.h"

#include "platform/controls/EditMask.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/data/DataWindowControl.h"
#include "platform/desktop/Clock.h"
#include "platform/desktop/Help.h"

#include "BetweenCheckAndWrite.h"
#include "TestRegistry.h"

#include <QAccessible>
#include <QRegularExpression>

class TestValueDialog : public QObject {
    Q_OBJECT

    ValueWindows m_app;

    template <typename T> static T* control(QWidget* window, const char* name)
    {
        return ValueWindows::control<T>(window, name);
    }
    static QString text(QWidget* window, const char* name) { return control<QLineEdit>(window, name)->text(); }
    static void click(QWidget* window, const char* name) { ValueWindows::click(window, name); }
    static void typeInto(QWidget* window, const char* name, const QString& t)
    {
        ValueWindows::typeInto(window, name, t);
    }

    void runDialog(const std::function<void(QWidget*)>& act)
    {
        ValueWindows::runDialog(QStringLiteral("w_valors_ind"), act);
    }

    static bool isOpen(QWidget* dialog)
    {
        return dialog && WindowRegistry::find(QStringLiteral("w_valors_ind")) == dialog;
    }

private slots:
    void initTestCase() { ValueWindows::initOnce(); }

    void init() { Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(10, 30))); }

    void cleanup()
    {
        m_app.tearDown();
        Clock::clearFixed();
    }

    void newValueStoresWhatWasTyped_data()
    {
        QTest::addColumn<int>("indicator");
        QTest::addColumn<int>("vector");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("three columns, the second left empty")
            << 8 << 1 << QStringList{QStringLiteral("4"), QString(), QStringLiteral("7")}
            << QStringLiteral("1|2026-03-14 00:00:00|4.0||7.0||");
        QTest::newRow("five columns with commas, a sign and an exponent")
            << 6 << 3
            << QStringList{QStringLiteral("1,5"), QStringLiteral("-2"), QStringLiteral("0,1"), QStringLiteral("2,5e3"),
                   QStringLiteral("1234567,25")}
            << QStringLiteral("1|2026-03-14 00:00:00|1.5|-2.0|0.1|2500.0|1234567.25");
        QTest::newRow("an empty or blank first value is 0, an empty later one is not written")
            << 8 << 1 << QStringList{QStringLiteral("   "), QString(), QStringLiteral("1.000,5")}
            << QStringLiteral("1|2026-03-14 00:00:00|0.0||1000.5||");
        QTest::newRow("one column") << 1 << 1 << QStringList{QStringLiteral("250000")}
                                    << QStringLiteral("1|2026-03-14 00:00:00|250000.0||||");
    }

    void newValueStoresWhatWasTyped()
    {
        QFETCH(int, indicator);
        QFETCH(int, vector);
        QFETCH(QStringList, typed);
        QFETCH(QString, stored);
        QVERIFY(m_app.openMenu());
        ValueWindows::select(indicator, vector, 0);

        const char* const edits[] = {"sle_2", "sle_3", "sle_4", "sle_5", "sle_6"};
        runDialog([&](QWidget* dialog) {
            QCOMPARE(text(dialog, "em_1"), QStringLiteral("14/03/2026"));
            for (int k = 0; k < 5; ++k) {
                QCOMPARE(text(dialog, edits[k]), QString());
                QCOMPARE(control<QLineEdit>(dialog, edits[k])->isVisible(), k < typed.size());
            }
            for (int k = 0; k < typed.size(); ++k)
                typeInto(dialog, edits[k], typed.at(k));
            click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(m_app.rows(indicator), stored);
        QCOMPARE(m_app.query(QStringLiteral("SELECT count(*) FROM t_valors_indicadors")), QStringLiteral("1"));
        // The detail opens again on the stored rows; the dialog is gone.
        QCOMPARE(
            testsupport::shownWindows(), (QStringList{QStringLiteral("w_detall_indicador"), QStringLiteral("w_menu")}));
        QCOMPARE(gi_row_valors, 0);
    }

    void typedFieldsKeepWhatWasTyped()
    {
        QVERIFY(m_app.openMenu());
        ValueWindows::select(8, 1, 0);
        runDialog([&](QWidget* dialog) {
            typeInto(dialog, "sle_2", QStringLiteral("12ab"));
            typeInto(dialog, "sle_3", QStringLiteral(" 2,50 "));
            typeInto(dialog, "sle_4", QStringLiteral("1.5"));
            // Leaving the last field by the keyboard, too, changes no text.
            QTest::keyClick(control<QLineEdit>(dialog, "sle_4"), Qt::Key_Tab);
            QCOMPARE(text(dialog, "sle_2"), QStringLiteral("12ab"));
            QCOMPARE(text(dialog, "sle_3"), QStringLiteral(" 2,50 "));
            QCOMPARE(text(dialog, "sle_4"), QStringLiteral("1.5"));
            QCOMPARE(MessageBox::shownCount(), 0);
        });
        QCOMPARE(m_app.allRows(), QString());
    }

    void typedNumbersInEachEdition_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("refusal");
        const int notANumber = 133;
        const int outOfRange = 134;
        // Catalan: a decimal comma, points grouping the whole part in threes.
        QTest::newRow("cat, grouped with a decimal part") << 1 << QStringLiteral("1.280.000,5") << 1280000.5 << 0;
        QTest::newRow("cat, grouped whole number") << 1 << QStringLiteral("1.280.000") << 1280000.0 << 0;
        QTest::newRow("cat, sign and exponent") << 1 << QStringLiteral("-2,5e3") << -2500.0 << 0;
        QTest::newRow("cat, a comma is the decimal separator") << 1 << QStringLiteral("2,000") << 2.0 << 0;
        QTest::newRow("cat, a point as the decimal separator") << 1 << QStringLiteral("1.5") << 0.0 << notANumber;
        QTest::newRow("cat, a group of two") << 1 << QStringLiteral("1.28.000") << 0.0 << notANumber;
        QTest::newRow("cat, a first group starting with 0") << 1 << QStringLiteral("0.500") << 0.0 << notANumber;
        QTest::newRow("cat, digits then letters") << 1 << QStringLiteral("12ab") << 0.0 << notANumber;
        QTest::newRow("cat, too large for a double") << 1 << QStringLiteral("1e999") << 0.0 << outOfRange;
        QTest::newRow("cat, too small for a double") << 1 << QStringLiteral("1e-400") << 0.0 << outOfRange;
        // Castilian, Basque and Galician write numbers as the Catalan edition does.
        QTest::newRow("cas, grouped") << 2 << QStringLiteral("12.345,67") << 12345.67 << 0;
        QTest::newRow("cas, English grouping") << 2 << QStringLiteral("1,234.5") << 0.0 << notANumber;
        QTest::newRow("eus, blanks around") << 3 << QStringLiteral(" +3,25 ") << 3.25 << 0;
        QTest::newRow("eus, two separators in a row") << 3 << QStringLiteral("1..000") << 0.0 << notANumber;
        QTest::newRow("gal, grouped with an exponent") << 4 << QStringLiteral("-1.234.567,125e-3") << -1234.567125 << 0;
        QTest::newRow("gal, group after the decimal comma") << 4 << QStringLiteral("1,234.567") << 0.0 << notANumber;
        // English: a decimal point, commas grouping.
        QTest::newRow("eng, grouped with a decimal part") << 5 << QStringLiteral("1,280,000.5") << 1280000.5 << 0;
        QTest::newRow("eng, a comma groups") << 5 << QStringLiteral("2,000") << 2000.0 << 0;
        QTest::newRow("eng, decimal point") << 5 << QStringLiteral("1.5") << 1.5 << 0;
        QTest::newRow("eng, a comma as the decimal separator") << 5 << QStringLiteral("1,5") << 0.0 << notANumber;
        QTest::newRow("eng, a group of four") << 5 << QStringLiteral("1,2345") << 0.0 << notANumber;
        QTest::newRow("eng, Catalan grouping") << 5 << QStringLiteral("1.280.000") << 0.0 << notANumber;
        QTest::newRow("eng, too large for a double") << 5 << QStringLiteral("-2e308") << 0.0 << outOfRange;
    }

    void typedNumbersInEachEdition()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(int, refusal);
        QVERIFY(m_app.openMenu(language));
        ValueWindows::select(1, 1, 0);
        if (refusal != 0)
            MessageBox::setNextAnswer(1);
        runDialog([&](QWidget* dialog) {
            typeInto(dialog, "sle_2", typed);
            click(dialog, "pb_1");
            if (refusal == 0) {
                QVERIFY(!isOpen(dialog));
                return;
            }
            QVERIFY(isOpen(dialog));
            // The message names the field by its caption and shows the text as typed.
            const QString caption = control<StaticText>(dialog, "st_vi2")->text();
            QCOMPARE(caption, QStringLiteral("K1 surplus"));
            QString expected = gs_literal[refusal] + QStringLiteral("\n%1: \"%2\"").arg(caption, typed);
            if (refusal == 133)
                expected += QStringLiteral("\n\n") + gs_literal[135];
            QCOMPARE(MessageBox::lastTitle(), gs_literal[86]);
            QCOMPARE(MessageBox::lastText(), expected);
            QCOMPARE(text(dialog, "sle_2"), typed);
            QCOMPARE(text(dialog, "em_1"), QStringLiteral("14/03/2026"));
            QCOMPARE(dialog->focusWidget(), control<QLineEdit>(dialog, "sle_2"));
            QCOMPARE(m_app.allRows(), QString());
        });
        if (refusal == 0) {
            QCOMPARE(MessageBox::shownCount(), 0);
            QCOMPARE(m_app.query(QStringLiteral("SELECT count(*) FROM t_valors_indicadors")), QStringLiteral("1"));
            bool ok = false;
            const double value
                = m_app.query(QStringLiteral("SELECT camp_1 FROM t_valors_indicadors WHERE id_indicador = 1"))
                      .toDouble(&ok);
            QVERIFY(ok);
            QCOMPARE(value, stored);
        } else {
            QCOMPARE(MessageBox::shownCount(), 1);
            QCOMPARE(m_app.allRows(), QString());
        }
    }

    void refusedValueOfAnEditedRowIsNamedAndNothingIsWritten()
    {
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(7, 8, QStringLiteral("2020-12-31"), QStringLiteral("4, 5, 6, NULL, NULL")));
        const QString before = m_app.allRows();
        ValueWindows::select(8, 1, 1);
        MessageBox::setNextAnswer(1);
        runDialog([&](QWidget* dialog) {
            ValueWindows::typeDate(dialog, QStringLiteral("05112007"));
            typeInto(dialog, "sle_2", QStringLiteral("7"));
            typeInto(dialog, "sle_3", QStringLiteral("1.5"));
            typeInto(dialog, "sle_4", QString());
            click(dialog, "pb_1");
            QVERIFY(isOpen(dialog));
            QVERIFY2(MessageBox::lastText().startsWith(gs_literal[133] + QStringLiteral("\nK8 regional: \"1.5\"")),
                qPrintable(MessageBox::lastText()));
            QCOMPARE(dialog->focusWidget(), control<QLineEdit>(dialog, "sle_3"));
            QCOMPARE(text(dialog, "em_1"), QStringLiteral("05/11/2007"));
            QCOMPARE(text(dialog, "sle_2"), QStringLiteral("7"));
            QCOMPARE(text(dialog, "sle_3"), QStringLiteral("1.5"));
            QCOMPARE(text(dialog, "sle_4"), QString());
            QCOMPARE(m_app.allRows(), before);

            // Mended, the same dialog saves; the emptied third value keeps what was stored.
            typeInto(dialog, "sle_3", QStringLiteral("1.500"));
            click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(m_app.rows(8), QStringLiteral("7|2007-11-05 00:00:00|7.0|1500.0|6.0||"));
    }

    void saveWithNoIndicatorReadTellsTheUser()
    {
        QVERIFY(m_app.openMenu());
        ValueWindows::select(999, 1, 0);
        MessageBox::setNextAnswer(1);
        runDialog([&](QWidget* dialog) {
            click(dialog, "pb_1");
            QVERIFY(isOpen(dialog));
            QCOMPARE(MessageBox::lastText(), gs_literal[136]);
        });
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(m_app.allRows(), QString());
    }

    void newKeysAreOneAboveTheLargest_data()
    {
        QTest::addColumn<QString>("largest");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty table") << QString() << QStringLiteral("1");
        QTest::newRow("41, of another indicator") << QStringLiteral("41") << QStringLiteral("42");
        QTest::newRow("the last 16-bit key") << QStringLiteral("32767") << QStringLiteral("32768");
        QTest::newRow("above 16 bits") << QStringLiteral("65536") << QStringLiteral("65537");
        QTest::newRow("the last but one 32-bit key") << QStringLiteral("2147483646") << QStringLiteral("2147483647");
    }

    void newKeysAreOneAboveTheLargest()
    {
        QFETCH(QString, largest);
        QFETCH(QString, expected);
        QVERIFY(m_app.openMenu());
        if (!largest.isEmpty()) {
            QVERIFY(m_app.insertRow(3, 1, QStringLiteral("2020-01-01"), QStringLiteral("1, NULL, NULL, NULL, NULL")));
            QVERIFY(m_app.insertRow(largest.toInt(), 6, QStringLiteral("2019-01-01"), QStringLiteral("1, 2, 3, 4, 5")));
        }
        ValueWindows::select(8, 1, 0);
        runDialog([&](QWidget* dialog) {
            typeInto(dialog, "sle_2", QStringLiteral("9"));
            click(dialog, "pb_1");
        });
        QCOMPARE(
            m_app.query(QStringLiteral("SELECT id_valors FROM t_valors_indicadors WHERE id_indicador = 8")), expected);
    }

    void noKeyIsLeftAfterTheLast32BitKey()
    {
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(2147483647, 6, QStringLiteral("2019-01-01"), QStringLiteral("1, 2, 3, 4, 5")));
        ValueWindows::select(8, 1, 0);
        MessageBox::setNextAnswer(1);
        runDialog([&](QWidget* dialog) {
            typeInto(dialog, "sle_2", QStringLiteral("9"));
            click(dialog, "pb_1");
            QVERIFY(isOpen(dialog));
            QCOMPARE(MessageBox::lastText(), gs_literal[107]);
            QCOMPARE(text(dialog, "sle_2"), QStringLiteral("9"));
            QCOMPARE(m_app.query(QStringLiteral("SELECT count(*) FROM t_valors_indicadors")), QStringLiteral("1"));
        });
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(m_app.query(QStringLiteral("SELECT count(*) FROM t_valors_indicadors")), QStringLiteral("1"));
    }

    void storedRowIsShownAndAnUnchangedSaveKeepsItsValues_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("comma edition") << 1
                                       << QStringList{QStringLiteral("0,1"), QStringLiteral("1234567,89"),
                                              QStringLiteral("0,0000001"), QStringLiteral("1000000")};
        QTest::newRow("English edition") << 5
                                         << QStringList{QStringLiteral("0.1"), QStringLiteral("1234567.89"),
                                                QStringLiteral("0.0000001"), QStringLiteral("1000000")};
    }

    void storedRowIsShownAndAnUnchangedSaveKeepsItsValues()
    {
        QFETCH(int, language);
        QFETCH(QStringList, shown);
        QVERIFY(m_app.openMenu(language));
        // Three stored rows of K8, out of key order by date; the second in date order is key 7. Its
        // last value has 17 digits, more than the SQLite driver reads back, and stays as stored.
        QVERIFY(m_app.insertRow(5, 8, QStringLiteral("2021-06-30"), QStringLiteral("1, 2, 3, NULL, NULL")));
        QVERIFY(m_app.insertRow(
            7, 8, QStringLiteral("2020-12-31"), QStringLiteral("0.1, 1234567.89, 0.0000001, 1000000, 0.1 + 0.2")));
        QVERIFY(m_app.insertRow(9, 8, QStringLiteral("2019-01-15"), QStringLiteral("4, NULL, NULL, NULL, NULL")));
        const QString before = m_app.query(
            QStringLiteral("SELECT id_valors, data, printf('%!.17g|%!.17g|%!.17g|%!.17g|%!.17g', "
                           "camp_1, camp_2, camp_3, camp_4, camp_5) FROM t_valors_indicadors ORDER BY id_valors"));
        ValueWindows::select(8, 1, 2);
        runDialog([&](QWidget* dialog) {
            QCOMPARE(text(dialog, "em_1"), QStringLiteral("31/12/2020"));
            const char* const edits[] = {"sle_2", "sle_3", "sle_4", "sle_5", "sle_6"};
            for (int k = 0; k < 4; ++k)
                QCOMPARE(text(dialog, edits[k]), shown.at(k));
            // Three columns: the last two hold their values but stay hidden.
            QVERIFY(control<QLineEdit>(dialog, "sle_4")->isVisible());
            QVERIFY(!control<QLineEdit>(dialog, "sle_5")->isVisible());
            QVERIFY(!control<StaticText>(dialog, "st_vi5")->isVisible());
            QCOMPARE(control<StaticText>(dialog, "st_vi5")->text(), QString());
            QCOMPARE(control<StaticText>(dialog, "st_vi4")->text(), QStringLiteral("K8 other"));
            // A screen reader names each field by the label beside it.
            const std::pair<const char*, const char*> labelled[] = {{"mle_11", "st_vi8"}, {"mle_1", "st_vi9"},
                {"em_1", "st_vi1"}, {"sle_2", "st_vi2"}, {"sle_3", "st_vi3"}, {"sle_4", "st_vi4"}};
            for (const auto& [field, label] : labelled) {
                const QString shownLabel = control<StaticText>(dialog, label)->text();
                QVERIFY2(!shownLabel.isEmpty(), label);
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control<QWidget>(dialog, field));
                QVERIFY2(iface, field);
                QCOMPARE(iface->text(QAccessible::Name), shownLabel);
            }
            click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(m_app.query(QStringLiteral(
                     "SELECT id_valors, data, printf('%!.17g|%!.17g|%!.17g|%!.17g|%!.17g', "
                     "camp_1, camp_2, camp_3, camp_4, camp_5) FROM t_valors_indicadors ORDER BY id_valors")),
            before);
    }

    // A stored value of 17 digits shows in 15 ("0,3"); a save of another field, or of the field
    // typed back to the text it showed, leaves it with all its digits.
    void anUntouchedValueKeepsAllItsDigits_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("typed"); // field=text, in order
        QTest::addColumn<QString>("stored");
        QTest::newRow("comma edition, the next value changed")
            << 1 << QStringLiteral("0,3") << QStringList{QStringLiteral("sle_3=5")}
            << QStringLiteral("2020-12-31 00:00:00|0.30000000000000004|5.0|3.0");
        QTest::newRow("English edition, the last value changed")
            << 5 << QStringLiteral("0.3") << QStringList{QStringLiteral("sle_4=7.25")}
            << QStringLiteral("2020-12-31 00:00:00|0.30000000000000004|2.0|7.25");
        QTest::newRow("typed back to what it showed, beside a change")
            << 1 << QStringLiteral("0,3") << QStringList{QStringLiteral("sle_2=0,3"), QStringLiteral("sle_3=5")}
            << QStringLiteral("2020-12-31 00:00:00|0.30000000000000004|5.0|3.0");
        QTest::newRow("the date changed") << 1 << QStringLiteral("0,3") << QStringList{QStringLiteral("em_1=05112007")}
                                          << QStringLiteral("2007-11-05 00:00:00|0.30000000000000004|2.0|3.0");
    }

    void anUntouchedValueKeepsAllItsDigits()
    {
        QFETCH(int, language);
        QFETCH(QString, shown);
        QFETCH(QStringList, typed);
        QFETCH(QString, stored);
        QVERIFY(m_app.openMenu(language));
        QVERIFY(m_app.insertRow(
            7, 8, QStringLiteral("2020-12-31"), QStringLiteral("0.30000000000000004, 2, 3, NULL, NULL")));
        ValueWindows::select(8, 1, 1);
        runDialog([&](QWidget* dialog) {
            QCOMPARE(text(dialog, "sle_2"), shown);
            for (const QString& edit : typed) {
                const QString field = edit.section(QLatin1Char('='), 0, 0);
                const QString typedText = edit.section(QLatin1Char('='), 1);
                if (field == QLatin1String("em_1"))
                    ValueWindows::typeDate(dialog, typedText);
                else
                    typeInto(dialog, qPrintable(field), typedText);
            }
            click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(m_app.query(QStringLiteral("SELECT data, printf('%!.17g|%!.17g|%!.17g', camp_1, camp_2, camp_3) "
                                            "FROM t_valors_indicadors WHERE id_valors = 7")),
            stored);
    }

    void editedRowTakesTheNewDateAndValues()
    {
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(5, 8, QStringLiteral("2021-06-30"), QStringLiteral("1, 2, 3, NULL, NULL")));
        QVERIFY(m_app.insertRow(7, 8, QStringLiteral("2020-12-31"), QStringLiteral("4, 5, 6, 8, 9")));
        ValueWindows::select(8, 1, 1);
        runDialog([&](QWidget* dialog) {
            ValueWindows::typeDate(dialog, QStringLiteral("05112007"));
            typeInto(dialog, "sle_2", QString());
            typeInto(dialog, "sle_3", QString());
            typeInto(dialog, "sle_4", QStringLiteral("6,5"));
            click(dialog, "pb_1");
        });
        // An emptied first value is 0; an emptied later one keeps what was stored.
        QCOMPARE(m_app.rows(8),
            QStringLiteral("5|2021-06-30 00:00:00|1.0|2.0|3.0||\n"
                           "7|2007-11-05 00:00:00|0.0|5.0|6.5|8.0|9.0"));
    }

    void impossibleDatesAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("thirty-first of February") << QStringLiteral("31022024");
        QTest::newRow("month and year only") << QStringLiteral("12/2024");
        QTest::newRow("day only") << QStringLiteral("12");
    }

    void impossibleDatesAreRefused()
    {
        QFETCH(QString, typed);
        QVERIFY(m_app.openMenu());
        ValueWindows::select(8, 1, 0);
        MessageBox::setNextAnswer(1);
        runDialog([&](QWidget* dialog) {
            ValueWindows::typeDate(dialog, typed);
            typeInto(dialog, "sle_2", QStringLiteral("3"));
            const QString shownDate = text(dialog, "em_1");
            click(dialog, "pb_1");
            QVERIFY(isOpen(dialog));
            QCOMPARE(MessageBox::lastText(), gs_literal[105]);
            QCOMPARE(text(dialog, "em_1"), shownDate);
            QCOMPARE(text(dialog, "sle_2"), QStringLiteral("3"));
            QCOMPARE(m_app.allRows(), QString());

            // Once the date is a real one, the same dialog saves.
            ValueWindows::typeDate(dialog, QStringLiteral("29022024"));
            click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(m_app.rows(8), QStringLiteral("1|2024-02-29 00:00:00|3.0||||"));
    }

    void formatSixRefusesAZeroFirstValueAndKeepsTheDialog()
    {
        QVERIFY(m_app.openMenu());
        ValueWindows::select(3, 1, 0);
        MessageBox::setNextAnswer(1);
        runDialog([&](QWidget* dialog) {
            typeInto(dialog, "sle_2", QStringLiteral("0"));
            typeInto(dialog, "sle_3", QStringLiteral("40"));
            click(dialog, "pb_1");
            QVERIFY(isOpen(dialog));
            QCOMPARE(MessageBox::lastTitle(), gs_literal[80]);
            QCOMPARE(MessageBox::lastText(), gs_literal[81]);
            QCOMPARE(text(dialog, "sle_3"), QStringLiteral("40"));
            QCOMPARE(m_app.allRows(), QString());

            typeInto(dialog, "sle_2", QStringLiteral("0,5"));
            click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(m_app.rows(3), QStringLiteral("1|2026-03-14 00:00:00|0.5|40.0|||"));
    }

    void trafficLightStoresTheChosenColour_data()
    {
        QTest::addColumn<int>("indicator");
        QTest::addColumn<int>("vector");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("lamp");
        QTest::addColumn<QString>("code");
        QTest::newRow("amber, vector 1") << 2 << 1 << QStringLiteral("rb_sema2")
                                         << QStringLiteral("semaforambar_ca.jpg") << QStringLiteral("1.0");
        QTest::newRow("red, vector 3") << 7 << 3 << QStringLiteral("rb_sema3") << QStringLiteral("semaforvermell_v.jpg")
                                       << QStringLiteral("0.0");
        QTest::newRow("green, vector 2") << 7 << 2 << QStringLiteral("rb_sema1") << QStringLiteral("semaforverd_ve.jpg")
                                         << QStringLiteral("2.0");
    }

    void trafficLightStoresTheChosenColour()
    {
        QFETCH(int, indicator);
        QFETCH(int, vector);
        QFETCH(QString, button);
        QFETCH(QString, lamp);
        QFETCH(QString, code);
        QVERIFY(m_app.openMenu());
        ValueWindows::select(indicator, vector, 0);
        MessageBox::setNextAnswer(1);
        const char* const off[] = {"", "semaforapagat_ca.jpg", "semaforapagat_ve.jpg", "semaforapagat_v.jpg"};
        runDialog([&](QWidget* dialog) {
            for (const char* name : {"sle_2", "sle_3", "sle_4", "sle_5", "sle_6"})
                QVERIFY(!control<QLineEdit>(dialog, name)->isVisible());
            QVERIFY(control<GroupBox>(dialog, "gb_1")->isVisible());
            QCOMPARE(m_app.paintedLamp(control<Picture>(dialog, "p_1")), QLatin1String(off[vector]));

            // No colour chosen: nothing is stored, and the dialog stays.
            click(dialog, "pb_1");
            QVERIFY(isOpen(dialog));
            QCOMPARE(MessageBox::lastText(), gs_literal[106]);
            QCOMPARE(m_app.allRows(), QString());

            click(dialog, "rb_sema1");
            click(dialog, qPrintable(button));
            int checked = 0;
            for (const char* name : {"rb_sema1", "rb_sema2", "rb_sema3"})
                checked += control<RadioButton>(dialog, name)->isChecked() ? 1 : 0;
            QCOMPARE(checked, 1);
            QVERIFY(control<RadioButton>(dialog, qPrintable(button))->isChecked());
            QCOMPARE(m_app.paintedLamp(control<Picture>(dialog, "p_1")), lamp);
            click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(m_app.rows(indicator), QStringLiteral("1|2026-03-14 00:00:00|%1||||").arg(code));
    }

    void storedTrafficLightShowsItsState_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("lamp");
        QTest::newRow("green") << QStringLiteral("2") << QStringLiteral("rb_sema1")
                               << QStringLiteral("semaforverd_v.jpg");
        QTest::newRow("red") << QStringLiteral("0") << QStringLiteral("rb_sema3")
                             << QStringLiteral("semaforvermell_v.jpg");
        QTest::newRow("a code of no state")
            << QStringLiteral("0.5") << QString() << QStringLiteral("semaforapagat_v.jpg");
    }

    void storedTrafficLightShowsItsState()
    {
        QFETCH(QString, stored);
        QFETCH(QString, checked);
        QFETCH(QString, lamp);
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(
            40000, 7, QStringLiteral("2022-05-01"), stored + QStringLiteral(", NULL, NULL, NULL, NULL")));
        ValueWindows::select(7, 3, 1);
        runDialog([&](QWidget* dialog) {
            for (const char* name : {"rb_sema1", "rb_sema2", "rb_sema3"})
                QCOMPARE(control<RadioButton>(dialog, name)->isChecked(), checked == QLatin1String(name));
            QCOMPARE(m_app.paintedLamp(control<Picture>(dialog, "p_1")), lamp);
            QCOMPARE(text(dialog, "em_1"), QStringLiteral("01/05/2022"));
            // A key above 16 bits is found again and written in place.
            click(dialog, "rb_sema2");
            click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(m_app.rows(7), QStringLiteral("40000|2022-05-01 00:00:00|1.0||||"));
    }

    void refusedSavesRollBackAndKeepTheDialog_data()
    {
        QTest::addColumn<qint32>("row");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("new value, insert refused") << 0 << QStringLiteral("INSERT");
        QTest::newRow("stored value, update refused") << 1 << QStringLiteral("UPDATE");
    }

    void refusedSavesRollBackAndKeepTheDialog()
    {
        QFETCH(qint32, row);
        QFETCH(QString, trigger);
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(33000, 8, QStringLiteral("2021-06-30"), QStringLiteral("1, 2, 3, NULL, NULL")));
        QVERIFY(m_app.execute(TempDatabase::refuseUpdatesSql(QStringLiteral("refuse"),
            QStringLiteral("t_valors_indicadors"), QStringLiteral("values are locked"), {}, trigger)));
        const QString before = m_app.allRows();
        ValueWindows::select(8, 1, row);
        MessageBox::setNextAnswer(1);
        runDialog([&](QWidget* dialog) {
            typeInto(dialog, "sle_2", QStringLiteral("77"));
            typeInto(dialog, "sle_4", QStringLiteral("8,25"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("values are locked")));
            click(dialog, "pb_1");
            QVERIFY(isOpen(dialog));
            QCOMPARE(MessageBox::lastTitle(), gs_literal[86]);
            QVERIFY(MessageBox::lastText().startsWith(gs_literal[87]));
            QVERIFY2(MessageBox::lastText().contains(QLatin1String("values are locked")),
                qPrintable(MessageBox::lastText()));
            QCOMPARE(text(dialog, "sle_2"), QStringLiteral("77"));
            QCOMPARE(text(dialog, "sle_4"), QStringLiteral("8,25"));
            QCOMPARE(m_app.allRows(), before);

            // Once the database takes it, the same dialog saves what it kept.
            QVERIFY(m_app.execute(
                TempDatabase::dropRefusalSql(QStringLiteral("refuse"), QStringLiteral("t_valors_indicadors"))));
            click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(m_app.query(QStringLiteral("SELECT camp_1, camp_3 FROM t_valors_indicadors WHERE id_valors = %1")
                                 .arg(row == 0 ? 33001 : 33000)),
            QStringLiteral("77.0|8.25"));
    }

    void rowChangedMeanwhileIsNotWritten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("button");
        QTest::newRow("save: the row is gone")
            << QStringLiteral("DELETE FROM t_valors_indicadors WHERE id_valors = 12;") << QStringLiteral("pb_1");
        QTest::newRow("save: another row now stands at the position")
            << QStringLiteral("UPDATE t_valors_indicadors SET data = '2000-01-01 00:00:00' WHERE id_valors = 14;")
            << QStringLiteral("pb_1");
        QTest::newRow("save: its value was changed by another copy")
            << QStringLiteral("UPDATE t_valors_indicadors SET camp_2 = 99 WHERE id_valors = 12;")
            << QStringLiteral("pb_1");
        QTest::newRow("delete: the row is gone")
            << QStringLiteral("DELETE FROM t_valors_indicadors WHERE id_valors = 12;") << QStringLiteral("pb_3");
        QTest::newRow("delete: another row now stands at the position")
            << QStringLiteral("UPDATE t_valors_indicadors SET data = '2000-01-01 00:00:00' WHERE id_valors = 14;")
            << QStringLiteral("pb_3");
    }

    void rowChangedMeanwhileIsNotWritten()
    {
        QFETCH(QString, change);
        QFETCH(QString, button);
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(12, 8, QStringLiteral("2020-01-01"), QStringLiteral("1, 2, 3, NULL, NULL")));
        QVERIFY(m_app.insertRow(14, 8, QStringLiteral("2021-01-01"), QStringLiteral("4, 5, 6, NULL, NULL")));
        ValueWindows::select(8, 1, 1);
        MessageBox::setNextAnswer(1);
        QString after;
        runDialog([&](QWidget* dialog) {
            typeInto(dialog, "sle_2", QStringLiteral("50"));
            QVERIFY(m_app.execute(change));
            after = m_app.allRows();
            click(dialog, qPrintable(button));
            QVERIFY(isOpen(dialog));
            QCOMPARE(MessageBox::lastText(), gs_literal[88]);
            QCOMPARE(text(dialog, "sle_2"), QStringLiteral("50"));
        });
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(m_app.allRows(), after);
    }

    void twoSavesOfOneRowNeverMix_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<bool>("betweenCheckAndWrite");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("refused");
        const QString plain = QStringLiteral("1, 2, 3, NULL, NULL");
        const QString camp1 = QStringLiteral("UPDATE t_valors_indicadors SET camp_1 = 111 WHERE id_valors = 12;");
        const QString camp2 = QStringLiteral("UPDATE t_valors_indicadors SET camp_2 = 99 WHERE id_valors = 12;");
        QTest::newRow("their first value before my second: refused") << plain << camp1 << false << 2 << "222"
                                                                     << "2" << true;
        QTest::newRow("their first value between the check and my second: refused")
            << plain << camp1 << true << 2 << "222"
            << "2" << true;
        QTest::newRow("their second value between the check and mine: refused") << plain << camp2 << true << 2 << "222"
                                                                                << "2" << true;
        QTest::newRow("their third value made NULL between the check and my first: refused")
            << plain << "UPDATE t_valors_indicadors SET camp_3 = NULL WHERE id_valors = 12;" << true << 1 << "5"
            << "2" << true;
        QTest::newRow("the row deleted between the check and the write: refused")
            << plain << "DELETE FROM t_valors_indicadors WHERE id_valors = 12;" << true << 2 << "222"
            << "2" << true;
        QTest::newRow("another row changed between the check and the write: stored")
            << plain << "UPDATE t_valors_indicadors SET camp_1 = 5 WHERE id_valors = 14;" << true << 2 << "222"
            << "2" << false;
        QTest::newRow("doubles with binary tails match themselves: stored")
            << "0.1 + 0.2, 1.0 / 3.0, 123456789.123456789, NULL, NULL" << QString() << false << 1 << "4" << QString()
            << false;
        const bool sqlite = TempDatabase::engine() == TempDatabase::Engine::Sqlite;
        const QString inf = QStringLiteral("1, %1, 3, NULL, NULL").arg(sqlite ? "1e999" : "'Infinity'");
        QTest::newRow("Inf shown empty and left as it is: stored") << inf << QString() << false << 1 << "5"
                                                                   << "" << false;
        QTest::newRow("Inf replaced by what I type: stored") << inf << QString() << false << 2 << "7"
                                                             << "" << false;
        QTest::newRow("Inf made a number between the check and my first: refused") << inf << camp2 << true << 1 << "5"
                                                                                   << "" << true;
        if (sqlite) {
            const QString text = QStringLiteral("1, 'n/a', 3, NULL, NULL");
            QTest::newRow("a text shown empty and left as it is: stored") << text << QString() << false << 1 << "5"
                                                                          << "" << false;
            QTest::newRow("a text replaced by what I type: stored") << text << QString() << false << 2 << "7"
                                                                    << "" << false;
        }
    }

    void twoSavesOfOneRowNeverMix()
    {
        QFETCH(QString, values);
        QFETCH(QString, theirs);
        QFETCH(bool, betweenCheckAndWrite);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(12, 8, QStringLiteral("2020-01-01"), values));
        QVERIFY(m_app.insertRow(14, 1, QStringLiteral("2021-01-01"), QStringLiteral("4, NULL, NULL, NULL, NULL")));
        // Every column but the one typed into, as stored before the save.
        QStringList others{QStringLiteral("id_valors"), QStringLiteral("id_indicador"), QStringLiteral("data")};
        for (int k = 1; k <= 5; ++k) {
            if (k != field)
                others << QStringLiteral("camp_%1").arg(k);
        }
        const QString othersSql = QStringLiteral("SELECT %1 FROM t_valors_indicadors WHERE id_valors = 12")
                                      .arg(others.join(QLatin1String(", ")));
        const QString othersBefore = m_app.query(othersSql);
        ValueWindows::select(8, 1, 1);
        MessageBox::setNextAnswer(1);
        QString after;
        runDialog([&](QWidget* dialog) {
            if (!shown.isNull())
                QCOMPARE(text(dialog, "sle_3"), shown);
            typeInto(dialog, qPrintable(QStringLiteral("sle_%1").arg(field + 1)), typed);
            const auto write = [&] {
                QString error;
                QVERIFY2(m_app.fixture->database().execute(theirs, &error, m_app.fixture->dsn()), qPrintable(error));
                after = m_app.allRows();
            };
            if (betweenCheckAndWrite)
                testsupport::betweenCheckAndWrite(control<DataWindowControl>(dialog, "dw_1")->store(), write);
            else if (!theirs.isEmpty())
                write();
            click(dialog, "pb_1");
            QCOMPARE(isOpen(dialog), refused);
        });
        QCOMPARE(MessageBox::shownCount(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(MessageBox::lastText(), gs_literal[88]);
            QCOMPARE(m_app.allRows(), after);
            return;
        }
        QCOMPARE(m_app.query(othersSql), othersBefore);
        QCOMPARE(
            m_app.query(QStringLiteral("SELECT count(*) FROM t_valors_indicadors WHERE id_valors = 12 AND camp_%1 = %2")
                            .arg(field)
                            .arg(typed)),
            QStringLiteral("1"));
    }

    void deleteRemovesTheRowAtThePosition()
    {
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(3, 8, QStringLiteral("2022-01-01"), QStringLiteral("3, NULL, NULL, NULL, NULL")));
        QVERIFY(m_app.insertRow(1, 8, QStringLiteral("2020-01-01"), QStringLiteral("1, NULL, NULL, NULL, NULL")));
        // Two rows of one date come in key order.
        QVERIFY(m_app.insertRow(50000, 8, QStringLiteral("2021-01-01"), QStringLiteral("5, NULL, NULL, NULL, NULL")));
        QVERIFY(m_app.insertRow(2, 8, QStringLiteral("2021-01-01"), QStringLiteral("2, NULL, NULL, NULL, NULL")));
        QVERIFY(m_app.insertRow(4, 1, QStringLiteral("2021-01-01"), QStringLiteral("9, NULL, NULL, NULL, NULL")));
        ValueWindows::select(8, 1, 3);
        runDialog([&](QWidget* dialog) {
            QCOMPARE(text(dialog, "sle_2"), QStringLiteral("5"));
            click(dialog, "pb_3");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(m_app.query(QStringLiteral("SELECT id_valors FROM t_valors_indicadors ORDER BY id_valors")),
            QStringLiteral("1\n2\n3\n4"));
        QCOMPARE(
            testsupport::shownWindows(), (QStringList{QStringLiteral("w_detall_indicador"), QStringLiteral("w_menu")}));
    }

    void refusedDeleteKeepsTheRowAndTheDialog()
    {
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(6, 8, QStringLiteral("2022-01-01"), QStringLiteral("3, NULL, NULL, NULL, NULL")));
        QVERIFY(m_app.execute(TempDatabase::refuseUpdatesSql(QStringLiteral("refuse"),
            QStringLiteral("t_valors_indicadors"), QStringLiteral("keep this value"), {}, QStringLiteral("DELETE"))));
        ValueWindows::select(8, 1, 1);
        MessageBox::setNextAnswer(1);
        runDialog([&](QWidget* dialog) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("keep this value")));
            click(dialog, "pb_3");
            QVERIFY(isOpen(dialog));
            QVERIFY(MessageBox::lastText().contains(QLatin1String("keep this value")));
            QCOMPARE(m_app.rows(8), QStringLiteral("6|2022-01-01 00:00:00|3.0||||"));
        });
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(m_app.rows(8), QStringLiteral("6|2022-01-01 00:00:00|3.0||||"));
    }

    void deleteOfANewValueWritesNothing()
    {
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(6, 8, QStringLiteral("2022-01-01"), QStringLiteral("3, NULL, NULL, NULL, NULL")));
        ValueWindows::select(8, 1, 0);
        runDialog([&](QWidget* dialog) {
            typeInto(dialog, "sle_2", QStringLiteral("5"));
            click(dialog, "pb_3");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(m_app.allRows(), QStringLiteral("6|8|2022-01-01 00:00:00|3.0||||"));
        QCOMPARE(
            testsupport::shownWindows(), (QStringList{QStringLiteral("w_detall_indicador"), QStringLiteral("w_menu")}));
    }

    void enterEndsTheEditAndPressesNothing()
    {
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(6, 8, QStringLiteral("2022-01-01"), QStringLiteral("3, NULL, NULL, NULL, NULL")));
        ValueWindows::select(8, 1, 1);
        runDialog([&](QWidget* dialog) {
            typeInto(dialog, "sle_2", QStringLiteral("4x"));
            QTest::keyClick(control<QLineEdit>(dialog, "sle_2"), Qt::Key_Return);
            // Enter ends the edit, keeps its text (no number, but as typed) and closes nothing.
            QCOMPARE(text(dialog, "sle_2"), QStringLiteral("4x"));
            QTest::keyClick(control<QLineEdit>(dialog, "em_1"), Qt::Key_Enter);
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(isOpen(dialog));
            QCOMPARE(m_app.allRows(), QStringLiteral("6|8|2022-01-01 00:00:00|3.0||||"));
        });
        QCOMPARE(m_app.allRows(), QStringLiteral("6|8|2022-01-01 00:00:00|3.0||||"));
        QCOMPARE(testsupport::shownWindows(), QStringList{QStringLiteral("w_menu")});
    }

    void saveRightAfterTypingTakesTheNewNumber()
    {
        QVERIFY(m_app.openMenu());
        ValueWindows::select(1, 1, 0);
        runDialog([&](QWidget* dialog) {
            auto* edit = control<QLineEdit>(dialog, "sle_2");
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            QTest::keyClicks(edit, QStringLiteral("31,5"));
            // A press of the button that moves no focus (as assistive technology does).
            control<PictureButton>(dialog, "pb_1")->click();
        });
        QCOMPARE(m_app.rows(1), QStringLiteral("1|2026-03-14 00:00:00|31.5||||"));
    }

    void aNewValueNeverStartsFromAnEarlierDialog()
    {
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(6, 8, QStringLiteral("2022-01-01"), QStringLiteral("3, 4, 5, NULL, NULL")));
        ValueWindows::select(8, 1, 1);
        runDialog([&](QWidget* dialog) {
            typeInto(dialog, "sle_2", QStringLiteral("11"));
            click(dialog, "pb_2");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(m_app.allRows(), QStringLiteral("6|8|2022-01-01 00:00:00|3.0|4.0|5.0||"));

        gi_row_valors = 0;
        runDialog([&](QWidget* dialog) {
            for (const char* name : {"sle_2", "sle_3", "sle_4"})
                QCOMPARE(text(dialog, name), QString());
            QCOMPARE(text(dialog, "em_1"), QStringLiteral("14/03/2026"));
            click(dialog, "pb_1");
        });
        QCOMPARE(m_app.rows(8),
            QStringLiteral("6|2022-01-01 00:00:00|3.0|4.0|5.0||\n"
                           "7|2026-03-14 00:00:00|0.0||||"));
    }

    void cancelAndCloseBoxWriteNothing()
    {
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(6, 8, QStringLiteral("2022-01-01"), QStringLiteral("3, 4, 5, NULL, NULL")));
        QPointer<QWidget> detail = WindowRegistry::open(QStringLiteral("w_detall_indicador"), m_app.menu);
        ValueWindows::select(8, 1, 1);
        for (bool closeBox : {false, true}) {
            runDialog([&](QWidget* dialog) {
                typeInto(dialog, "sle_2", QStringLiteral("99"));
                ValueWindows::typeDate(dialog, QStringLiteral("01012001"));
                // Cancel leaves without asking; the close box asks, and "discard" leaves.
                MessageBox::resetRecorded();
                if (closeBox) {
                    MessageBox::setNextAnswer(2);
                    dialog->close();
                } else {
                    click(dialog, "pb_2");
                }
                QCOMPARE(MessageBox::shownCount(), closeBox ? 1 : 0);
                QVERIFY(!isOpen(dialog));
            });
            QCOMPARE(m_app.allRows(), QStringLiteral("6|8|2022-01-01 00:00:00|3.0|4.0|5.0||"));
            QCOMPARE(gi_row_valors, 1);
            // The detail beneath stays as it was, the same window.
            QCOMPARE(WindowRegistry::find(QStringLiteral("w_detall_indicador")), detail.data());
        }
    }

    void eachWayOutAsksAboutAnyChange_data()
    {
        QTest::addColumn<int>("indicator"); // 8: three value columns; 7: the traffic light
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer"); // to the leave question: 1 save, 2 discard, 3 stay
        QTest::addColumn<bool>("refused"); // the database refuses the save
        QTest::addColumn<bool>("otherCopySaved"); // another copy saved the row after the change
        for (const QString& way : {QStringLiteral("close box"), QStringLiteral("exit")}) {
            for (const auto& [indicator, change] : {std::pair{8, QStringLiteral("a value typed")},
                     std::pair{7, QStringLiteral("only the light chosen")}}) {
                const QString name = way + QStringLiteral(", ") + change + QStringLiteral(", ");
                QTest::newRow(qPrintable(name + QStringLiteral("save"))) << indicator << way << 1 << false << false;
                QTest::newRow(qPrintable(name + QStringLiteral("discard"))) << indicator << way << 2 << false << false;
                QTest::newRow(qPrintable(name + QStringLiteral("stay"))) << indicator << way << 3 << false << false;
                QTest::newRow(qPrintable(name + QStringLiteral("save refused")))
                    << indicator << way << 1 << true << false;
                QTest::newRow(qPrintable(name + QStringLiteral("save over another copy's save")))
                    << indicator << way << 1 << false << true;
            }
        }
    }

    // A stored value with one change, left by a way that stores nothing by itself: it asks, and
    // each answer does what it says; a save the database refuses keeps the dialog and the change,
    // and so does a save over another copy's save of the row, which leaves that copy's value stored.
    void eachWayOutAsksAboutAnyChange()
    {
        QFETCH(int, indicator);
        QFETCH(QString, way);
        QFETCH(int, answer);
        QFETCH(bool, refused);
        QFETCH(bool, otherCopySaved);
        const bool light = indicator == 7;
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.insertRow(40000, indicator, QStringLiteral("2022-05-01"),
            light ? QStringLiteral("2, NULL, NULL, NULL, NULL") : QStringLiteral("3, 4, 5, NULL, NULL")));
        if (refused)
            QVERIFY(m_app.execute(TempDatabase::refuseUpdatesSql(
                QStringLiteral("refuse"), QStringLiteral("t_valors_indicadors"), QStringLiteral("values are locked"))));
        const QString before = m_app.allRows();
        ValueWindows::select(indicator, light ? 3 : 1, 1);
        bool stays = false;
        runDialog([&](QWidget* dialog) {
            if (light)
                click(dialog, "rb_sema2");
            else
                typeInto(dialog, "sle_2", QStringLiteral("99"));
            if (otherCopySaved)
                QVERIFY(
                    m_app.execute(QStringLiteral("UPDATE t_valors_indicadors SET camp_1 = %1 WHERE id_valors = 40000;")
                                      .arg(light ? 3 : 77)));
            testsupport::queueLeaveAnswers(answer, refused, otherCopySaved, QStringLiteral("values are locked"));
            if (way == QLatin1String("exit"))
                click(dialog, "pb_sortir");
            else
                dialog->close();
            stays = isOpen(dialog);
            if (stays && light)
                QVERIFY(control<RadioButton>(dialog, "rb_sema2")->isChecked());
            else if (stays)
                QCOMPARE(text(dialog, "sle_2"), QStringLiteral("99"));
        });
        QCOMPARE(MessageBox::shownCount(), refused || otherCopySaved ? 2 : 1);
        QCOMPARE(MessageBox::lastTitle(), refused || otherCopySaved ? gs_literal[86] : gs_literal[138]);
        if (otherCopySaved)
            QCOMPARE(MessageBox::lastText(), gs_literal[88]);
        QCOMPARE(stays, answer == 3 || refused || otherCopySaved);
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_menu")), stays || way != QLatin1String("exit"));
        if (otherCopySaved)
            QCOMPARE(m_app.rows(indicator),
                light ? QStringLiteral("40000|2022-05-01 00:00:00|3.0||||")
                      : QStringLiteral("40000|2022-05-01 00:00:00|77.0|4.0|5.0||"));
        else if (answer == 1 && !refused)
            QCOMPARE(m_app.rows(indicator),
                light ? QStringLiteral("40000|2022-05-01 00:00:00|1.0||||")
                      : QStringLiteral("40000|2022-05-01 00:00:00|99.0|4.0|5.0||"));
        else
            QCOMPARE(m_app.allRows(), before);
    }

    void dialogIsPaintedInTheVectorColour_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("colour");
        QTest::newRow("vector 1") << 1 << 11;
        QTest::newRow("vector 2") << 2 << 8;
        QTest::newRow("vector 3") << 3 << 4;
        QTest::newRow("no vector yet: white") << 0 << 0;
    }

    void dialogIsPaintedInTheVectorColour()
    {
        QFETCH(int, vector);
        QFETCH(int, colour);
        QVERIFY(m_app.openMenu());
        ValueWindows::select(8, vector, 0);
        runDialog([&](QWidget* dialog) {
            const QColor expected = colour == 0 ? QColor(Qt::white) : ValueWindows::paletteColour(colour);
            QCOMPARE(ValueWindows::paintedAt(dialog, QPoint(4, dialog->height() - 4)), expected);
            auto* label = control<StaticText>(dialog, "st_vi2");
            QCOMPARE(ValueWindows::paintedAt(label, QPoint(label->width() - 2, label->height() - 2)), expected);
            QCOMPARE(dialog->windowTitle(), gs_literal[38]);
            QCOMPARE(control<StaticText>(dialog, "st_vi2")->text(), QStringLiteral("K8 local"));
            QCOMPARE(control<MultiLineEdit>(dialog, "mle_11")->toPlainText(),
                QStringLiteral("K8 Purchases by origin (format 2)"));
            QCOMPARE(dialog->focusWidget(), control<QLineEdit>(dialog, "em_1"));
        });
    }

    void helpKeepsTheDialogAndExitEndsTheProgram()
    {
        QVERIFY(m_app.openMenu());
        ValueWindows::select(8, 1, 0);
        runDialog([&](QWidget* dialog) {
            click(dialog, "pb_help");
            QVERIFY(isOpen(dialog));
            QCOMPARE(Help::recorded(), QStringList{m_app.fixture->path(QStringLiteral("HELP/cat/ajuda.chm"))});
            typeInto(dialog, "sle_2", QStringLiteral("5"));
            // The typed value is not stored: the exit asks first, and "discard" ends the program.
            MessageBox::resetRecorded();
            MessageBox::setNextAnswer(2);
            click(dialog, "pb_sortir");
        });
        QCOMPARE(MessageBox::shownCount(), 1);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QCOMPARE(m_app.allRows(), QString());
    }

    void tabVisitsTheShownFieldsThenTheButtons_data()
    {
        QTest::addColumn<int>("indicator");
        QTest::addColumn<QStringList>("reached");
        QTest::newRow("three columns") << 8
                                       << QStringList{"sle_2", "sle_3", "sle_4", "pb_3", "pb_2", "pb_1", "pb_sortir",
                                              "pb_help", "em_1"};
        QTest::newRow("one column") << 1
                                    << QStringList{"sle_2", "pb_3", "pb_2", "pb_1", "pb_sortir", "pb_help", "em_1"};
    }

    void tabVisitsTheShownFieldsThenTheButtons()
    {
        QFETCH(int, indicator);
        QFETCH(QStringList, reached);
        QVERIFY(m_app.openMenu());
        ValueWindows::select(indicator, 1, 0);
        runDialog([&](QWidget* dialog) {
            QStringList visited;
            for (qsizetype k = 0; k < reached.size(); ++k) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << QApplication::focusWidget()->objectName();
            }
            QCOMPARE(visited, reached);
            QVERIFY(isOpen(dialog));
        });
    }

    void highContrastPaintsTheDialogBlackWithWhiteLabels()
    {
        QVERIFY(m_app.openMenu(1, 1));
        ValueWindows::select(7, 2, 0);
        runDialog([&](QWidget* dialog) {
            QCOMPARE(ValueWindows::paintedAt(dialog, QPoint(4, dialog->height() - 4)), QColor(Qt::black));
            auto* label = control<StaticText>(dialog, "st_vi1");
            const QImage painted = label->grab().toImage();
            bool white = false;
            for (int y = 0; y < painted.height() && !white; ++y) {
                for (int x = 0; x < painted.width() && !white; ++x)
                    white = painted.pixelColor(x, y) == QColor(Qt::white);
            }
            QVERIFY2(white, "the date label shows no white text");
            QCOMPARE(
                ValueWindows::paintedAt(label, QPoint(label->width() - 2, label->height() - 2)), QColor(Qt::black));
            // The lamp is the same picture in both modes.
            QCOMPARE(m_app.paintedLamp(control<Picture>(dialog, "p_1")), QStringLiteral("semaforapagat_ve.jpg"));
        });
    }

    void columnCountDecidesWhatShows_data()
    {
        QTest::addColumn<QString>("cols");
        QTest::addColumn<int>("fields");
        QTest::addColumn<bool>("light");
        QTest::newRow("null count: the date alone") << QStringLiteral("NULL") << 0 << false;
        QTest::newRow("negative count: the date alone") << QStringLiteral("-1") << 0 << false;
        QTest::newRow("zero: the traffic light") << QStringLiteral("0") << 0 << true;
        QTest::newRow("nine: five fields") << QStringLiteral("9") << 5 << false;
    }

    void columnCountDecidesWhatShows()
    {
        QFETCH(QString, cols);
        QFETCH(int, fields);
        QFETCH(bool, light);
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.execute(QStringLiteral("UPDATE t_indicadors SET cols = %1, ncol4_cat = 'K8 fourth', "
                                             "ncol5_cat = 'K8 fifth' WHERE k_indicador = 8;")
                                  .arg(cols)));
        ValueWindows::select(8, 1, 0);
        runDialog([&](QWidget* dialog) {
            const char* const edits[] = {"sle_2", "sle_3", "sle_4", "sle_5", "sle_6"};
            const char* const captions[] = {"st_vi2", "st_vi3", "st_vi4", "st_vi5", "st_vi6"};
            for (int k = 0; k < 5; ++k) {
                QCOMPARE(control<QLineEdit>(dialog, edits[k])->isVisible(), k < fields);
                QCOMPARE(control<StaticText>(dialog, captions[k])->isVisible(), k < fields);
                if (k >= fields)
                    continue;
                // A screen reader names each shown field by the caption beside it.
                const QString caption = control<StaticText>(dialog, captions[k])->text();
                QVERIFY2(!caption.isEmpty(), captions[k]);
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control<QWidget>(dialog, edits[k]));
                QVERIFY2(iface, edits[k]);
                QCOMPARE(iface->text(QAccessible::Name), caption);
            }
            for (const char* name : {"gb_1", "rb_sema1", "rb_sema2", "rb_sema3", "p_1"})
                QCOMPARE(control<QWidget>(dialog, name)->isVisible(), light);
            for (const char* name : {"st_vi8", "mle_11", "st_vi9", "mle_1", "st_vi1", "em_1", "pb_1", "pb_2", "pb_3",
                     "pb_sortir", "pb_help"})
                QVERIFY(control<QWidget>(dialog, name)->isVisible());
            QCOMPARE(control<StaticText>(dialog, "st_vi3")->text(), QStringLiteral("K8 regional"));
            if (fields == 0 && !light) {
                // Nothing to store: the save writes nothing and shows the detail again.
                click(dialog, "pb_1");
                QVERIFY(!isOpen(dialog));
            }
        });
        QCOMPARE(m_app.allRows(), QString());
    }
};

VEK_REGISTER_TEST(TestValueDialog)
#include "TestValueDialog.moc"
