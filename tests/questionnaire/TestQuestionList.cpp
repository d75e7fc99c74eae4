// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ChartDataFile.h"
#include "common/globals.h"
#include "platform/charts/RadarChart.h"
#include "platform/charts/RadarChartData.h"
#include "platform/controls/Color.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/StaticText.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowBase.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "QuestionListFixture.h"
#include "TestRegistry.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <sys/stat.h>

namespace {

const QString listClass = QStringLiteral("w_preguntes");
const QString detailClass = QStringLiteral("w_detall_preguntes");

// Section buttons lead to these windows; each is registered by its own subsystem.
const QStringList targetClasses = {QStringLiteral("w_intro_avaluacio"), QStringLiteral("w_items"),
    QStringLiteral("w_vector"), QStringLiteral("w_informe"), QStringLiteral("w_introduccio")};

long colourOf(const QColor& colour)
{
    return colour.isValid() ? Color::fromQColor(colour) : -1;
}

// Presses the grid at `pos` (in the control's coordinates) as the user does.
void pressGrid(DataWindowControl& grid, QPoint pos, bool doubleClick)
{
    QWidget* target = grid.childAt(pos);
    QVERIFY(target);
    const QPoint local = target->mapFrom(&grid, pos);
    if (doubleClick)
        QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
}

// The bytes of grafic_1/data.xml split into lines, each with its CR LF.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        const qsizetype next = end < 0 ? bytes.size() : end + 2;
        lines.append(bytes.mid(start, next - start));
        start = next;
    }
    return lines;
}

} // namespace

