// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/DataWindowControl.h"

#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataStoreModel.h"

#include "TestRegistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString gridName = QStringLiteral("d_test_grid");

// A list like the commitment grid: a name, a value 0..3 as radio buttons, a three-state check box
// and a picture at the right end of every row.
void registerGrid(const QString& pictureFile)
{
    DataWindowDef def(gridName);
    def.setExternal(true);
    def.addColumn(QStringLiteral("nom"), ColumnType::Char, 100)
        .addColumn(QStringLiteral("valor"), ColumnType::Number)
        .addColumn(QStringLiteral("aplicar"), ColumnType::Long);
    DataWindowDef::add(def);

    GridPresentation grid(gridName);
    grid.setHeaderHeight(72);
    grid.setDetailHeight(68);
    grid.setVerticalScrollBar(false);
    const GridFont bold{.family = QStringLiteral("Verdana"), .pointSize = 10, .bold = true};
    grid.addText({.name = QStringLiteral("nom_t"), .text = QStringLiteral("Name"), .x = 9, .width = 1216, .font = bold})
        .addText(
            {.name = QStringLiteral("valor_t"), .text = QStringLiteral("Value"), .x = 1234, .width = 494, .font = bold})
        .addText({.name = QStringLiteral("aplicar_t"),
            .text = QStringLiteral("N/A"),
            .x = 1737,
            .width = 366,
            .font = bold});
    QList<GridCode> codes;
    for (int i = 0; i <= 3; ++i)
        codes.append({QString::number(i), i});
    grid.addColumn({.name = QStringLiteral("nom"), .x = 9, .width = 1216})
        .addColumn({.name = QStringLiteral("valor"),
            .x = 1234,
            .width = 494,
            .alignment = GridAlignment::Center,
            .editStyle = GridEditStyle::RadioButtons,
            .codeTable = codes,
            .radioColumns = 4})
        .addColumn({.name = QStringLiteral("aplicar"),
            .x = 1737,
            .width = 366,
            .alignment = GridAlignment::Center,
            .editStyle = GridEditStyle::CheckBox,
            .checkOn = 2,
            .checkOff = 0,
            .checkThird = 1});
    grid.addPicture({.name = QStringLiteral("p_1"), .file = pictureFile, .x = 2112, .width = 174, .handPointer = true});
    GridPresentation::add(grid);
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<DataWindowControl> control;

    explicit Fixture(int height = 200)
    {
        QImage red(38, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString picture = dir.filePath(QStringLiteral("icon.png"));
        red.save(picture);
        registerGrid(picture);
        control = std::make_unique<DataWindowControl>();
        control->setObjectName(QStringLiteral("dw_1"));
        (void)control->setDataObject(gridName);
        control->resize(ux(2277), height);
    }

    long append(const QString& name, const QVariant& value = {}, const QVariant& mark = {})
    {
        DataStore& store = control->store();
        const long row = store.insertRow(0);
        control->scrollToRow(store.rowCount());
        (void)store.setItem(row, 1, name);
        (void)store.setItem(row, 2, value);
        (void)store.setItem(row, 3, mark);
        return row;
    }

    bool show()
    {
        control->show();
        return QTest::qWaitForWindowExposed(control.get());
    }

    QImage cell(long row, const QString& object) const
    {
        return control->grab().toImage().copy(control->objectRect(row, object));
    }
};

// Presses the left button at `pos` (the control's coordinates) on whatever widget lies there.
void clickAt(QWidget& control, QPoint pos, bool doubleClick = false)
{
    QWidget* target = control.childAt(pos);
    QVERIFY(target);
    const QPoint local = target->mapFrom(&control, pos);
    if (doubleClick)
        QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
}

// The horizontal pixel range in which two equally sized images differ; empty when they are equal.
std::pair<int, int> differingColumns(const QImage& a, const QImage& b)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < a.width(); ++x) {
        for (int y = 0; y < a.height(); ++y) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class TestDataWindowControl : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void clickReportsRowAndObject_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("targetRow"); // 0 = header band, -1 = below the last row
        QTest::addColumn<QString>("target"); // the object to hit, or empty for the point given below
        QTest::addColumn<int>("targetX"); // pixel column used when no object is named
        QTest::addColumn<long>("expectedRow");
        QTest::addColumn<QString>("expectedObject");

        QTest::newRow("row after scrolling") << 30 << 27 << "nom" << 0 << 27L << "nom";
        QTest::newRow("first row") << 30 << 1 << "valor" << 0 << 1L << "valor";
        QTest::newRow("picture of a row") << 30 << 28 << "p_1" << 0 << 28L << "p_1";
        QTest::newRow("gap between cells keeps the row") << 30 << 29 << "" << 268 << 29L << "";
        QTest::newRow("header text") << 30 << 0 << "valor_t" << 0 << 0L << "valor_t";
        QTest::newRow("below the last row") << 2 << -1 << "" << 100 << 0L << "";
        QTest::newRow("empty grid") << 0 << -1 << "" << 100 << 0L << "";
    }

    void clickReportsRowAndObject()
    {
        QFETCH(int, rows);
        QFETCH(int, targetRow);
        QFETCH(QString, target);
        QFETCH(int, targetX);
        QFETCH(long, expectedRow);
        QFETCH(QString, expectedObject);

        Fixture f(120);
        for (int i = 1; i <= rows; ++i)
            f.append(QStringLiteral("row %1").arg(i), i % 4, 0);
        QVERIFY(f.show());
        if (targetRow > 0)
            f.control->scrollToRow(targetRow);

        QPoint pos;
        if (targetRow < 0) {
            pos = QPoint(targetX, f.control->height() - 3);
        } else if (target.isEmpty()) {
            pos = QPoint(targetX, f.control->objectRect(targetRow, QStringLiteral("nom")).center().y());
        } else {
            const QRect rect = f.control->objectRect(targetRow, target);
            QVERIFY(!rect.isEmpty());
            QVERIFY(f.control->rect().contains(rect.center()));
            pos = rect.center();
        }
        QSignalSpy clicked(f.control.get(), &DataWindowControl::clicked);
        clickAt(*f.control, pos);
        QCOMPARE(clicked.count(), 1);
        const QList<QVariant> args = clicked.takeFirst();
        QCOMPARE(ux(args.at(0).toInt()), pos.x());
        QCOMPARE(uy(args.at(1).toInt()), pos.y());
        QCOMPARE(args.at(2).value<long>(), expectedRow);
        QCOMPARE(args.at(3).toString(), expectedObject);
    }

    void doubleClickFollowsTheClick()
    {
        Fixture f;
        for (int i = 1; i <= 3; ++i)
            f.append(QStringLiteral("row %1").arg(i), 1, 0);
        QVERIFY(f.show());
        QSignalSpy clicked(f.control.get(), &DataWindowControl::clicked);
        QSignalSpy doubleClicked(f.control.get(), &DataWindowControl::doubleClicked);
        const QPoint pos = f.control->objectRect(2, QStringLiteral("p_1")).center();
        clickAt(*f.control, pos);
        clickAt(*f.control, pos, true);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(doubleClicked.count(), 1);
        QCOMPARE(doubleClicked.first().at(2).value<long>(), 2L);
        QCOMPARE(doubleClicked.first().at(3).toString(), QStringLiteral("p_1"));
    }

    void disabledControlEmitsNothing()
    {
        Fixture f;
        f.append(QStringLiteral("only"), 1, 0);
        QVERIFY(f.show());
        f.control->setEnabled(false);
        QSignalSpy clicked(f.control.get(), &DataWindowControl::clicked);
        QSignalSpy doubleClicked(f.control.get(), &DataWindowControl::doubleClicked);
        const QPoint pos = f.control->objectRect(1, QStringLiteral("nom")).center();
        clickAt(*f.control, pos);
        clickAt(*f.control, pos, true);
        clickAt(*f.control, f.control->objectRect(0, QStringLiteral("nom_t")).center());
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(doubleClicked.count(), 0);
        f.control->setEnabled(true);
        clickAt(*f.control, pos);
        QCOMPARE(clicked.count(), 1);
    }

    void handlerMayDeleteTheWindow_data()
    {
        QTest::addColumn<bool>("onDoubleClick");
        QTest::newRow("closed by the click, double click follows") << false;
        QTest::newRow("closed by the double click, click follows") << true;
    }

    void handlerMayDeleteTheWindow()
    {
        QFETCH(bool, onDoubleClick);
        Fixture f;
        auto* window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        DataWindowControl* control = f.control.release();
        layout->addWidget(control);
        control->store().insertRow(0);
        window->resize(ux(2277), 200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QPointer<QWidget> watch(window);
        int handled = 0;
        const auto closeWindow = [&](int, int, long, const QString&) {
            ++handled;
            control->window()->close();
            control->window()->deleteLater();
        };
        if (onDoubleClick)
            connect(control, &DataWindowControl::doubleClicked, window, closeWindow);
        else
            connect(control, &DataWindowControl::clicked, window, closeWindow);
        QSignalSpy doubleClicked(control, &DataWindowControl::doubleClicked);
        QSignalSpy clicked(control, &DataWindowControl::clicked);

        const QPoint pos = control->objectRect(1, QStringLiteral("nom")).center();
        QWidget* target = control->childAt(pos);
        const QPoint local = target->mapFrom(control, pos);
        if (onDoubleClick) {
            QTest::mouseDClick(target, Qt::LeftButton, {}, local);
            QTest::mouseClick(target, Qt::LeftButton, {}, local);
        } else {
            QTest::mouseClick(target, Qt::LeftButton, {}, local);
            QTest::mouseDClick(target, Qt::LeftButton, {}, local);
        }
        QCOMPARE(handled, 1);
        QCOMPARE(clicked.count(), onDoubleClick ? 0 : 1);
        QCOMPARE(doubleClicked.count(), onDoubleClick ? 1 : 0);
        QVERIFY(watch);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch);
    }

    void radioCellMarksItsCode()
    {
        Fixture f;
        const QList<QVariant> values = {0, 1, 2, 3, QVariant(), 5, 2.0};
        for (const QVariant& value : values)
            f.append(QStringLiteral("r"), value, 0);
        QVERIFY(f.show());
        const QImage none = f.cell(5, QStringLiteral("valor"));
        QVERIFY(!none.isNull());
        const int quarter = none.width() / 4;
        for (long row : {1L, 2L, 3L, 4L, 7L}) {
            const auto code = static_cast<int>(f.control->store().getItemNumber(row, 2).value_or(-1));
            const auto [first, last] = differingColumns(f.cell(row, QStringLiteral("valor")), none);
            QVERIFY2(first >= 0, qPrintable(QStringLiteral("row %1 marks nothing").arg(row)));
            QVERIFY2(first >= code * quarter && last < (code + 1) * quarter,
                qPrintable(QStringLiteral("row %1 marks columns %2..%3").arg(row).arg(first).arg(last)));
        }
        QCOMPARE(f.cell(6, QStringLiteral("valor")), none);

        // A value set afterwards moves the mark.
        QCOMPARE(f.control->store().setItem(6, 2, 3), 1);
        QCOMPARE(f.cell(6, QStringLiteral("valor")), f.cell(4, QStringLiteral("valor")));
    }

    void checkBoxShowsThreeStates()
    {
        Fixture f;
        for (const QVariant& mark : {QVariant(0), QVariant(1), QVariant(2), QVariant()})
            f.append(QStringLiteral("r"), 0, mark);
        QVERIFY(f.show());
        const QImage off = f.cell(1, QStringLiteral("aplicar"));
        const QImage third = f.cell(2, QStringLiteral("aplicar"));
        const QImage on = f.cell(3, QStringLiteral("aplicar"));
        QVERIFY(off != third);
        QVERIFY(off != on);
        QVERIFY(third != on);
        QCOMPARE(f.cell(4, QStringLiteral("aplicar")), off);
    }

    void pictureIsRepeatedInEveryRow()
    {
        Fixture f;
        f.append(QStringLiteral("a"), 0, 0);
        f.append(QStringLiteral("b"), 1, 0);
        QVERIFY(f.show());
        const QImage image = f.control->grab().toImage();
        for (long row : {1L, 2L}) {
            const QRect rect = f.control->objectRect(row, QStringLiteral("p_1"));
            QCOMPARE(QColor(image.pixel(rect.left() + 2, rect.center().y())), QColor(Qt::red));
        }
    }

    void propertiesByObjectName()
    {
        Fixture f;
        f.append(QStringLiteral("a"), 0, 0);
        DataWindowControl& dw = *f.control;
        QCOMPARE(dw.setObjectText(QStringLiteral("valor_t"), QStringLiteral("  Valor")), 1);
        QCOMPARE(dw.setObjectBackground(QStringLiteral("valor_t"), QColor(0, 0, 255)), 1);
        QCOMPARE(dw.setObjectColor(QStringLiteral("valor_t"), QColor(Qt::white)), 1);
        QCOMPARE(dw.setObjectBackground(QStringLiteral("nom"), QColor(0, 255, 0)), 1);
        dw.setGridColor(QColor(255, 255, 0));
        QCOMPARE(dw.setObjectText(QStringLiteral("nom"), QStringLiteral("columns have no text")), -1);
        QCOMPARE(dw.setObjectColor(QStringLiteral("no_such"), QColor(Qt::red)), -1);

        QCOMPARE(dw.objectText(QStringLiteral("VALOR_T")), QStringLiteral("  Valor"));
        QCOMPARE(dw.objectColor(QStringLiteral("valor_t")), QColor(Qt::white));
        QCOMPARE(dw.objectBackground(QStringLiteral("valor_t")), QColor(0, 0, 255));
        QCOMPARE(dw.model().headerData(1, Qt::Horizontal).toString(), QStringLiteral("Valor"));

        QVERIFY(f.show());
        const QImage image = dw.grab().toImage();
        const QRect header = dw.objectRect(0, QStringLiteral("valor_t"));
        QCOMPARE(QColor(image.pixel(header.right() - 1, header.top() + 1)), QColor(0, 0, 255));
        const QRect name = dw.objectRect(1, QStringLiteral("nom"));
        QCOMPARE(QColor(image.pixel(name.right() - 1, name.top() + 1)), QColor(0, 255, 0));
        QCOMPARE(QColor(image.pixel(name.left() + 4, name.bottom() + 20)), QColor(255, 255, 0));

        // Emptying the grid keeps the run-time settings; a new assignment brings back the design.
        dw.reset();
        f.append(QStringLiteral("b"));
        QCOMPARE(dw.objectBackground(QStringLiteral("nom")), QColor(0, 255, 0));
        QVERIFY(dw.setDataObject(gridName));
        QCOMPARE(dw.store().rowCount(), 0L);
        QCOMPARE(dw.objectText(QStringLiteral("valor_t")), QStringLiteral("Value"));
        QVERIFY(!dw.setDataObject(QStringLiteral("d_not_registered")));
        QCOMPARE(dw.dataObject(), gridName);
    }

    void hidingAColumnObjectHidesItsColumn()
    {
        Fixture f;
        f.append(QStringLiteral("a"), 1, 2);
        QVERIFY(f.show());
        DataWindowControl& dw = *f.control;
        const QRect valor = dw.objectRect(1, QStringLiteral("valor"));
        const QRect aplicar = dw.objectRect(1, QStringLiteral("aplicar"));

        QCOMPARE(dw.setObjectVisible(QStringLiteral("valor_t"), false), 1);
        QCOMPARE(dw.setObjectVisible(QStringLiteral("valor"), false), 1);
        QVERIFY(dw.view()->isColumnHidden(1));
        QVERIFY(!dw.isObjectVisible(QStringLiteral("valor")));
        QVERIFY(dw.objectRect(1, QStringLiteral("valor")).isEmpty());
        QVERIFY(dw.objectRect(0, QStringLiteral("valor_t")).isEmpty());
        QCOMPARE(dw.objectRect(1, QStringLiteral("aplicar")), aplicar);

        QSignalSpy clicked(&dw, &DataWindowControl::clicked);
        clickAt(dw, valor.center());
        clickAt(dw, QPoint(valor.center().x(), dw.objectRect(0, QStringLiteral("aplicar_t")).center().y()));
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).at(3).toString(), QString());
        QCOMPARE(clicked.at(0).at(2).value<long>(), 1L);
        QCOMPARE(clicked.at(1).at(3).toString(), QString());

        dw.reset();
        f.append(QStringLiteral("b"), 1, 2);
        QVERIFY(dw.view()->isColumnHidden(1));
        QCOMPARE(dw.setObjectVisible(QStringLiteral("valor"), true), 1);
        QVERIFY(!dw.view()->isColumnHidden(1));
        QCOMPARE(dw.objectRect(1, QStringLiteral("valor")), valor);
    }

    void handPointerOverItsObjects_data()
    {
        QTest::addColumn<long>("row");
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("wholeGrid");
        QTest::addColumn<int>("shape");
        QTest::newRow("picture asks for the hand") << 1L << "p_1" << false << int(Qt::PointingHandCursor);
        QTest::newRow("plain column keeps the arrow") << 1L << "nom" << false << int(Qt::ArrowCursor);
        QTest::newRow("header keeps the arrow") << 0L << "nom_t" << false << int(Qt::ArrowCursor);
        QTest::newRow("hand over the whole grid") << 0L << "nom_t" << true << int(Qt::PointingHandCursor);
    }

    void handPointerOverItsObjects()
    {
        QFETCH(long, row);
        QFETCH(QString, object);
        QFETCH(bool, wholeGrid);
        QFETCH(int, shape);
        Fixture f;
        if (wholeGrid) {
            GridPresentation hand = *GridPresentation::find(gridName);
            hand.setHandPointer(true);
            GridPresentation::add(hand);
            QVERIFY(f.control->setDataObject(gridName));
        }
        f.append(QStringLiteral("a"), 0, 0);
        QVERIFY(f.show());
        const QPoint pos = f.control->objectRect(row, object).center();
        QWidget* target = f.control->childAt(pos);
        QVERIFY(target);
        const QPoint local = target->mapFrom(f.control.get(), pos);
        QMouseEvent move(
            QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QCOMPARE(int(target->cursor().shape()), shape);
    }

    void sectionsFollowTheLayout()
    {
        // Column order differs from the left-to-right order, as in the GRI reference list.
        DataWindowDef def(QStringLiteral("d_test_reversed"));
        def.setExternal(true);
        def.addColumn(QStringLiteral("id_indicador"), ColumnType::Long)
            .addColumn(QStringLiteral("gri"), ColumnType::Char, 50);
        DataWindowDef::add(def);
        GridPresentation grid(QStringLiteral("d_test_reversed"));
        grid.addText({.name = QStringLiteral("gri_t"), .text = QStringLiteral("Indicador GRI"), .x = 9, .width = 329})
            .addText({.name = QStringLiteral("id_indicador_t"), .text = QStringLiteral("Id"), .x = 347, .width = 329})
            .addColumn({.name = QStringLiteral("gri"), .x = 9, .width = 329})
            .addColumn({.name = QStringLiteral("id_indicador"), .x = 347, .width = 329});
        GridPresentation::add(grid);

        DataWindowControl dw;
        QVERIFY(dw.setDataObject(QStringLiteral("d_test_reversed")));
        dw.resize(ux(357), 100);
        const long row = dw.store().insertRow(0);
        QCOMPARE(dw.store().setItem(row, QStringLiteral("gri"), QStringLiteral("G4-1")), 1);
        dw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dw));
        QCOMPARE(dw.view()->columnAt(ux(9) + 5), 1);
        QCOMPARE(dw.view()->columnAt(ux(347) + 5), 0);
        QCOMPARE(dw.model().headerData(1, Qt::Horizontal).toString(), QStringLiteral("Indicador GRI"));

        // Without a registered presentation every column stands beside the previous one.
        DataWindowDef plain(QStringLiteral("d_test_plain"));
        plain.addColumn(QStringLiteral("a"), ColumnType::Char).addColumn(QStringLiteral("b"), ColumnType::Char);
        DataWindowDef::add(plain);
        QVERIFY(dw.setDataObject(QStringLiteral("d_test_plain")));
        QCOMPARE(dw.objectText(QStringLiteral("b_t")), QStringLiteral("b"));
        (void)dw.store().insertRow(0);
        QVERIFY(dw.objectRect(1, QStringLiteral("a")).right() < dw.objectRect(1, QStringLiteral("b")).left());
    }

    void scrollToRowShowsTheLastRow()
    {
        Fixture f(100);
        for (int i = 1; i <= 40; ++i)
            f.append(QStringLiteral("row %1").arg(i));
        QCOMPARE(f.control->store().getRow(), 40L);
        QVERIFY(f.show());
        const QRect visible(
            f.control->view()->viewport()->mapTo(f.control.get(), QPoint(0, 0)), f.control->view()->viewport()->size());
        QVERIFY(visible.contains(f.control->objectRect(40, QStringLiteral("nom"))));
        QCOMPARE(f.control->scrollToRow(3), 1L);
        QVERIFY(visible.contains(f.control->objectRect(3, QStringLiteral("nom"))));
        QCOMPARE(f.control->store().getRow(), 3L);
    }
};

VEK_REGISTER_TEST(TestDataWindowControl)
#include "TestDataWindowControl.moc"
