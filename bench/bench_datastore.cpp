// SPDX-License-Identifier: GPL-3.0-or-later
// Retrieve speed of DataStore against stepping the same SELECT through a forward-only QSqlQuery
// that reads every column of every row into a QVariant and nothing more. The two are measured in
// turn in each round, each round starting with the other one; the figures are medians.
#include "BenchReport.h"
#include "TempDatabase.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowDef.h"
#include "platform/data/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rowCount = 100000;
constexpr int rounds = 9;
constexpr double target = 1.05;

DataWindowDef valuesDef()
{
    DataWindowDef def(QStringLiteral("d_bench_valors"));
    def.addColumn(QStringLiteral("id_valors"), ColumnType::Long, 0, true, true)
        .addColumn(QStringLiteral("id_indicador"), ColumnType::Long, 0, false, true)
        .addColumn(QStringLiteral("data"), ColumnType::DateTime, 0, false, true);
    for (int i = 1; i <= 5; ++i)
        def.addColumn(QStringLiteral("camp_%1").arg(i), ColumnType::Number, 0, false, true);
    def.setFrom(QStringLiteral("t_valors_indicadors"));
    def.setUpdateTable(QStringLiteral("t_valors_indicadors"));
    def.setOrderBy(QStringLiteral("data, id_valors"));
    return def;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TempDatabase db(QStringLiteral("vek_bench"));
    const QString sql = QStringLiteral(
        "CREATE TABLE t_valors_indicadors (id_valors INTEGER PRIMARY KEY, id_indicador INTEGER, data TIMESTAMP, "
        "camp_1 DOUBLE PRECISION, camp_2 DOUBLE PRECISION, camp_3 DOUBLE PRECISION, camp_4 DOUBLE PRECISION, "
        "camp_5 DOUBLE PRECISION);\n"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n"
        "INSERT INTO t_valors_indicadors SELECT i, i % 97, datetime('2000-01-01', '+' || i || ' minutes'), "
        "i * 0.5, i * 1.25, i % 1000, i / 7.0, NULL FROM n;")
                            .arg(rowCount);
    QString error;
    if (!db.create({}, sql, &error)) {
        std::fprintf(stderr, "cannot create the database: %s\n", qPrintable(error));
        return 1;
    }
    auto t = db.connect(true, &error);
    if (!t) {
        std::fprintf(stderr, "cannot connect: %s\n", qPrintable(error));
        return 1;
    }

    const DataWindowDef def = valuesDef();
    const QString select = def.selectSql(QString());
    std::vector<double> plainMs;
    std::vector<double> storeMs;
    long long checksum = 0;
    auto plainQuery = [&]() -> double {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(t->database());
        query.setForwardOnly(true);
        query.exec(select);
        const int columns = query.record().count();
        long rows = 0;
        while (query.next()) {
            for (int i = 0; i < columns; ++i) {
                const QVariant value = query.value(i);
                checksum += value.isNull() ? 0 : 1;
            }
            ++rows;
        }
        return rows == rowCount ? BenchReport::ms(timer) : -1;
    };
    auto storeRetrieve = [&]() -> double {
        QElapsedTimer timer;
        timer.start();
        DataStore store;
        store.setDefinition(def);
        store.setTransObject(*t);
        const long rows = store.retrieve();
        if (rows != rowCount) {
            std::fprintf(stderr, "DataStore read %ld rows: %s\n", rows, qPrintable(store.lastError()));
            return -1;
        }
        const double ms = BenchReport::ms(timer);
        checksum += store.getItemNumber(rows, 1).value_or(0);
        return ms;
    };
    for (int round = 0; round < rounds; ++round) {
        const bool storeFirst = round % 2 == 1;
        const double storeTime = storeFirst ? storeRetrieve() : 0;
        const double plainTime = plainQuery();
        const double storeLater = storeFirst ? storeTime : storeRetrieve();
        if (plainTime < 0 || storeLater < 0) {
            std::fprintf(stderr, "a read did not return every row\n");
            return 1;
        }
        plainMs.push_back(plainTime);
        storeMs.push_back(storeLater);
    }

    const double plain = BenchReport::median(plainMs);
    const double store = BenchReport::median(storeMs);
    std::printf("rows: %d, rounds: %d (median)\n", rowCount, rounds);
    std::printf("QSqlQuery forward-only: %.1f ms\n", plain);
    std::printf("DataStore::retrieve:    %.1f ms\n", store);
    std::printf("ratio: %.2f (target <= %.2f)\n", store / plain, target);
    std::printf("checksum: %lld\n", checksum);
    BenchReport::figure("DataStore::retrieve of the rows", store, "QSqlQuery forward-only", plain, target);
    return 0;
}
