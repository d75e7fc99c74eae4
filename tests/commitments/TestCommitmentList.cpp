// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommitmentWindows.h"

#include "platform/charts/RadarChart.h"
#include "platform/controls/Color.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/data/DataStore.h"
#include "platform/windows/Window.h"

#include "TestRegistry.h"

class TestCommitmentList : public QObject {
    Q_OBJECT

    CommitmentWindows m_app;

    static DataWindowControl* list(QWidget* window)
    {
        return CommitmentWindows::control<DataWindowControl>(window, "dw_1");
    }
    static PictureButton* button(QWidget* window, const char* name)
    {
        return CommitmentWindows::control<PictureButton>(window, name);
    }

    /** The list's rows as "name|value|mark", nulls empty. */
    static QStringList rows(QWidget* window)
    {
        QStringList lines;
        const DataStore& store = list(window)->store();
        for (long r = 1; r <= store.rowCount(); ++r)
            lines << store.getItemString(r, 1) + QLatin1Char('|') + store.getItemString(r, 2) + QLatin1Char('|')
                    + store.getItemString(r, 3);
        return lines;
    }

private slots:
    void initTestCase()
    {
        CommitmentWindows::initOnce();
        QVERIFY(WindowRegistry::isRegistered(QStringLiteral("w_resum_ind")));
    }

    void cleanup() { m_app.tearDown(); }

