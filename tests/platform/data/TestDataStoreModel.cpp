// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/DataStoreModel.h"

#include "platform/data/DataStore.h"

#include "TestRegistry.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(ColumnType)

namespace {

DataWindowDef listDef()
{
    DataWindowDef def(QStringLiteral("d_model_test"));
    def.setExternal(true);
    def.addColumn(QStringLiteral("nom"), ColumnType::Char, 100)
        .addColumn(QStringLiteral("valor"), ColumnType::Number)
        .addColumn(QStringLiteral("data"), ColumnType::DateTime);
    return def;
}

// Every cell the model shows, row by row, as display text.
QStringList shownCells(const QAbstractItemModel& model)
{
    QStringList cells;
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(r, c).data().toString();
    }
    return cells;
}

QStringList storeCells(const DataStore& store)
{
    QStringList cells;
    for (long r = 1; r <= store.rowCount(); ++r) {
        for (int c = 1; c <= store.columnCount(); ++c)
            cells << DataStoreModel::displayText(store.getItem(r, c), store.definition().column(c)->type);
    }
    return cells;
}

long appendRow(DataStore& store, const QString& name, const QVariant& value)
{
    const long row = store.insertRow(0);
    (void)store.setItem(row, 1, name);
    (void)store.setItem(row, 2, value);
    return row;
}

} // namespace

class TestDataStoreModel : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        DataStoreModel::setDecimalSeparator(QLatin1Char('.'));
    }

    void followsEveryStoreChange()
    {
        DataStore store;
        store.setDefinition(listDef());
        DataStoreModel model(store);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        appendRow(store, QStringLiteral("a"), 1);
        appendRow(store, QStringLiteral("b"), 2);
        appendRow(store, QStringLiteral("c"), 3);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 3);

        // A row inserted in the middle, then filled: the rows around it keep their values.
        const long middle = store.insertRow(2);
        QCOMPARE(middle, 2L);
        QCOMPARE(inserted.last().at(1).toInt(), 1);
        QCOMPARE(inserted.last().at(2).toInt(), 1);
        QCOMPARE(model.index(1, 0).data().toString(), QString());
        QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("b"));
        QCOMPARE(store.setItem(middle, 1, QStringLiteral("new")), 1);
        QCOMPARE(changed.last().at(0).toModelIndex(), model.index(1, 0));
        QCOMPARE(shownCells(model), storeCells(store));

        QCOMPARE(store.deleteRow(3), 1);
        QCOMPARE(removed.last().at(1).toInt(), 2);
        QCOMPARE(store.deleteRow(1), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("new"));
        QCOMPARE(shownCells(model), storeCells(store));

        store.reset();
        QCOMPARE(model.rowCount(), 0);
        appendRow(store, QStringLiteral("again"), 4.5);
        QCOMPARE(shownCells(model), storeCells(store));

        DataWindowDef narrow(QStringLiteral("d_model_narrow"));
        narrow.setExternal(true);
        narrow.addColumn(QStringLiteral("only"), ColumnType::Long);
        store.setDefinition(narrow);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(store.setItem(store.insertRow(0), 1, 7), 1);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("7"));
    }

    void picksUpRowsPresentAtConstruction()
    {
        DataStore store;
        store.setDefinition(listDef());
        appendRow(store, QStringLiteral("before"), 1);
        DataStoreModel model(store);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);
        appendRow(store, QStringLiteral("after"), 2);
        QCOMPARE(shownCells(model), storeCells(store));
    }

    void headerTextsOverrideColumnNames()
    {
        DataStore store;
        store.setDefinition(listDef());
        DataStoreModel model(store);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("valor"));
        QVERIFY(model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Value")));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
        store.reset();
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
        QVERIFY(model.setHeaderData(1, Qt::Horizontal, QString()));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("valor"));
        QVERIFY(!model.setHeaderData(3, Qt::Horizontal, QStringLiteral("none")));
        QVERIFY(!model.setHeaderData(0, Qt::Vertical, QStringLiteral("row")));
    }

    void displayText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<ColumnType>("type");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null number is empty") << QVariant() << ColumnType::Number << QChar(u'.') << QString();
        QTest::newRow("whole number has no fraction") << QVariant(3.0) << ColumnType::Number << QChar(u'.') << "3";
        QTest::newRow("at most fifteen significant digits")
            << QVariant(0.1 + 0.2) << ColumnType::Number << QChar(u'.') << "0.3";
        QTest::newRow("a share computed in doubles")
            << QVariant(1203750 * (100.0 / 2500000)) << ColumnType::Number << QChar(u',') << "48,15";
        QTest::newRow("fifteen digits stay")
            << QVariant(1234567.89012345) << ColumnType::Number << QChar(u',') << "1234567,89012345";
        QTest::newRow("a million, no exponent") << QVariant(1e6) << ColumnType::Number << QChar(u',') << "1000000";
        QTest::newRow("tiny, no exponent") << QVariant(2.5e-7) << ColumnType::Number << QChar(u',') << "0,00000025";
        QTest::newRow("edition's comma") << QVariant(12.5) << ColumnType::Number << QChar(u',') << "12,5";
        QTest::newRow("negative fraction with comma")
            << QVariant(-0.25) << ColumnType::Number << QChar(u',') << "-0,25";
        QTest::newRow("long") << QVariant(qlonglong(-42)) << ColumnType::Long << QChar(u',') << "-42";
        QTest::newRow("date without time of day") << QVariant(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)))
                                                  << ColumnType::DateTime << QChar(u'.') << "04/03/2021";
        QTest::newRow("text with a point keeps it")
            << QVariant(QStringLiteral("v1.5")) << ColumnType::Char << QChar(u',') << "v1.5";
    }

    void displayText()
    {
        QFETCH(QVariant, value);
        QFETCH(ColumnType, type);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        DataStoreModel::setDecimalSeparator(separator);
        QCOMPARE(DataStoreModel::displayText(value, type), expected);
    }
};

VEK_REGISTER_TEST(TestDataStoreModel)
#include "TestDataStoreModel.moc"
