// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ChartDataFile.h"

#include "platform/data/DataStore.h"
#include "platform/data/DataWindowDef.h"

#include "TestRegistry.h"
#include "WriteLimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

using Rows = QList<QVariantList>;

const QString goldenDir = QStringLiteral(VEK_SOURCE_DIR "/tests/platform/charts/fixtures/chart/");

// The columns the list windows' data stores have, in a different order, with `valor` as a
// number column so that fractions reach the writer.
DataWindowDef chartDef(ChartKind kind)
{
    DataWindowDef def(QStringLiteral("d_chart_rows"));
    def.addColumn(QStringLiteral("id"), ColumnType::Long)
        .addColumn(kind == ChartKind::Questions ? QStringLiteral("preg_cat") : QStringLiteral("nom_cat"),
            ColumnType::Char, 200)
        .addColumn(QStringLiteral("valor"), ColumnType::Number)
        .addColumn(QStringLiteral("vector"), ColumnType::Long);
    if (kind == ChartKind::Commitments)
        def.addColumn(QStringLiteral("aplica"), ColumnType::Long);
    def.setExternal(true);
    return def;
}

// Each row: vector, valor, text[, aplica]; an invalid QVariant is NULL.
bool fill(DataStore& store, ChartKind kind, const Rows& rows)
{
    store.setDefinition(chartDef(kind));
    const QString text = kind == ChartKind::Questions ? QStringLiteral("preg_cat") : QStringLiteral("nom_cat");
    for (const QVariantList& r : rows) {
        const long row = store.insertRow(0);
        if (row < 1 || store.setItem(row, QStringLiteral("id"), qlonglong(row)) != 1
            || store.setItem(row, QStringLiteral("vector"), r.at(0)) != 1
            || store.setItem(row, QStringLiteral("valor"), r.at(1)) != 1 || store.setItem(row, text, r.at(2)) != 1)
            return false;
        if (kind == ChartKind::Commitments && store.setItem(row, QStringLiteral("aplica"), r.at(3)) != 1)
            return false;
    }
    return true;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QVariant null;

} // namespace

class TestChartDataFile : public QObject {
    Q_OBJECT

private slots:
    void writesGoldenFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<int>("lines");

