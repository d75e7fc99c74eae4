// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/charts/Graph.h"
#include "platform/controls/Color.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/StaticText.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ChartChecks.h"
#include "MenuFixture.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <memory>

// Fixture commitments by vector, in key order: vector 1 lists 102, 104, 107; vector 2 101, 105,
// 108; vector 3 103, 106. Commitment 102 lists K2 (format 1), K1 (format 2, one column) and K3
// (format 6, three columns); 101 lists K4 (format 3, two columns) and K5 (format 5, four columns);
// 103 lists K6 (format 4, five columns) and K7 (format 1).
class TestSummaryWindow : public QObject {
    Q_OBJECT

    MenuFixture m_app;

    QWidget* openSummary(int vector, int row)
    {
        gi_vector = vector;
        gi_row_preguntes = row;
        return WindowRegistry::open(QStringLiteral("w_resum_ind"), m_app.menu());
    }

    static PictureButton* button(QWidget* window, int slot)
    {
        return MenuFixture::control<PictureButton>(window, QStringLiteral("pb_2%1").arg(slot));
    }
    static Picture* picture(QWidget* window, int slot)
    {
        return MenuFixture::control<Picture>(window, QStringLiteral("p_%1").arg(slot) + QLatin1Char('1'));
    }
    static Graph* chart(QWidget* window, int slot)
    {
        return MenuFixture::control<Graph>(window, QStringLiteral("gr_%1").arg(slot));
    }

    /** The captions of the shown slot buttons, in slot order. */
    static QStringList shownButtons(QWidget* window)
    {
        QStringList captions;
        for (int slot = 1; slot <= 8; ++slot) {
            if (!button(window, slot)->isHidden())
                captions << button(window, slot)->text();
        }
        return captions;
    }

    /** What the slot shows: "chart", "picture <file>", "picture" (no file) or "nothing". */
    static QString slotContent(QWidget* window, int slot)
    {
        const bool chartShown = !chart(window, slot)->isHidden();
        const bool pictureShown = !picture(window, slot)->isHidden();
        if (chartShown && pictureShown)
            return QStringLiteral("both");
        if (chartShown)
            return QStringLiteral("chart");
        if (!pictureShown)
            return QStringLiteral("nothing");
        const QString name = picture(window, slot)->pictureName();
        return name.isEmpty() ? QStringLiteral("picture")
                              : QStringLiteral("picture ") + name.section(QLatin1Char('\\'), -1);
    }

    static QString literalOf(int index) { return gs_literal[index]; }

private slots:
    void initTestCase() { vek_dalu_d::create(); }

    void cleanup() { m_app.close(); }

    void commitmentAndButtons_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("extraSql");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("buttons");

        const QStringList c102{QStringLiteral("K2 Distribution rules approved (format 1)"),
            QStringLiteral("K1 Surplus of the year (format 2)"), QStringLiteral("K3 Use of the surplus (format 6)")};
        QTest::newRow("first of vector 1, indicators by id_indicador")
            << 1 << 1 << QString() << "C102 Fair distribution of the surplus" << c102;
        QTest::newRow("third of vector 2, no indicators") << 2 << 3 << QString() << "C108" << QStringList();
        QTest::newRow("position beyond the vector") << 1 << 4 << QString() << QString() << QStringList();
        QTest::newRow("position 0") << 3 << 0 << QString() << QString() << QStringList();