class TestQuestionList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        vek_dalu_d::create();
        for (const QString& name : targetClasses) {
            if (!WindowRegistry::isRegistered(name))
                QVERIFY(WindowRegistry::registerStandIn(name, name));
        }
    }

    void cleanup()
    {
        gi_altcontrast = 0;
        gi_vector = 0;
        gi_row_preguntes = 0;
    }

    void listsEveryQuestionInKeyOrder()
    {
        QuestionListFixture f;
        // Unordered reads come back backwards on this connection.
        QSqlQuery unordered(sqlca.database());
        QVERIFY(unordered.exec(QStringLiteral("SELECT id_pregunta FROM t_preguntes")) && unordered.next());
        QCOMPARE(unordered.value(0).toInt(), 12);
        unordered.finish();
        QVERIFY2(f.open(), qPrintable(f.errorString()));

        // Expected: list row k is the k-th question by key; vector names 13, 11, 12 for vectors 1, 2, 3.
        struct Row {
            int vectorLiteral; // 0: empty cell
            QVariant answer;
        };
        const QList<Row> expected = {{11, 0}, {13, 2}, {12, 0}, {13, 0}, {11, 0}, {13, 0}, {12, 0}, {11, 0}, {13, 0},
            {0, 1}, {0, QVariant()}, {13, 3}};
        const QStringList texts
            = f.queryLines(QStringLiteral("SELECT preg_cat FROM t_preguntes ORDER BY id_pregunta;"));
        QCOMPARE(texts.size(), expected.size());

        auto* grid = f.control<DataWindowControl>("dw_1");
        QVERIFY(grid);
        const DataStore& rows = grid->store();
        QCOMPARE(rows.rowCount(), long(expected.size()));
        for (int k = 1; k <= expected.size(); ++k) {
            const Row& row = expected.at(k - 1);
            const QString where = QStringLiteral("row %1").arg(k);
            QVERIFY2(rows.getItemString(k, 1) == (row.vectorLiteral ? f.literal(row.vectorLiteral) : QString()),
                qPrintable(where + QStringLiteral(": ") + rows.getItemString(k, 1)));
            QVERIFY2(rows.getItemString(k, 2) == texts.at(k - 1), qPrintable(where));
            QVERIFY2(rows.getItem(k, 3).isValid() == row.answer.isValid(), qPrintable(where));
            if (row.answer.isValid())
                QVERIFY2(rows.getItemNumber(k, 3) == row.answer.toDouble(), qPrintable(where));
        }
        // The vector names are longer than the column's ten characters and stay whole.
        QVERIFY(f.literal(13).size() > 10);

        // The fill ends on the last row, scrolled into view.
        QCOMPARE(rows.getRow(), 12L);
        QVERIFY(grid->rect().contains(grid->objectRect(12, QStringLiteral("pregunta")).center()));
    }

    // A screen reader finds in a row's answer cell the four radio buttons the grid paints, each
    // named by its value and lying where it is painted, the stored answer's marked; none is
    // marked for a question without an answer.
    void answerButtonsAreReadWithTheirValues()
    {
        QuestionListFixture f;
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        auto* grid = f.control<DataWindowControl>("dw_1");
        QVERIFY(grid);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid->view());
        QVERIFY(table && table->tableInterface());
        const int answers = grid->store().definition().columnIndex(QStringLiteral("valor")) - 1;
        const int columns = table->tableInterface()->columnCount();
        for (const auto& [row, marked] : {std::pair{2, 2}, std::pair{11, -1}, std::pair{12, 3}}) {
            const QString where = QStringLiteral("row %1").arg(row);
            QAccessibleInterface* cell = table->tableInterface()->cellAt(row - 1, answers);
            QVERIFY2(cell, qPrintable(where));
            // The table numbers its children as every table view does: the header row first,
            // and each row's header cell before its cells.
            const int index = row * (columns + 1) + answers + 1;
            QCOMPARE(table->indexOfChild(cell), index);
            QCOMPARE(table->child(index), cell);
            QCOMPARE(cell->childCount(), 4);
            for (int value = 0; value <= 3; ++value) {
                QAccessibleInterface* button = cell->child(value);
                QVERIFY2(button, qPrintable(where));
                QCOMPARE(button->role(), QAccessible::RadioButton);
                QCOMPARE(button->text(QAccessible::Name), QString::number(value));
                QVERIFY(button->state().checkable);
                QVERIFY2(bool(button->state().checked) == (value == marked), qPrintable(where));
                QCOMPARE(button->parent(), cell);
                QCOMPARE(cell->indexOfChild(button), value);
                const QRect place = button->rect();
                QVERIFY2(!place.isEmpty() && cell->rect().contains(place), qPrintable(where));
                QCOMPARE(cell->childAt(place.center().x(), place.center().y()), button);
            }
        }
    }

    void showsTheTextsOfItsLanguage()
    {
        QuestionListFixture f;
        QVERIFY2(f.open(), qPrintable(f.errorString()));

        QVERIFY(f.list->windowState() & Qt::WindowMaximized);
        QCOMPARE(f.list->parentWidget(), f.menu.data());
        QCOMPARE(f.list->windowTitle(), f.literal(29));
        QCOMPARE(f.control<StaticText>("st_cap")->text(), f.literal(2));

        auto* grid = f.control<DataWindowControl>("dw_1");
        QCOMPARE(grid->objectText(QStringLiteral("vector_t")), QStringLiteral("  ") + f.literal(14));
        QCOMPARE(grid->objectText(QStringLiteral("pregunta_t")), QStringLiteral("  ") + f.literal(15));
        QCOMPARE(grid->objectText(QStringLiteral("valor_t")), QStringLiteral("  ") + f.literal(16));

        QCOMPARE(f.control<PictureButton>("pb_7")->text(), f.literal(13));
        QCOMPARE(f.control<PictureButton>("pb_8")->text(), f.literal(11));
        QCOMPARE(f.control<PictureButton>("pb_9")->text(), f.literal(12));
        QCOMPARE(f.control<PictureButton>("pb_sortir")->toolTip(), f.literal(82));
        QCOMPARE(f.control<PictureButton>("pb_tornar")->toolTip(), f.literal(62));
        QCOMPARE(f.control<PictureButton>("pb_help")->toolTip(), f.literal(76));
        QCOMPARE(f.control<PictureButton>("pb_3")->text(), f.literal(29));
        QVERIFY(!f.control<PictureButton>("pb_3")->isEnabled());
    }

    void coloursAndPicturesFollowTheContrast_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<long>("headerBack"); // entry 1
        QTest::addColumn<long>("page"); // entry 31: window and grid
        QTest::addColumn<long>("rowText"); // entry 48
        QTest::addColumn<long>("rowBack"); // entry 6
        QTest::addColumn<bool>("plainButtons");

        const long black = Color::rgb(0, 0, 0);
        const long white = Color::rgb(255, 255, 255);
        QTest::newRow("0: normal palette, vector icons")
            << 0 << Color::rgb(0, 131, 215) << Color::rgb(178, 218, 243) << black << Color::rgb(128, 193, 235) << false;
        QTest::newRow("1: high contrast, plain buttons") << 1 << black << black << white << black << true;
        // The palette tests the flag against 0, the window against 1.
        QTest::newRow("2: high-contrast palette, vector icons") << 2 << black << black << white << black << false;
    }

    void coloursAndPicturesFollowTheContrast()
    {
        QFETCH(int, flag);
        QFETCH(long, headerBack);
        QFETCH(long, page);
        QFETCH(long, rowText);
        QFETCH(long, rowBack);
        QFETCH(bool, plainButtons);

        QuestionListFixture f;
        gi_altcontrast = flag;
        QVERIFY2(f.open(), qPrintable(f.errorString()));

        auto* grid = f.control<DataWindowControl>("dw_1");
        for (const char* header : {"vector_t", "pregunta_t", "valor_t"}) {
            QVERIFY2(colourOf(grid->objectColor(QLatin1String(header))) == Color::White, header);
            QVERIFY2(colourOf(grid->objectBackground(QLatin1String(header))) == headerBack, header);
        }
        for (const char* column : {"vector", "pregunta", "valor"}) {
            QVERIFY2(colourOf(grid->objectColor(QLatin1String(column))) == rowText, column);
            QVERIFY2(colourOf(grid->objectBackground(QLatin1String(column))) == rowBack, column);
        }
        QCOMPARE(colourOf(grid->gridColor()), page);
        QCOMPARE(dynamic_cast<WindowBase*>(f.list.data())->backColor(), page);

        const QStringList icons = {QStringLiteral("icones\\ico_econocmic.JPG"),
            QStringLiteral("icones\\ico_ambiental.JPG"), QStringLiteral("icones\\ico_social.JPG")};
        const QList<const char*> buttons = {"pb_7", "pb_8", "pb_9"};
        for (int i = 0; i < buttons.size(); ++i) {
            auto* button = f.control<PictureButton>(buttons.at(i));
            const QString expected = plainButtons ? gs_dir + QStringLiteral("icones\\ico_boto.jpg") : icons.at(i);
            QCOMPARE(button->pictureName(), expected);
            QVERIFY2(button->hasPicture(), buttons.at(i));
        }
    }

    void writesTheChartAndShowsIt()
    {
        QuestionListFixture f;
        QVERIFY(f.folder().writeFile(QStringLiteral("grafic_1/data.xml"), "<graph>left from before</graph>\r\n"));
        QVERIFY2(f.open(), qPrintable(f.errorString()));

        // The file holds what the writer gives for the questions in key order.
        QFile file(f.folder().path(QStringLiteral("grafic_1/data.xml")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        DataStore questions;
        QVERIFY(questions.setDataObject(QStringLiteral("d_preguntes")));
        questions.setTransObject(sqlca);
        QCOMPARE(questions.retrieve(), 12L);
        QCOMPARE(written, ChartDataFile::bytes(ChartKind::Questions, questions));

        // Vector 1 opens the chart with question 2, answered 2; vector 4 and no vector take no number.
        const QList<QByteArray> lines = linesOf(written);
        QVERIFY(lines.size() > 17);
        QCOMPARE(lines.at(17),
            QByteArray("\t\t<section label='1' value='66' color='' link='' hoverCapText='Q2 Does the cooperative close "
                       "the year with a surplus?'/> \t\t\r\n"));
        QCOMPARE(lines.size(), 26 + 10);

        auto* chart = f.control<RadarChart>("ole_1");
        QVERIFY(chart);
        QCOMPARE(chart->dataFilePath(), f.folder().path(QStringLiteral("grafic_1/data.xml")));
        const RadarChartData& shown = chart->chart();
        QVERIFY2(shown.valid, qPrintable(chart->errorString()));
        QCOMPARE(shown.groups.size(), 3);
        const QList<QStringList> captions = {{"Q2", "Q4", "Q6", "Q9", "Q12"}, {"Q1", "Q5", "Q8"}, {"Q3", "Q7"}};
        const QList<QColor> colours = {QColor(0x00, 0x5a, 0xe6), QColor(0xbd, 0xbc, 0x48), QColor(0xfe, 0x86, 0x0c)};
        for (int g = 0; g < 3; ++g) {
            QCOMPARE(shown.groups.at(g).color, colours.at(g));
            QStringList seen;
            for (const RadarSection& section : shown.groups.at(g).sections)
                seen << section.hoverCapText.section(QLatin1Char(' '), 0, 0);
            QCOMPARE(seen, captions.at(g));
        }
        QCOMPARE(shown.groups.at(0).sections.first().value, 66.0);
        QCOMPARE(shown.groups.at(0).sections.last().value, 99.0);
    }

    // After the server restarted, the next opening reads again: its rows and its chart are what
    // the database holds now.
    void anOpeningAfterTheServerRestartedReads()
    {
        VEK_REQUIRE_SERVER();
        QuestionListFixture f;
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        WindowRegistry::close(f.list.data());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QString error;
        QVERIFY2(
            f.folder().database().execute(
                QStringLiteral("UPDATE t_preguntes SET valor = 1 WHERE id_pregunta = 2;"), &error, f.folder().dsn()),
            qPrintable(error));
        QVERIFY2(TempDatabase::restartServer(&error), qPrintable(error));
        const QString chartFile = f.folder().path(QStringLiteral("grafic_1/data.xml"));
        QVERIFY(QFile::remove(chartFile));
        MessageBox::resetRecorded();
        MessageBox::setNextAnswer(1);

        f.list = WindowRegistry::open(listClass, f.menu);

        QVERIFY(f.list);
        QCOMPARE(MessageBox::shownCount(), 0);
        MessageBox::resetRecorded();
        const DataStore& rows = f.control<DataWindowControl>("dw_1")->store();
        QCOMPARE(rows.rowCount(), 12L);
        QCOMPARE(rows.getItemNumber(2, 3), 1.0);
        DataStore questions;
        QVERIFY(questions.setDataObject(QStringLiteral("d_preguntes")));
        questions.setTransObject(sqlca);
        QCOMPARE(questions.retrieve(), 12L);
        QCOMPARE(bytesOf(chartFile), ChartDataFile::bytes(ChartKind::Questions, questions));
        QVERIFY(f.control<RadarChart>("ole_1")->chart().valid);
    }

    void chartFileThatIsNoPlainFile_data()
    {
        QTest::addColumn<QString>("inPlace"); // what stands where grafic_1/data.xml belongs
        QTest::newRow("a link to a file elsewhere") << "link";
        QTest::newRow("a link to nowhere") << "dangling";
        QTest::newRow("the chart folder a link to a folder elsewhere") << "folder link";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a 60 MB file") << "outsize";
    }

    void chartFileThatIsNoPlainFile()
    {
        QFETCH(QString, inPlace);
        QuestionListFixture f;
        const QString file = f.folder().path(QStringLiteral("grafic_1/data.xml"));
        const QString elsewhere = f.folder().path(QStringLiteral("elsewhere"));
        const QString target = elsewhere + QStringLiteral("/data.xml");
        const QByteArray foreign = "<graph><primary><group color='ff0000'><section label='1' value='50' "
                                   "color='' link='' hoverCapText='not ours'/></group></primary></graph>\r\n";
        QVERIFY(RadarChartData::fromBytes(foreign).valid);
        QVERIFY(QDir().mkpath(elsewhere));
        const bool link = inPlace.contains(QLatin1String("link")) || inPlace == QLatin1String("dangling");
        if (inPlace != QLatin1String("dangling"))
            QVERIFY(f.folder().writeFile(QStringLiteral("elsewhere/data.xml"), foreign));
        QFile::remove(file);
        if (inPlace == QLatin1String("folder link")) {
            QVERIFY(QDir(f.folder().path(QStringLiteral("grafic_1"))).removeRecursively());
            QVERIFY(QFile::link(elsewhere, f.folder().path(QStringLiteral("grafic_1"))));
        } else if (link) {
            QVERIFY(QFile::link(target, file));
        } else if (inPlace == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        } else {
            QVERIFY(f.folder().writeFile(QStringLiteral("grafic_1/data.xml"), foreign));
            QFile grow(file);
            QVERIFY(grow.resize(60LL * 1024 * 1024));
        }

        // The list opens at once, whatever stands there.
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        auto* chart = f.control<RadarChart>("ole_1");
        QVERIFY(chart);
        if (link) {
            // Nothing is written through the link, and the chart does not show what it leads to.
            const QString linkPath
                = inPlace == QLatin1String("folder link") ? f.folder().path(QStringLiteral("grafic_1")) : file;
            QVERIFY(QFileInfo(linkPath).isSymLink());
            if (inPlace == QLatin1String("dangling"))
                QVERIFY(!QFileInfo::exists(target));
            else
                QCOMPARE(bytesOf(target), foreign);
            QVERIFY(!chart->chart().valid);
            QVERIFY(chart->chart().groups.isEmpty());
        } else {
            // As when the file is missing: the list writes its chart in the file's place and shows it.
            QVERIFY(QFileInfo(file).isFile());
            QVERIFY(QFileInfo(file).size() < 64 * 1024);
            QVERIFY2(chart->chart().valid, qPrintable(chart->errorString()));
            QCOMPARE(chart->chart().groups.size(), 3);
        }
    }

    void clickOpensTheDetailOfItsRow_data()
    {
        QTest::addColumn<int>("moreQuestions");
        QTest::addColumn<int>("scrollTo"); // 0: as the list opened
        QTest::addColumn<int>("clickRow"); // 0: header band, -1: below the last row
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("expectedRow");

        QTest::newRow("last row, as the list opened") << 30 << 0 << 42 << false << 42;
        QTest::newRow("row 5 after scrolling back") << 30 << 5 << 5 << false << 5;
        QTest::newRow("double click opens one detail") << 30 << 3 << 3 << true << 3;
        QTest::newRow("header band") << 0 << 0 << 0 << false << 0;
        QTest::newRow("below the last row") << 0 << 0 << -1 << false << 0;
        QTest::newRow("double click on the header") << 0 << 0 << 0 << true << 0;
    }

    void clickOpensTheDetailOfItsRow()
    {
        QFETCH(int, moreQuestions);
        QFETCH(int, scrollTo);
        QFETCH(int, clickRow);
        QFETCH(bool, doubleClick);
        QFETCH(int, expectedRow);

        const QString more = moreQuestions == 0
            ? QString()
            : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 13 UNION ALL SELECT i + 1 FROM n "
                             "WHERE i < %1) INSERT INTO t_preguntes (id_pregunta, vector, "
                             "preg_cat, des_cat, notes, valor) SELECT i, 2, 'Q' || i, '', '', "
                             "0 FROM n;")
                  .arg(12 + moreQuestions);
        QuestionListFixture f(1, QuestionListFixture::extraQuestions() + more);
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(f.list));
        auto* grid = f.control<DataWindowControl>("dw_1");
        QCOMPARE(grid->store().rowCount(), long(12 + moreQuestions));
        if (scrollTo > 0)
            grid->scrollToRow(scrollTo);
        gi_row_preguntes = 99;

        QPoint pos;
        if (clickRow >= 0) {
            pos = grid->objectRect(clickRow, clickRow == 0 ? QStringLiteral("pregunta_t") : QStringLiteral("pregunta"))
                      .center();
        } else {
            const QRect last = grid->objectRect(grid->store().rowCount(), QStringLiteral("pregunta"));
            pos = QPoint(last.center().x(), last.bottom() + 10);
        }
        QVERIFY2(grid->rect().contains(pos), "the row to press is not in view");
        QPointer<QWidget> list = f.list;
        pressGrid(*grid, pos, doubleClick);

        QCOMPARE(gi_row_preguntes, expectedRow);
        if (expectedRow == 0) {
            QVERIFY(WindowRegistry::isOpen(listClass));
            QVERIFY(!WindowRegistry::isOpen(detailClass));
            return;
        }
        QVERIFY(!WindowRegistry::isOpen(listClass));
        QVERIFY(list && !list->isVisible());
        QWidget* detail = WindowRegistry::find(detailClass);
        QVERIFY(detail && detail->isVisible());
        QCOMPARE(detail->parentWidget(), f.menu.data());
        int details = 0;
        for (QWidget* child : f.menu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            details += child->inherits("w_detall_preguntes") ? 1 : 0;
        QCOMPARE(details, 1);
    }

    void vectorButtonsOpenTheCommitmentList_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("vector");
        QTest::newRow("pb_7: economic") << "pb_7" << 1;
        QTest::newRow("pb_8: environmental") << "pb_8" << 2;
        QTest::newRow("pb_9: social") << "pb_9" << 3;
    }

    void vectorButtonsOpenTheCommitmentList()
    {
        QFETCH(QString, button);
        QFETCH(int, vector);

        QuestionListFixture f;
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        gi_vector = 0;
        QTest::mouseClick(f.control<PictureButton>(qPrintable(button)), Qt::LeftButton);

        QCOMPARE(gi_vector, vector);
        QWidget* commitments = WindowRegistry::find(QStringLiteral("w_vector"));
        QVERIFY(commitments && commitments->isVisible());
        QCOMPARE(commitments->parentWidget(), f.menu.data());
        QVERIFY(!WindowRegistry::isOpen(listClass));
    }

    void frameButtonsLeaveTheList_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target"); // empty: only w_menu remains
        QTest::newRow("pb_1: evaluation introduction") << "pb_1"
                                                       << "w_intro_avaluacio";
        QTest::newRow("pb_2: items") << "pb_2"
                                     << "w_items";
        QTest::newRow("pb_4: commitments of vector 1") << "pb_4"
                                                       << "w_vector";
        QTest::newRow("pb_5: reports") << "pb_5"
                                       << "w_informe";
        QTest::newRow("pb_6: information pages") << "pb_6"
                                                 << "w_introduccio";
        QTest::newRow("pb_tornar: back to the main window") << "pb_tornar"
                                                            << "";
    }

    void frameButtonsLeaveTheList()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);

        QuestionListFixture f;
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        gi_vector = 3;
        QTest::mouseClick(f.control<PictureButton>(qPrintable(button)), Qt::LeftButton);

        QVERIFY(!WindowRegistry::isOpen(listClass));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
        if (target.isEmpty()) {
            for (const QString& name : targetClasses + QStringList{detailClass})
                QVERIFY2(!WindowRegistry::isOpen(name), qPrintable(name));
            return;
        }
        QWidget* opened = WindowRegistry::find(target);
        QVERIFY(opened && opened->isVisible());
        QCOMPARE(opened->parentWidget(), f.menu.data());
        if (button == QLatin1String("pb_4"))
            QCOMPARE(gi_vector, 1);
    }

    void ownSectionButtonDoesNothing()
    {
        QuestionListFixture f;
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        QTest::mouseClick(f.control<PictureButton>("pb_3"), Qt::LeftButton);
        QVERIFY(WindowRegistry::isOpen(listClass));
        QCOMPARE(WindowRegistry::find(listClass), f.list.data());
    }

    void writesNothingToTheDatabase()
    {
        QuestionListFixture f;
        const QStringList before = f.queryLines(QStringLiteral("SELECT * FROM t_preguntes ORDER BY id_pregunta;"));
        const qlonglong changesBefore = f.folder().database().changeCount(sqlca);
        QVERIFY(changesBefore >= 0);

        QVERIFY2(f.open(), qPrintable(f.errorString()));
        QTest::mouseClick(f.control<PictureButton>("pb_tornar"), Qt::LeftButton);
        QVERIFY(!WindowRegistry::isOpen(listClass));

        // Nothing written on this connection, pending or committed, and the table as it was.
        QCOMPARE(f.folder().database().changeCount(sqlca), changesBefore);
        QCOMPARE(f.queryLines(QStringLiteral("SELECT * FROM t_preguntes ORDER BY id_pregunta;")), before);
    }

    void vectorNamesOfTheEditionsFitTheirColumn_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("edition");
        const QStringList editions = {"cat", "cas", "eus", "gal", "eng"};
        for (int language = 1; language <= 5; ++language)
            QTest::newRow(qPrintable(editions.at(language - 1))) << language << editions.at(language - 1);
    }

    void vectorNamesOfTheEditionsFitTheirColumn()
    {
        QFETCH(int, language);
        QFETCH(QString, edition);

        // The shipped content as it stands, without the extra questions.
        QuestionListFixture f(
            language, QString(), QStringLiteral(VEK_SOURCE_DIR "/db/content/") + edition + QStringLiteral(".sql"));
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        auto* grid = f.control<DataWindowControl>("dw_1");
        const GridColumnObject* column = grid->presentation().column(QStringLiteral("vector"));
        QVERIFY(column);
        QFont font(column->font.family);
        font.setPointSize(column->font.pointSize);
        font.setBold(column->font.bold);
        const QFontMetrics metrics(font, grid);
        QVERIFY(grid->store().rowCount() > 0);
        for (int vector : {11, 12, 13}) {
            const QString name = f.literal(vector);
            QVERIFY(!name.isEmpty());
            const int room = grid->objectRect(1, QStringLiteral("vector")).width() - 2;
            QVERIFY2(metrics.horizontalAdvance(name) <= room,
                qPrintable(
                    QStringLiteral("%1 needs %2 px of %3").arg(name).arg(metrics.horizontalAdvance(name)).arg(room)));
        }
    }
};

VEK_REGISTER_TEST(TestQuestionList)
#include "TestQuestionList.moc"