        const auto q = static_cast<int>(ChartKind::Questions);
        const auto c = static_cast<int>(ChartKind::Commitments);
        QTest::newRow("questions, no rows") << q << Rows{} << "questions-empty.xml" << 26;
        QTest::newRow("commitments, no rows") << c << Rows{} << "commitments-empty.xml" << 27;
        // Vectors interleaved; labels run on across groups; a null answer or text leaves a gap,
        // a vector of no group takes no number; answers are whole numbers times 33, unbounded.
        QTest::newRow("questions, order, values and nulls")
            << q
            << Rows {
                   {2, 0, QStringLiteral("B zero")},
                   {1, 1, QStringLiteral("A one")},
                   {2, 2, QStringLiteral("B two")},
                   {1, 3, QStringLiteral("A three")},
                   {3, 4, QStringLiteral("C four")},
                   {0, 3, QStringLiteral("Zero vector")},
                   {4, 3, QStringLiteral("Vector four")},
                   {null, 3, QStringLiteral("No vector")},
                   {1, null, QStringLiteral("A null answer")},
                   {1, 2, null},
                   {3, 2.9, QStringLiteral("C fraction")},
                   {3, -1, QStringLiteral("C negative")},
                   {1, 0, QStringLiteral("")},
               }
            << "questions-order.xml" << 34;
        QTest::newRow("questions, escapes and Windows-1252")
            << q
            << Rows {
                   {1, 3, QStringLiteral("L'empresa & <socis> diu \"sí\"")},
                   {2, 1, QStringLiteral("Àrea: é à ç ñ · ü € œ")},
                   {3, 2, QStringLiteral("Fora: ő 😀 ∑ fi")},
                   {3, 0, QStringLiteral("tab\there, line\r\nbreak, bell\a end")},
               }
            << "questions-texts.xml" << 30;
        // aplica other than 0, null included, is not applicable: value 100, white, answer unused.
        QTest::newRow("commitments, applicable or not")
            << c
            << Rows {
                   {1, 2, QStringLiteral("Applicable two"), 0},
                   {1, 3, QStringLiteral("Not applicable three"), 1},
                   {2, 1, QStringLiteral("Null aplica"), null},
                   {2, null, QStringLiteral("N/A null value"), 1},
                   {2, null, QStringLiteral("Applicable null value"), 0},
                   {3, 1, null, 0},
                   {3, 0, QStringLiteral("Aplica two"), 2},
                   {3, 3, QStringLiteral("D'acord & <bé>"), 0},
                   {null, 1, QStringLiteral("No vector"), 0},
               }
            << "commitments-rows.xml" << 33;
    }

    void writesGoldenFile()
    {
        QFETCH(int, kind);
        QFETCH(Rows, rows);
        QFETCH(QString, golden);
        QFETCH(int, lines);
        const auto chartKind = static_cast<ChartKind>(kind);

        DataStore store;
        QVERIFY(fill(store, chartKind, rows));
        const QByteArray expected = readFile(goldenDir + golden);
        QCOMPARE(expected.count("\r\n"), lines);
        QCOMPARE(expected.count('\n'), lines); // no bare line feed anywhere

        const QByteArray bytes = ChartDataFile::bytes(chartKind, store);
        QCOMPARE(bytes, expected);

        // Through the path: the stored form with `\` and other case, over an older, longer file.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Grafic_1")));
        const QString target = dir.path() + QStringLiteral("/Grafic_1/data.xml");
        QVERIFY(writeFile(target, QByteArray(4000, 'x')));
        escriu_dades_grafic(dir.path() + QStringLiteral("/grafic_1\\data.xml"), chartKind, store);
        QCOMPARE(readFile(target), expected);
        QCOMPARE(QDir(dir.path() + QStringLiteral("/Grafic_1")).entryList(QDir::Files),
            QStringList{QStringLiteral("data.xml")});
    }

    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("write fails part-way") << "size limit";
        QTest::newRow("read-only folder") << "read-only";
    }

    void failedWriteKeepsOldFile()
    {
        QFETCH(QString, failure);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QStringLiteral("/grafic_2");
        QVERIFY(QDir().mkdir(folder));
        const QString target = folder + QStringLiteral("/data.xml");
        const QByteArray old = "<graph>the previous chart</graph>\r\n";
        QVERIFY(writeFile(target, old));

        DataStore store;
        QVERIFY(fill(store, ChartKind::Commitments, {{1, 2, QStringLiteral("Applicable two"), 0}}));
        bool written = true;
        QString error;
        if (failure == QLatin1String("size limit")) {
            testsupport::FileSizeLimit limit(300);
            QVERIFY(limit.ok());
            written = ChartDataFile::write(target, ChartKind::Commitments, store, &error);
        } else {
            if (geteuid() == 0)
                QSKIP("folder permissions do not bind root");
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            written = ChartDataFile::write(target, ChartKind::Commitments, store, &error);
            QVERIFY(QFile::setPermissions(
                folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(target), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.xml")});
    }

    void missingFolderIsNotCreated()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        DataStore store;
        QVERIFY(fill(store, ChartKind::Questions, {}));
        QString error;
        QVERIFY(!ChartDataFile::write(
            dir.path() + QStringLiteral("/grafic_1/data.xml"), ChartKind::Questions, store, &error));
        QVERIFY(!error.isEmpty());
        escriu_dades_grafic(dir.path() + QStringLiteral("/grafic_1/data.xml"), ChartKind::Questions, store);
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

VEK_REGISTER_TEST(TestChartDataFile)
#include "TestChartDataFile.moc"