    void listsTheVectorsCommitmentsAndChartsAllThree_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("disabledButton");
        QTest::newRow("economic vector") << 1
                                         << QStringList{QStringLiteral("C102 Fair distribution of the surplus|0|0"),
                                                QStringLiteral(
                                                    "C104 Buying from local suppliers & the farmers' caf\u00e9|0|0"),
                                                QStringLiteral("C107 Financial transparency|0|0")}
                                         << QStringLiteral("pb_7");
        QTest::newRow("environmental vector")
            << 2
            << QStringList{QStringLiteral("C101 Energy saving plan|0|0"), QStringLiteral("C105 Waste reduction|0|0"),
                   QStringLiteral("C108 Sustainable transport|0|0")}
            << QStringLiteral("pb_8");
        QTest::newRow("social vector")
            << 3
            << QStringList{QStringLiteral("C103 Equal opportunities|0|0"),
                   QStringLiteral("C106 Training for members and workers in cooperative management and skills.|0|0")}
            << QStringLiteral("pb_9");
    }

    void listsTheVectorsCommitmentsAndChartsAllThree()
    {
        QFETCH(int, vector);
        QFETCH(QStringList, expected);
        QFETCH(QString, disabledButton);
        QVERIFY(m_app.openMenu());
        QWidget* window = m_app.openList(vector);
        QVERIFY(window);

        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(window->windowTitle(), gs_literal[30]);
        QCOMPARE(CommitmentWindows::control<StaticText>(window, "st_cap")->text(), gs_literal[2]);
        QCOMPARE(rows(window), expected);
        QCOMPARE(list(window)->store().getRow(), list(window)->store().rowCount());
        QCOMPARE(list(window)->objectText(QStringLiteral("pregunta_t")), QStringLiteral("  ") + gs_literal[14]);
        QCOMPARE(list(window)->objectText(QStringLiteral("valor_t")), QStringLiteral("  ") + gs_literal[16]);
        QCOMPARE(list(window)->objectText(QStringLiteral("aplicar_t")), QStringLiteral("  ") + gs_literal[31]);

        QCOMPARE(button(window, "pb_7")->text(), gs_literal[13]);
        QCOMPARE(button(window, "pb_8")->text(), gs_literal[11]);
        QCOMPARE(button(window, "pb_9")->text(), gs_literal[12]);
        for (const char* name : {"pb_7", "pb_8", "pb_9"})
            QCOMPARE(button(window, name)->isEnabled(), disabledButton != QLatin1String(name));
        QVERIFY(!button(window, "pb_4")->isEnabled());
        QCOMPARE(button(window, "pb_tornar")->toolTip(), gs_literal[62]);

        // Whatever the vector shown, the chart holds all three, with running labels.
        QCOMPARE(m_app.chartFile(), CommitmentWindows::startChart());
        const RadarChartData& chart = CommitmentWindows::control<RadarChart>(window, "ole_1")->chart();
        QVERIFY(chart.valid);
        QCOMPARE(chart.groups.size(), 3);
        QCOMPARE(chart.groups.at(0).sections.size(), 3);
        QCOMPARE(chart.groups.at(1).sections.size(), 3);
        QCOMPARE(chart.groups.at(2).sections.size(), 2);
        QCOMPARE(chart.groups.at(0).sections.at(1).hoverCapText,
            QStringLiteral("C104 Buying from local suppliers & the farmers' caf\u00e9"));
        QCOMPARE(chart.groups.at(1).sections.at(0).label, QStringLiteral("4"));
    }

    void showsStoredValuesMarksAndNulls()
    {
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.execute(
            QStringLiteral("UPDATE t_compromisos SET valor = 3 WHERE id_compromis = 102;"
                           "UPDATE t_compromisos SET valor = 2, aplica = 1 WHERE id_compromis = 104;"
                           "UPDATE t_compromisos SET valor = NULL, aplica = NULL WHERE id_compromis = 107;"
                           "UPDATE t_compromisos SET vector = NULL WHERE id_compromis = 105;"
                           "UPDATE t_compromisos SET aplica = 2 WHERE id_compromis = 101;")));
        QWidget* window = m_app.openList(1);
        QVERIFY(window);

        QCOMPARE(rows(window),
            (QStringList{QStringLiteral("C102 Fair distribution of the surplus|3|0"),
                QStringLiteral("C104 Buying from local suppliers & the farmers' caf\u00e9|2|1"),
                QStringLiteral("C107 Financial transparency||")}));
        // A null mark, and any mark but 0, draws the commitment as not applicable; a commitment of
        // no vector is in no group and takes no label.
        QCOMPARE(m_app.chartFile(),
            CommitmentWindows::chartBytes({CommitmentWindows::section(1, 99, false, CommitmentWindows::name(102)),
                                              CommitmentWindows::section(2, 0, true, CommitmentWindows::name(104)),
                                              CommitmentWindows::section(3, 0, true, CommitmentWindows::name(107))},
                {CommitmentWindows::section(4, 0, true, CommitmentWindows::name(101)),
                    CommitmentWindows::section(5, 0, false, CommitmentWindows::name(108))},
                {CommitmentWindows::section(6, 0, false, CommitmentWindows::name(103)),
                    CommitmentWindows::section(7, 0, false, CommitmentWindows::name(106))}));
    }

    void colourScheme_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("altContrast");
        QTest::addColumn<long>("header");
        QTest::addColumn<long>("headerText");
        QTest::addColumn<long>("page");
        QTest::addColumn<long>("answers");
        QTest::addColumn<long>("columnText");
        QTest::addColumn<QString>("footer");
        const long black = Color::Black;
        const long white = Color::White;
        QTest::newRow("vector 1, normal") << 1 << 0 << Color::rgb(42, 187, 237) << white << Color::rgb(191, 235, 250)
                                          << Color::rgb(149, 221, 246) << black << QStringLiteral("IMATGES\\peu_b.gif");
        QTest::newRow("vector 2, normal") << 2 << 0 << Color::rgb(189, 188, 72) << white << Color::rgb(229, 231, 175)
                                          << Color::rgb(222, 221, 163) << black << QStringLiteral("IMATGES\\peu_v.gif");
        QTest::newRow("vector 3, normal") << 3 << 0 << Color::rgb(254, 134, 12) << white << Color::rgb(255, 207, 152)
                                          << Color::rgb(255, 194, 134) << black << QStringLiteral("IMATGES\\peu_t.gif");
        QTest::newRow("vector 1, high contrast")
            << 1 << 1 << black << white << black << black << white << QStringLiteral("IMATGES\\peu_b.gif");
        QTest::newRow("vector 3, high contrast")
            << 3 << 1 << black << white << black << black << white << QStringLiteral("IMATGES\\peu_t.gif");
    }

    void colourScheme()
    {
        QFETCH(int, vector);
        QFETCH(int, altContrast);
        QFETCH(long, header);
        QFETCH(long, headerText);
        QFETCH(long, page);
        QFETCH(long, answers);
        QFETCH(long, columnText);
        QFETCH(QString, footer);
        QVERIFY(m_app.openMenu(altContrast));
        auto* window = dynamic_cast<Window*>(m_app.openList(vector));
        QVERIFY(window);

        auto* caption = CommitmentWindows::control<StaticText>(window, "st_cap");
        QCOMPARE(caption->backColor(), header);
        QCOMPARE(caption->textColor(), headerText);
        QCOMPARE(CommitmentWindows::control<Rectangle>(window, "r_cap")->fillColor(), header);
        QCOMPARE(CommitmentWindows::control<Rectangle>(window, "r_cap")->lineColor(), header);
        QCOMPARE(CommitmentWindows::control<Rectangle>(window, "r_peu")->fillColor(), header);
        QCOMPARE(CommitmentWindows::control<Rectangle>(window, "r_boto8")->fillColor(), header);
        QCOMPARE(window->backColor(), page);

        DataWindowControl* grid = list(window);
        QCOMPARE(grid->gridColor(), Color::toQColor(page));
        for (const char* text : {"pregunta_t", "valor_t", "aplicar_t"}) {
            QCOMPARE(grid->objectBackground(QLatin1String(text)), Color::toQColor(header));
            QCOMPARE(grid->objectColor(QLatin1String(text)), Color::toQColor(Color::White));
        }
        for (const char* column : {"compromis", "valor", "aplicar"}) {
            QCOMPARE(grid->objectBackground(QLatin1String(column)), Color::toQColor(answers));
            QCOMPARE(grid->objectColor(QLatin1String(column)), Color::toQColor(columnText));
        }
        QCOMPARE(CommitmentWindows::control<Picture>(window, "p_fons")->pictureName(), gs_dir + footer);
        QVERIFY(CommitmentWindows::control<Picture>(window, "p_logo3")->isHidden());
        const QString expectedButtonPicture
            = altContrast == 1 ? QStringLiteral("icones\\ico_boto.jpg") : QStringLiteral("icones\\ico_econocmic.JPG");
        QCOMPARE(button(window, "pb_7")->pictureName(), expectedButtonPicture);
        QCOMPARE(button(window, "pb_7")->text(), gs_literal[13]);
    }

    void vectorOutsideTheThreeKeepsTheFrameColours()
    {
        QVERIFY(m_app.openMenu());
        auto* window = dynamic_cast<Window*>(m_app.openList(0));
        QVERIFY(window);
        QCOMPARE(window->backColor(), gl_color[50]);
        QCOMPARE(CommitmentWindows::control<StaticText>(window, "st_cap")->backColor(), gl_color[1]);
        QCOMPARE(CommitmentWindows::control<Rectangle>(window, "r_peu")->fillColor(), gl_color[1]);
        QCOMPARE(list(window)->gridColor(), Color::toQColor(gl_color[30]));
        QCOMPARE(list(window)->objectBackground(QStringLiteral("valor_t")), Color::toQColor(gl_color[1]));
        QCOMPARE(list(window)->objectBackground(QStringLiteral("valor")), QColor(Qt::white));
        QVERIFY(CommitmentWindows::control<Picture>(window, "p_fons")->pictureName().isEmpty());
        QCOMPARE(list(window)->store().rowCount(), 0);
        for (const char* name : {"pb_7", "pb_8", "pb_9"})
            QVERIFY(button(window, name)->isEnabled());
        QCOMPARE(m_app.chartFile(), CommitmentWindows::startChart());
    }

    void vectorButtonClosesAndOpensANewListWithoutParent()
    {
        QVERIFY(m_app.openMenu());
        QPointer<QWidget> first = m_app.openList(1);
        QVERIFY(first);
        QVERIFY(QFile::remove(m_app.fixture->path(QStringLiteral("grafic_2/data.xml"))));

        QTest::mouseClick(button(first, "pb_9"), Qt::LeftButton);

        QWidget* second = WindowRegistry::find(QStringLiteral("w_vector"));
        QVERIFY(second);
        QVERIFY(second != first.data());
        QVERIFY(!first || dynamic_cast<WindowBase*>(first.data())->isClosed());
        QCOMPARE(gi_vector, 3);
        QCOMPARE(second->parentWidget(), nullptr);
        QVERIFY(!button(second, "pb_9")->isEnabled());
        QVERIFY(button(second, "pb_7")->isEnabled());
        QCOMPARE(rows(second).size(), 2);
        QCOMPARE(m_app.chartFile(), CommitmentWindows::startChart());
        QCOMPARE(testsupport::shownWindows(), (QStringList{QStringLiteral("w_menu"), QStringLiteral("w_vector")}));
    }

    void clickRoutesByPosition_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("pixelX");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("commitment");
        QTest::newRow("name of row 3") << 2 << 3 << 100 << false << QStringLiteral("w_detall_compromis")
                                       << QStringLiteral("C108 Sustainable transport");
        QTest::newRow("value cell of row 2")
            << 1 << 2 << 300 << false << QStringLiteral("w_detall_compromis")
            << QStringLiteral("C104 Buying from local suppliers & the farmers' caf\u00e9");
        QTest::newRow("mark cell of row 1") << 3 << 1 << 420 << false << QStringLiteral("w_detall_compromis")
                                            << QStringLiteral("C103 Equal opportunities");
        QTest::newRow("last pixel before the threshold")
            << 2 << 3 << 464 << false << QStringLiteral("w_detall_compromis")
            << QStringLiteral("C108 Sustainable transport");
        QTest::newRow("first pixel of the threshold")
            << 2 << 3 << 465 << false << QStringLiteral("w_resum_ind") << QString();
        QTest::newRow("double click on the picture of row 1")
            << 1 << 1 << 480 << true << QStringLiteral("w_resum_ind") << QString();
    }

    void clickRoutesByPosition()
    {
        QFETCH(int, vector);
        QFETCH(int, row);
        QFETCH(int, pixelX);
        QFETCH(bool, doubleClick);
        QFETCH(QString, opens);
        QFETCH(QString, commitment);
        QVERIFY(m_app.openMenu());
        QWidget* window = m_app.openList(vector);
        QVERIFY(window);

        CommitmentWindows::clickList(*list(window), row, pixelX, doubleClick);

        QCOMPARE(gi_row_preguntes, row);
        QCOMPARE(gi_vector, vector);
        QStringList expectedShown{opens, QStringLiteral("w_menu")};
        expectedShown.sort();
        QCOMPARE(testsupport::shownWindows(), expectedShown);
        QWidget* opened = WindowRegistry::find(opens);
        QCOMPARE(opened->parentWidget(), m_app.menu.data());
        if (!commitment.isEmpty())
            QCOMPARE(CommitmentWindows::control<SingleLineEdit>(opened, "sle_1")->text(), commitment);
    }

    void clickOnNoRowKeepsTheList_data()
    {
        QTest::addColumn<bool>("onHeader");
        QTest::newRow("header") << true;
        QTest::newRow("below the last row") << false;
    }

    void clickOnNoRowKeepsTheList()
    {
        QFETCH(bool, onHeader);
        QVERIFY(m_app.openMenu());
        gi_row_preguntes = 5;
        QWidget* window = m_app.openList(3);
        QVERIFY(window);
        DataWindowControl* grid = list(window);

        if (onHeader) {
            CommitmentWindows::clickList(*grid, 0, 100);
        } else {
            const QRect last = grid->objectRect(2, QStringLiteral("compromis"));
            const QPoint pos(100, last.bottom() + 3 * last.height());
            QVERIFY(grid->rect().contains(pos));
            QWidget* target = grid->childAt(pos);
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid, pos));
        }

        QCOMPARE(gi_row_preguntes, 0);
        QCOMPARE(testsupport::shownWindows(), (QStringList{QStringLiteral("w_menu"), QStringLiteral("w_vector")}));
    }

    void backClosesAndOpensNothing()
    {
        QVERIFY(m_app.openMenu());
        QWidget* window = m_app.openList(2);
        QVERIFY(window);
        QTest::mouseClick(button(window, "pb_tornar"), Qt::LeftButton);
        QCOMPARE(testsupport::shownWindows(), QStringList{QStringLiteral("w_menu")});
        QCOMPARE(gi_vector, 2);
    }
};

VEK_REGISTER_TEST(TestCommitmentList)
#include "TestCommitmentList.moc"