        // Thirteen more after K10: the first eight get slots, the rest appear nowhere.
        QStringList inserts;
        QStringList eight{QStringLiteral("K10 Training hours by group (format 3)")};
        for (int i = 1; i <= 13; ++i) {
            inserts << QStringLiteral("INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, "
                                      "nom_cat, format_grafic, cols) VALUES (%1, 3, 106, %2, 'N%2', 7, 0);")
                           .arg(200 + i)
                           .arg(i + 1);
            if (i <= 7)
                eight << QStringLiteral("N%1").arg(i + 1);
        }
        QTest::newRow("fourteen indicators")
            << 3 << 2 << inserts.join(QLatin1Char('\n')) << "C106 Training for members" << eight;
        QTest::newRow("null name keeps its button")
            << 3 << 1 << "UPDATE t_indicadors SET nom_cat = NULL WHERE k_indicador = 6;"
            << "C103 Equal opportunities"
            << QStringList{QString(), QStringLiteral("K7 Equality plan in force (format 1)")};
    }

    void commitmentAndButtons()
    {
        QFETCH(int, vector);
        QFETCH(int, row);
        QFETCH(QString, extraSql);
        QFETCH(QString, name);
        QFETCH(QStringList, buttons);
        QVERIFY(m_app.open());
        if (!extraSql.isEmpty())
            QVERIFY(m_app.execute(extraSql));
        QWidget* summary = openSummary(vector, row);
        QVERIFY(summary);
        QVERIFY(MenuFixture::control<StaticText>(summary, QStringLiteral("st_2"))->text().startsWith(name));
        if (name.isEmpty())
            QCOMPARE(MenuFixture::control<StaticText>(summary, QStringLiteral("st_2"))->text(), QString());
        QCOMPARE(shownButtons(summary), buttons);
        QCOMPARE(MenuFixture::control<StaticText>(summary, QStringLiteral("st_1"))->text(), literalOf(21));
        QCOMPARE(summary->windowTitle(), literalOf(2));
        QVERIFY(summary->windowState() & Qt::WindowMaximized);
    }

    void trafficLight_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("shown");

        QTest::newRow("no values") << QStringList() << "nothing";
        QTest::newRow("0 red") << QStringList{"2|2024-01-01 00:00:00|0"} << "picture sema_verm.jpg";
        QTest::newRow("1 amber") << QStringList{"2|2024-01-01 00:00:00|1"} << "picture sema_amba.jpg";
        QTest::newRow("2 green") << QStringList{"2|2024-01-01 00:00:00|2"} << "picture sema_verd.jpg";
        QTest::newRow("1.6 truncates to amber") << QStringList{"2|2024-01-01 00:00:00|1.6"} << "picture sema_amba.jpg";
        QTest::newRow("2.9 truncates to green") << QStringList{"2|2024-01-01 00:00:00|2.9"} << "picture sema_verd.jpg";
        QTest::newRow("0.99 truncates to red") << QStringList{"2|2024-01-01 00:00:00|0.99"} << "picture sema_verm.jpg";
        QTest::newRow("-0.5 truncates to red") << QStringList{"2|2024-01-01 00:00:00|-0.5"} << "picture sema_verm.jpg";
        QTest::newRow("3 shows no image") << QStringList{"2|2024-01-01 00:00:00|3"} << "picture";
        QTest::newRow("null shows no image") << QStringList{"2|2024-01-01 00:00:00|"} << "picture";
        QTest::newRow("latest date decides, not insertion order")
            << QStringList{"2|2024-05-01 00:00:00|2", "2|2023-01-01 00:00:00|0"} << "picture sema_verd.jpg";
        QTest::newRow("same date: the higher key decides")
            << QStringList{"2|2024-05-01 00:00:00|0", "2|2024-05-01 00:00:00|1"} << "picture sema_amba.jpg";
        QTest::newRow("another indicator's values do not count") << QStringList{"7|2025-01-01 00:00:00|2"} << "nothing";
    }

    void trafficLight()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, shown);
        QVERIFY(m_app.open());
        QVERIFY(m_app.insertValues(values));
        QWidget* summary = openSummary(1, 1);
        QVERIFY(summary);
        QCOMPARE(slotContent(summary, 1), shown);
        // The folder is the program folder's.
        if (shown.contains(QLatin1String(".jpg")))
            QVERIFY(picture(summary, 1)->pictureName().startsWith(gs_dir + QLatin1String("grafic_i_1\\")));
    }

    void charts_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("content");

        QTest::newRow("format 2: columns, one series per value column, date order")
            << 1 << 1 << 2
            << QStringList{"1|2024-03-01 10:30:00|20|99", "1|2023-03-01 00:00:00|10", "3|2023-03-01 00:00:00|5|5"}
            << QStringList{
                   "6|K1 Surplus of the year (format 2)|K1 euros|K1 year", "K1 surplus: 01/03/2023=10 01/03/2024=20"};
        QTest::newRow("format 2 without values")
            << 1 << 1 << 2 << QStringList()
            << QStringList{"6|K1 Surplus of the year (format 2)|K1 euros|K1 year", "K1 surplus: "};
        QTest::newRow("format 3: lines, two of five named columns")
            << 2 << 1 << 1 << QStringList{"4|2024-01-01 00:00:00|1|2|3|4|5"}
            << QStringList{"11|K4 Energy used (format 3)|K4 kWh|K4 year", "K4 electricity: 01/01/2024=1",
                   "K4 gas: 01/01/2024=2"};
        QTest::newRow("format 4: stacked columns, five series, null value kept")
            << 3 << 1 << 1 << QStringList{"6|2024-01-01 00:00:00|1||3|4|5"}
            << QStringList{"9|K6 Members by age group (format 4)|K6 people|K6 year", "K6 25 to 34: 01/01/2024=null",
                   "K6 35 to 44: 01/01/2024=3", "K6 45 to 54: 01/01/2024=4", "K6 55 and over: 01/01/2024=5",
                   "K6 under 25: 01/01/2024=1"};
        QTest::newRow("format 5: pie of the latest row, one slice per column")
            << 2 << 1 << 2
            << QStringList{"5|2022-01-01 00:00:00|9|9|9|9|9", "5|2024-01-01 00:00:00|1|2|3|4|5",
                   "5|2023-01-01 00:00:00|7|7|7|7|7"}
            << QStringList{"12|K5 Energy by source (format 5)|(None)|(None)",
                   "pastis: K5 diesel=4 K5 gas=3 K5 grid=1 K5 solar=2"};
        QTest::newRow("format 6: shares of the whole and the remainder; a zero whole gives no points")
            << 1 << 1 << 3
            << QStringList{"3|2024-01-01 00:00:00|40|10|6", "3|2023-01-01 00:00:00|0|10|6",
                   "3|2022-01-01 00:00:00|10|8|5", "3|2021-01-01 00:00:00||1|1"}
            << QStringList{"9|K3 Use of the surplus (format 6)|K3 per cent|K3 year",
                   "K3 other uses: 01/01/2022=-30 01/01/2024=60", "K3 to members: 01/01/2022=50 01/01/2024=15",
                   "K3 to reserves: 01/01/2022=80 01/01/2024=25"};
    }

    void charts()
    {
        QFETCH(int, vector);
        QFETCH(int, row);
        QFETCH(int, slot);
        QFETCH(QStringList, values);
        QFETCH(QStringList, content);
        QVERIFY(m_app.open());
        QVERIFY(m_app.insertValues(values));
        QWidget* summary = openSummary(vector, row);
        QVERIFY(summary);
        QCOMPARE(slotContent(summary, slot), QStringLiteral("chart"));
        QCOMPARE(chartchecks::chartContent(*chart(summary, slot)), content);
    }

    void sharesByColumnCount_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("series");

        QTest::newRow("one column: nothing to share")
            << 1 << QStringList{"9|K3 Use of the surplus (format 6)|K3 per cent|K3 year"};
        QTest::newRow("two: part and remainder")
            << 2
            << QStringList{"9|K3 Use of the surplus (format 6)|K3 per cent|K3 year", "K3 to members: 01/01/2024=75",
                   "K3 to reserves: 01/01/2024=25"};
        QTest::newRow("four: three parts and remainder")
            << 4
            << QStringList{"9|K3 Use of the surplus (format 6)|K3 per cent|K3 year", "K3 other uses: 01/01/2024=10",
                   "K3 remainder: 01/01/2024=50", "K3 to members: 01/01/2024=15", "K3 to reserves: 01/01/2024=25"};
        QTest::newRow("five: four parts, no name left for a remainder")
            << 5
            << QStringList{"9|K3 Use of the surplus (format 6)|K3 per cent|K3 year", "K3 other uses: 01/01/2024=10",
                   "K3 remainder: 01/01/2024=5", "K3 to members: 01/01/2024=15", "K3 to reserves: 01/01/2024=25"};
    }

    void sharesByColumnCount()
    {
        QFETCH(int, columns);
        QFETCH(QStringList, series);
        QVERIFY(m_app.open());
        QVERIFY(m_app.execute(QStringLiteral("UPDATE t_indicadors SET cols = %1, ncol5_cat = 'K3 remainder' WHERE "
                                             "k_indicador = 3;")
                                  .arg(columns)));
        QVERIFY(m_app.insertValues({"3|2024-01-01 00:00:00|200|50|30|20|10"}));
        QWidget* summary = openSummary(1, 1);
        QVERIFY(summary);
        QCOMPARE(chartchecks::chartContent(*chart(summary, 3)), series);
    }

    void formatOutsideRange_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("0") << "0";
        QTest::newRow("7") << "7";
        QTest::newRow("null") << "NULL";
    }

    void formatOutsideRange()
    {
        QFETCH(QString, format);
        QVERIFY(m_app.open());
        QVERIFY(m_app.execute(
            QStringLiteral("UPDATE t_indicadors SET format_grafic = %1 WHERE k_indicador = 1;").arg(format)));
        QVERIFY(m_app.insertValues({"1|2024-01-01 00:00:00|5"}));
        QWidget* summary = openSummary(1, 1);
        QVERIFY(summary);
        // The button stays; the slot shows neither a chart nor a picture.
        QCOMPARE(shownButtons(summary).size(), 3);
        QCOMPARE(slotContent(summary, 2), QStringLiteral("nothing"));
        QCOMPARE(chart(summary, 2)->description().series.size(), 0);
        QCOMPARE(chart(summary, 2)->title(), GraphDescription::noneText());
        // The chart after it is still drawn.
        QCOMPARE(slotContent(summary, 3), QStringLiteral("chart"));
    }

    void notApplicable_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("chart");

        QTest::newRow("1") << "1"
                           << "picture noaplica.jpg"
                           << "picture noaplica.jpg";
        QTest::newRow("1.7 truncates to 1") << "1.7"
                                            << "picture noaplica.jpg"
                                            << "picture noaplica.jpg";
        QTest::newRow("0.7 truncates to 0") << "0.7"
                                            << "picture sema_verd.jpg"
                                            << "chart";
        QTest::newRow("2") << "2"
                           << "picture sema_verd.jpg"
                           << "chart";
        QTest::newRow("null") << "NULL"
                              << "picture sema_verd.jpg"
                              << "chart";
    }

    void notApplicable()
    {
        QFETCH(QString, flag);
        QFETCH(QString, light);
        QFETCH(QString, chart);
        QVERIFY(m_app.open());
        QVERIFY(m_app.execute(
            QStringLiteral("UPDATE t_indicadors SET no_aplica = %1 WHERE k_indicador IN (1, 2);").arg(flag)));
        QVERIFY(m_app.insertValues({"2|2024-01-01 00:00:00|2", "1|2024-01-01 00:00:00|7"}));
        QWidget* summary = openSummary(1, 1);
        QVERIFY(summary);
        QCOMPARE(slotContent(summary, 1), light);
        QCOMPARE(slotContent(summary, 2), chart);
        QCOMPARE(slotContent(summary, 3), QStringLiteral("chart"));
        QCOMPARE(shownButtons(summary).size(), 3);
    }

    void vectorTheme_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<long>("band");
        QTest::addColumn<long>("page");
        QTest::addColumn<QString>("buttonPicture");
        QTest::addColumn<QString>("footer");

        const long frameBand = Color::rgb(0, 131, 215);
        QTest::newRow("vector 1") << 1 << 0 << Color::rgb(42, 187, 237) << Color::rgb(191, 235, 250)
                                  << "icones\\ico_econocmic.jpg"
                                  << "imatges\\peu_b.gif";
        QTest::newRow("vector 2") << 2 << 0 << Color::rgb(189, 188, 72) << Color::rgb(229, 231, 175)
                                  << "icones\\ico_ambiental.jpg"
                                  << "imatges\\peu_v.gif";
        QTest::newRow("vector 3") << 3 << 0 << Color::rgb(254, 134, 12) << Color::rgb(255, 207, 152)
                                  << "icones\\ico_social.jpg"
                                  << "imatges\\peu_t.gif";
        QTest::newRow("vector 0: the frame's look")
            << 0 << 0 << frameBand << Color::rgb(255, 255, 255) << QString() << "imatges\\VEK-fonsBlauVEK.gif";
        QTest::newRow("vector 1, high contrast") << 1 << 1 << Color::Black << Color::Black << "icones\\ico_boto.jpg"
                                                 << "imatges\\peu_b.gif";
        QTest::newRow("vector 2, high contrast") << 2 << 1 << Color::Black << Color::Black << "icones\\ico_boto.jpg"
                                                 << "imatges\\peu_v.gif";
        QTest::newRow("vector 0, high contrast")
            << 0 << 1 << Color::Black << Color::rgb(255, 255, 255) << "icones\\ico_boto.jpg"
            << "imatges\\VEK-fonsBlauVEK.gif";
    }

    void vectorTheme()
    {
        QFETCH(int, vector);
        QFETCH(int, contrast);
        QFETCH(long, band);
        QFETCH(long, page);
        QFETCH(QString, buttonPicture);
        QFETCH(QString, footer);
        QVERIFY(m_app.open(contrast));
        auto* summary = dynamic_cast<Window*>(openSummary(vector, 1));
        QVERIFY(summary);
        auto* caption = MenuFixture::control<StaticText>(summary, QStringLiteral("st_cap"));
        QCOMPARE(caption->backColor(), band);
        QCOMPARE(caption->textColor(), Color::White);
        QCOMPARE(summary->backColor(), page);
        const long text = contrast ? Color::White : Color::Black;
        for (const char* name : {"st_1", "st_2"})
            QCOMPARE(MenuFixture::control<StaticText>(summary, QLatin1String(name))->textColor(), text);
        if (vector != 0)
            QCOMPARE(MenuFixture::control<StaticText>(summary, QStringLiteral("st_2"))->backColor(), page);
        for (int slot = 1; slot <= 8; ++slot) {
            const QString expected = buttonPicture.isEmpty() ? QString() : gs_dir + buttonPicture;
            QCOMPARE(button(summary, slot)->pictureName(), expected);
        }
        const QString footerName = MenuFixture::control<Picture>(summary, QStringLiteral("p_peu"))->pictureName();
        QVERIFY2(footerName.endsWith(footer), qPrintable(footerName));
        QVERIFY(MenuFixture::control<Picture>(summary, QStringLiteral("p_logo3"))->isHidden());
    }

    void indicatorButtons_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("key");
        QTest::newRow("pb_21") << 1 << 2;
        QTest::newRow("pb_22") << 2 << 1;
        QTest::newRow("pb_23") << 3 << 3;
        QTest::newRow("pb_24 is the fourth") << 4 << 40001;
        QTest::newRow("pb_25 is the fifth") << 5 << 40002;
        QTest::newRow("pb_27 is the seventh") << 7 << 40004;
        QTest::newRow("pb_28 is the eighth") << 8 << 40005;
    }

    void indicatorButtons()
    {
        QFETCH(int, slot);
        QFETCH(int, key);
        QVERIFY(m_app.open());
        // Keys above 32767 reach the detail whole.
        QStringList inserts;
        for (int i = 1; i <= 5; ++i)
            inserts << QStringLiteral("INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, "
                                      "nom_cat, format_grafic, cols) VALUES (%1, 1, 102, %2, 'N%2', 2, 1);")
                           .arg(40000 + i)
                           .arg(3 + i);
        QVERIFY(m_app.execute(inserts.join(QLatin1Char('\n'))));
        QPointer<QWidget> summary = openSummary(1, 1);
        QVERIFY(summary);
        gi_kindicador = 0;
        QTest::mouseClick(button(summary, slot), Qt::LeftButton);
        QCOMPARE(gi_kindicador, key);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_detall_indicador")));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_resum_ind")));
        QCOMPARE(gi_vector, 1);
        QCOMPARE(gi_row_preguntes, 1);
    }

    void otherButtons_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("vectorAfter");
        QTest::newRow("back opens the list of the same vector") << "pb_tornar"
                                                                << "w_vector" << 2;
        QTest::newRow("close opens nothing") << "pb_8" << QString() << 2;
        QTest::newRow("section 4 opens the list of vector 1") << "pb_4"
                                                              << "w_vector" << 1;
    }

    void otherButtons()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, opened);
        QFETCH(int, vectorAfter);
        QVERIFY(m_app.open());
        QPointer<QWidget> summary = openSummary(2, 1);
        QVERIFY(summary);
        QTest::mouseClick(MenuFixture::control<PictureButton>(summary, buttonName), Qt::LeftButton);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_resum_ind")));
        if (!opened.isEmpty())
            QVERIFY(WindowRegistry::isOpen(opened));
        else
            QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_vector")));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QCOMPARE(gi_vector, vectorAfter);
    }
};

VEK_REGISTER_TEST(TestSummaryWindow)
#include "TestSummaryWindow.moc"
