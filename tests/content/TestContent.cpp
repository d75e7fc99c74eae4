// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempDatabase.h"
#include "common/MessageTexts.h"
#include "common/globals.h"

#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

/**
 * Checks the database content that ships with each language edition: db/schema.sql followed by
 * db/content/<lang>.sql is built with the sqlite3 command line, once per edition, and every test
 * function runs for every edition (one global data row each). An edition without a content file
 * fails contentFileExists and is skipped, with a message, by the other checks.
 */
namespace {

const QString sourceDir = QStringLiteral(VEK_SOURCE_DIR);
const QStringList editions{
    QStringLiteral("cat"), QStringLiteral("cas"), QStringLiteral("eus"), QStringLiteral("gal"), QStringLiteral("eng")};

// Editions whose translation of eng.sql has not been written yet: their presence check is expected
// to fail. Take an edition out of this list in the change that adds its content file.
const QStringList pendingTranslations{};

// Literal indexes that nothing reads; every other index is read by a window, a report or
// one of our own messages.
const QSet<int> spareLiterals{
    9, 17, 20, 22, 25, 26, 35, 37, 53, 54, 55, 103, 104, 122, 123, 124, 125, 137, 146, 147, 149, 150};

const QStringList fallbackDocuments{
    QStringLiteral("tabla_GRI.doc"), QStringLiteral("tabla_PES.doc"), QStringLiteral("verificacio_memoria.doc")};

QString contentPath(const QString& language)
{
    return sourceDir + QStringLiteral("/db/content/") + language + QStringLiteral(".sql");
}

bool readText(const QString& path, QString& text, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

QString text(const QJsonObject& row, const QString& column)
{
    return row.value(column).toString();
}

bool isBlank(const QJsonValue& value)
{
    return value.toString().trimmed().isEmpty();
}

struct SizedColumn {
    QString table;
    QString column; // as written in SQL, quotes included
    int width;
};

/** The text columns of db/schema.sql with their widths (VARCHAR(n), and TEXT for long texts). */
QList<SizedColumn> sizedColumns(const QString& schema)
{
    static const QRegularExpression tableLine(QStringLiteral(R"(^CREATE TABLE (\w+))"));
    static const QRegularExpression columnLine(QStringLiteral(R"(^\s+("?\w+"?)\s+(VARCHAR\((\d+)\)|TEXT\b))"));
    QList<SizedColumn> columns;
    QString table;
    for (const QString& line : schema.split(u'\n')) {
        if (const auto match = tableLine.match(line); match.hasMatch()) {
            table = match.captured(1);
            continue;
        }
        if (const auto match = columnLine.match(line); match.hasMatch() && !table.isEmpty()) {
            const int width = match.captured(3).isEmpty() ? 32766 : match.captured(3).toInt();
            columns.append({table, match.captured(1), width});
        }
    }
    return columns;
}

/** One row of the item plan in db/content/items.md. */
struct PlannedItem {
    int key = 0;
    QJsonValue arxiu;
    int arxiuSn = 0;
    int adjuntSn = 0;
    QJsonValue adjunt;
    QJsonValue window;
    int windowSn = 0;
    QHash<QString, QString> names; // by language
};

/** "`name` (1)" or "none (0)": the value (null for none or NULL) and the flag in brackets. */
bool parseValueAndFlag(const QString& cell, QJsonValue& value, int& flag)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(.*\S)\s+\((\d)\)$)"));
    const auto match = pattern.match(cell);
    if (!match.hasMatch())
        return false;
    QString v = match.captured(1);
    v.remove(u'`');
    value = (v == QLatin1String("none") || v == QLatin1String("NULL")) ? QJsonValue() : QJsonValue(v);
    flag = match.captured(2).toInt();
    return true;
}

/** Reads the two tables of the item plan: the rows with their columns, and the names per language. */
bool readItemPlan(QList<PlannedItem>& items, QString* error)
{
    QString markdown;
    if (!readText(sourceDir + QStringLiteral("/db/content/items.md"), markdown, error))
        return false;
    QStringList header;
    QMap<int, PlannedItem> byKey;
    for (const QString& line : markdown.split(u'\n')) {
        if (!line.startsWith(u'|')) {
            header.clear();
            continue;
        }
        QStringList cells = line.split(u'|');
        cells = cells.mid(1, cells.size() - 2);
        for (QString& cell : cells)
            cell = cell.trimmed();
        if (header.isEmpty()) {
            header = cells;
            continue;
        }
        if (cells.value(0).startsWith(QLatin1String("---")))
            continue;
        bool isKey = false;
        const int key = cells.value(0).toInt(&isKey);
        const bool rowsTable = header.value(0) == QLatin1String("key/pos") && header.size() == 5;
        const bool namesTable = header.value(0) == QLatin1String("key") && header.contains(QLatin1String("eng"));
        if (!isKey || cells.size() != header.size() || !(rowsTable || namesTable))
            continue;
        PlannedItem& item = byKey[key];
        item.key = key;
        if (rowsTable) {
            QString adjunt = cells.at(3);
            adjunt.remove(u'`');
            item.adjunt = adjunt == QLatin1String("NULL") ? QJsonValue() : QJsonValue(adjunt.remove(u'\''));
            item.adjuntSn = cells.at(2).toInt();
            if (!parseValueAndFlag(cells.at(1), item.arxiu, item.arxiuSn)
                || !parseValueAndFlag(cells.at(4), item.window, item.windowSn)) {
                *error = QStringLiteral("item plan row %1 cannot be read: %2").arg(key).arg(line);
                return false;
            }
        } else {
            for (const QString& language : editions)
                item.names.insert(language, cells.value(header.indexOf(language)));
        }
    }
    items = byKey.values();
    return true;
}

} // namespace

class TestContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();

    void contentFileExists();
    void databaseBuilds();
    void literalsAreInPlace();
    void textsFitTheirColumns();
    void recordTextsArePresent();
    void fixedRowsInPlace();
    void itemsFollowThePlan();
    void documentsExist();
    void referencesResolve();
    void indicatorsCanBeDrawn();
    void templateNamesExistingRecords();
    void templateCoversEveryRecord();
    void startValuesAreClean();
    void matchesTheEnglishStructure();

private:
    struct Edition {
        bool hasContent = false;
        QString buildError;
    };
    static QString dsnOf(const QString& language) { return QStringLiteral("vek_content_") + language; }
    QMap<QString, std::shared_ptr<TempDatabase>> m_databases; // each edition's database, on the test engine

    /** Runs a query on an edition's database; the rows as JSON objects, column name to value. */
    [[nodiscard]] bool query(const QString& language, const QString& sql, QJsonArray& rows, QString* error) const;

    QTemporaryDir m_dir;
    QHash<QString, Edition> m_editions;
};

// Declares `language` and `edition` for the current data row; skips an edition without content and
// fails when its database did not build.
#define REQUIRE_EDITION()                                                                                              \
    QFETCH_GLOBAL(QString, language);                                                                                  \
    const Edition& edition = m_editions[language];                                                                     \
    if (!edition.hasContent)                                                                                           \
        QSKIP("no content file for this edition (reported by contentFileExists)");                                     \
    QVERIFY2(edition.buildError.isEmpty(), "the database does not build (reported by databaseBuilds)")

// Declares `rows` with the result of the query on the current edition.
#define QUERY(rows, sql)                                                                                               \
    QJsonArray rows;                                                                                                   \
    do {                                                                                                               \
        QString queryError_;                                                                                           \
        QVERIFY2(query(language, sql, rows, &queryError_), qPrintable(queryError_));                                   \
    } while (false)

#define VERIFY_NO_FAULTS(faults) QVERIFY2((faults).isEmpty(), qPrintable((faults).join(u'\n')))

bool TestContent::query(const QString& language, const QString& sql, QJsonArray& rows, QString* error) const
{
    QString output;
    if (!m_databases.contains(language)) {
        *error = m_editions.value(language).buildError;
        return false;
    }
    if (!m_databases.value(language)->queryJson(sql, output, error, dsnOf(language)))
        return false;
    rows = {};
    if (output.trimmed().isEmpty())
        return true;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(output.toUtf8(), &parseError);
    if (!document.isArray()) {
        *error = QStringLiteral("unreadable query output: %1").arg(parseError.errorString());
        return false;
    }
    rows = document.array();
    return true;
}

void TestContent::initTestCase_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : editions)
        QTest::newRow(qPrintable(language)) << language;
}

void TestContent::initTestCase()
{
    QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
    QString schema;
    QString error;
    QVERIFY2(readText(sourceDir + QStringLiteral("/db/schema.sql"), schema, &error), qPrintable(error));
    for (const QString& language : editions) {
        Edition edition;
        edition.hasContent = QFile::exists(contentPath(language));
        QString content;
        if (edition.hasContent && !readText(contentPath(language), content, &edition.buildError)) {
            edition.buildError.prepend(QStringLiteral("content: "));
        } else if (edition.hasContent) {
            auto database = std::make_shared<TempDatabase>(dsnOf(language));
            if (database->create({}, schema + u'\n' + content, &edition.buildError))
                m_databases.insert(language, database);
        }
        m_editions.insert(language, edition);
    }
}

void TestContent::contentFileExists()
{
    QFETCH_GLOBAL(QString, language);
    if (pendingTranslations.contains(language))
        QEXPECT_FAIL("", "the translation of this edition is not written yet", Abort);
    QVERIFY2(QFile::exists(contentPath(language)),
        qPrintable(contentPath(language)
            + QStringLiteral(" is missing; once it exists, take its edition out of pendingTranslations")));
}

void TestContent::databaseBuilds()
{
    QFETCH_GLOBAL(QString, language);
    const Edition& edition = m_editions[language];
    if (!edition.hasContent)
        QSKIP("no content file for this edition (reported by contentFileExists)");
    QVERIFY2(edition.buildError.isEmpty(), qPrintable(edition.buildError));
}

void TestContent::literalsAreInPlace()
{
    REQUIRE_EDITION();
    QUERY(rows, QStringLiteral("SELECT id_literal, l_cat FROM t_literals ORDER BY id_literal;"));
    // Literal k is the k-th row; a row left out or added moves every text after it. The screens read
    // 1 to 100; the rows after them, up to what the program reads, are our own messages.
    QVERIFY2(rows.size() >= 100 && rows.size() <= kLiteralCount,
        qPrintable(QStringLiteral("%1 literal rows, not 100 to %2").arg(rows.size()).arg(kLiteralCount)));
    QStringList faults;
    for (int k = 1; k <= rows.size(); ++k) {
        const QJsonObject row = rows.at(k - 1).toObject();
        if (row.value(QLatin1String("id_literal")).toVariant().toInt() != k)
            faults << QStringLiteral("row %1 has the key %2")
                          .arg(k)
                          .arg(row.value(QLatin1String("id_literal")).toVariant().toInt());
        if (!spareLiterals.contains(k) && isBlank(row.value(QLatin1String("l_cat"))))
            faults << QStringLiteral("literal %1 is empty").arg(k);
        // A message's fixed text, for a table without the row, is the English edition's text.
        const QString fallback = MessageTexts::fallback(k);
        if (language == QLatin1String("eng") && !fallback.isEmpty()
            && row.value(QLatin1String("l_cat")).toString() != fallback)
            faults << QStringLiteral("literal %1 is not the fixed text \"%2\"").arg(k).arg(fallback);
    }
    VERIFY_NO_FAULTS(faults);
}

void TestContent::textsFitTheirColumns()
{
    REQUIRE_EDITION();
    QString schema;
    QString error;
    QVERIFY2(readText(sourceDir + QStringLiteral("/db/schema.sql"), schema, &error), qPrintable(error));
    const QList<SizedColumn> columns = sizedColumns(schema);
    const bool literalsFound = std::any_of(columns.begin(), columns.end(), [](const SizedColumn& c) {
        return c.table == QLatin1String("t_literals") && c.column == QLatin1String("l_cat") && c.width == 60;
    });
    QVERIFY2(literalsFound, "the schema's column widths could not be read");
    QStringList selects;
    for (const SizedColumn& c : columns) {
        selects << QStringLiteral("SELECT '%1.%2' AS col, %3 AS width, %2 AS text FROM %1 WHERE length(%2) > %3")
                       .arg(c.table, c.column)
                       .arg(c.width);
    }
    QUERY(rows, selects.join(QStringLiteral(" UNION ALL ")) + u';');
    QStringList faults;
    for (const QJsonValue& row : std::as_const(rows)) {
        const QJsonObject r = row.toObject();
        faults << QStringLiteral("%1 is longer than %2: %3")
                      .arg(text(r, QStringLiteral("col")))
                      .arg(r.value(QLatin1String("width")).toInt())
                      .arg(text(r, QStringLiteral("text")));
    }
    VERIFY_NO_FAULTS(faults);
}

void TestContent::recordTextsArePresent()
{
    REQUIRE_EDITION();
    // Every text a window or the report shows of a record; each row names the record.
    QUERY(rows,
        QStringLiteral("SELECT 'item ' || id_items AS record, nom AS a, descripcio AS b FROM t_items "
                       "UNION ALL SELECT 'question ' || id_pregunta, preg_cat, des_cat FROM t_preguntes "
                       "UNION ALL SELECT 'commitment ' || id_compromis, nom_cat, des_cat FROM t_compromisos "
                       "UNION ALL SELECT 'indicator ' || k_indicador, nom_cat, des_cat FROM t_indicadors "
                       "UNION ALL SELECT 'vector ' || id_vector, des_cat, des_cat FROM t_vectors "
                       "UNION ALL SELECT 'GRI code of indicator ' || id_indicador, gri, gri FROM t_indicadors_gri "
                       "UNION ALL SELECT 'reference of indicator ' || id_indicador, es, es FROM t_indicadors_es "
                       "UNION ALL SELECT 'setting ' || id_parametres, descripcio, descripcio FROM t_parametres;"));
    QVERIFY(rows.size() > 100);
    QStringList faults;
    for (const QJsonValue& row : std::as_const(rows)) {
        const QJsonObject r = row.toObject();
        if (isBlank(r.value(QLatin1String("a"))) || isBlank(r.value(QLatin1String("b"))))
            faults << text(r, QStringLiteral("record")) + QStringLiteral(" lacks a text");
    }
    // Good practices are shown one per line.
    QUERY(practices, QStringLiteral("SELECT id_compromis, prac_cat FROM t_compromisos;"));
    for (const QJsonValue& row : std::as_const(practices)) {
        const QJsonObject r = row.toObject();
        const QStringList lines = text(r, QStringLiteral("prac_cat")).split(u'\n', Qt::SkipEmptyParts);
        if (lines.size() < 2)
            faults << QStringLiteral("commitment %1 lists fewer than two good practices")
                          .arg(r.value(QLatin1String("id_compromis")).toInt());
    }
    VERIFY_NO_FAULTS(faults);
}

void TestContent::fixedRowsInPlace()
{
    REQUIRE_EDITION();
    QStringList faults;

    QUERY(parametres, QStringLiteral("SELECT valor FROM t_parametres ORDER BY id_parametres;"));
    if (parametres.size() < 2 || text(parametres.at(1).toObject(), QStringLiteral("valor")) != QLatin1String("0"))
        faults << QStringLiteral("the second setting is not the high-contrast flag '0'");

    QUERY(textes, QStringLiteral("SELECT textes FROM t_textes ORDER BY id_textes;"));
    for (int row = 0; row < 3; ++row) {
        if (row >= textes.size() || isBlank(textes.at(row).toObject().value(QLatin1String("textes"))))
            faults << QStringLiteral("long text %1 is missing").arg(row + 1);
    }

    QUERY(company, QStringLiteral("SELECT codigo FROM t_empresa;"));
    if (company.size() != 1 || company.at(0).toObject().value(QLatin1String("codigo")).toInt() != 1)
        faults << QStringLiteral("t_empresa does not hold exactly the one row 1");

    QUERY(vectors, QStringLiteral("SELECT id_vector FROM t_vectors ORDER BY id_vector;"));
    if (vectors
        != QJsonArray{QJsonObject{{QStringLiteral("id_vector"), 1}}, QJsonObject{{QStringLiteral("id_vector"), 2}},
            QJsonObject{{QStringLiteral("id_vector"), 3}}})
        faults << QStringLiteral("t_vectors does not hold the vectors 1, 2 and 3");

    // The radar chart numbers the questions vector by vector, the list by position: the two agree
    // only when the questions are stored in vector order.
    QUERY(questions, QStringLiteral("SELECT id_pregunta, vector FROM t_preguntes ORDER BY id_pregunta;"));
    int previous = 1;
    for (const QJsonValue& row : std::as_const(questions)) {
        const int vector = row.toObject().value(QLatin1String("vector")).toInt();
        if (vector < previous)
            faults << QStringLiteral("question %1 of vector %2 stands after vector %3")
                          .arg(row.toObject().value(QLatin1String("id_pregunta")).toInt())
                          .arg(vector)
                          .arg(previous);
        previous = std::max(previous, vector);
    }
    VERIFY_NO_FAULTS(faults);
}

void TestContent::itemsFollowThePlan()
{
    REQUIRE_EDITION();
    QList<PlannedItem> plan;
    QString error;
    QVERIFY2(readItemPlan(plan, &error), qPrintable(error));
    QVERIFY2(plan.size() >= 19, "the item plan lists fewer than 19 items");
    QUERY(rows,
        QStringLiteral("SELECT id_items, nom, arxiu, arxiu_sn, adjunt, adjunt_sn, \"window\", window_sn "
                       "FROM t_items ORDER BY id_items;"));
    QCOMPARE(rows.size(), plan.size());
    QStringList faults;
    for (qsizetype i = 0; i < plan.size(); ++i) {
        const PlannedItem& p = plan.at(i);
        const QJsonObject r = rows.at(i).toObject();
        const auto fault
            = [&](const QString& what) { faults << QStringLiteral("position %1: %2").arg(i + 1).arg(what); };
        // Positions 17 to 19 and the report's keys both name items: position k must be key k.
        if (p.key != i + 1 || r.value(QLatin1String("id_items")).toInt() != p.key)
            fault(QStringLiteral("key %1, planned %2").arg(r.value(QLatin1String("id_items")).toInt()).arg(p.key));
        if (r.value(QLatin1String("nom")).toString() != p.names.value(language))
            fault(QStringLiteral("name \"%1\", planned \"%2\"")
                      .arg(text(r, QStringLiteral("nom")), p.names.value(language)));
        if (r.value(QLatin1String("arxiu")) != p.arxiu || r.value(QLatin1String("arxiu_sn")).toDouble() != p.arxiuSn)
            fault(QStringLiteral("document %1 (%2) differs from the plan")
                      .arg(text(r, QStringLiteral("arxiu")))
                      .arg(r.value(QLatin1String("arxiu_sn")).toDouble()));
        if (r.value(QLatin1String("adjunt")) != p.adjunt
            || r.value(QLatin1String("adjunt_sn")).toDouble() != p.adjuntSn)
            fault(QStringLiteral("attachment %1 (%2) differs from the plan")
                      .arg(r.value(QLatin1String("adjunt")).isNull() ? QStringLiteral("NULL")
                                                                     : "'" + text(r, QStringLiteral("adjunt")) + "'")
                      .arg(r.value(QLatin1String("adjunt_sn")).toDouble()));
        if (r.value(QLatin1String("window")) != p.window
            || r.value(QLatin1String("window_sn")).toDouble() != p.windowSn)
            fault(QStringLiteral("window %1 (%2) differs from the plan")
                      .arg(text(r, QStringLiteral("window")))
                      .arg(r.value(QLatin1String("window_sn")).toDouble()));
    }
    VERIFY_NO_FAULTS(faults);
}

void TestContent::documentsExist()
{
    REQUIRE_EDITION();
    const QDir folder(sourceDir + QStringLiteral("/programfolder/docs/") + language);
    QSet<QString> present;
    for (const QString& name : folder.entryList(QDir::Files))
        present.insert(name.toLower());
    QUERY(rows, QStringLiteral("SELECT id_items, arxiu FROM t_items WHERE arxiu IS NOT NULL ORDER BY id_items;"));
    QStringList faults;
    QStringList names = fallbackDocuments;
    for (const QJsonValue& row : std::as_const(rows)) {
        const QString name = text(row.toObject(), QStringLiteral("arxiu"));
        if (name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String("..")))
            faults << QStringLiteral("item %1 names a path, not a file: %2")
                          .arg(row.toObject().value(QLatin1String("id_items")).toInt())
                          .arg(name);
        else
            names << name;
    }
    for (const QString& name : std::as_const(names)) {
        if (!present.contains(name.toLower()))
            faults << QStringLiteral("%1 is not in %2").arg(name, folder.path());
    }
    VERIFY_NO_FAULTS(faults);
}

void TestContent::referencesResolve()
{
    REQUIRE_EDITION();
    QStringList faults;
    QUERY(commitments, QStringLiteral("SELECT id_compromis, num_compromis, vector FROM t_compromisos;"));
    QHash<int, int> vectorOfCommitment;
    for (const QJsonValue& row : std::as_const(commitments)) {
        const QJsonObject r = row.toObject();
        const int id = r.value(QLatin1String("id_compromis")).toInt();
        const int number = r.value(QLatin1String("num_compromis")).toInt();
        // The summary finds indicators by the number, the indicator views find the commitment by
        // the key: both must be the same.
        if (number != id)
            faults << QStringLiteral("commitment %1 has the number %2").arg(id).arg(number);
        vectorOfCommitment.insert(number, r.value(QLatin1String("vector")).toInt());
    }

    QUERY(indicators, QStringLiteral("SELECT k_indicador, vector, id_compromis, gri, identitari FROM t_indicadors;"));
    QSet<int> withGri;
    QSet<int> withReferences;
    for (const QJsonValue& row : std::as_const(indicators)) {
        const QJsonObject r = row.toObject();
        const int key = r.value(QLatin1String("k_indicador")).toInt();
        const int commitment = r.value(QLatin1String("id_compromis")).toInt();
        if (!vectorOfCommitment.contains(commitment))
            faults << QStringLiteral("indicator %1 names the commitment %2, which does not exist")
                          .arg(key)
                          .arg(commitment);
        else if (vectorOfCommitment.value(commitment) != r.value(QLatin1String("vector")).toInt())
            faults << QStringLiteral("indicator %1 is not in the vector of its commitment").arg(key);
        if (r.value(QLatin1String("gri")).toDouble() == 1)
            withGri.insert(key);
        if (r.value(QLatin1String("identitari")).toDouble() == 1)
            withReferences.insert(key);
    }

    const auto checkList = [&](const QString& sql, const QSet<int>& flagged, const QString& what) {
        QJsonArray list;
        QString error;
        if (!query(language, sql, list, &error)) {
            faults << error;
            return;
        }
        QSet<int> listed;
        for (const QJsonValue& row : std::as_const(list))
            listed.insert(row.toObject().value(QLatin1String("id_indicador")).toInt());
        for (const int key : listed - flagged)
            faults << QStringLiteral("%1 of indicator %2, which does not show them").arg(what).arg(key);
        for (const int key : flagged - listed)
            faults << QStringLiteral("indicator %1 shows its %2 but has none").arg(key).arg(what);
    };
    checkList(QStringLiteral("SELECT id_indicador FROM t_indicadors_gri;"), withGri, QStringLiteral("GRI codes"));
    checkList(QStringLiteral("SELECT id_indicador FROM t_indicadors_es;"), withReferences,
        QStringLiteral("social-economy references"));
    VERIFY_NO_FAULTS(faults);
}

void TestContent::indicatorsCanBeDrawn()
{
    REQUIRE_EDITION();
    QUERY(rows,
        QStringLiteral("SELECT k_indicador, id_compromis, id_indicador, format_grafic, cols, y_cat, x_cat, "
                       "ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat FROM t_indicadors;"));
    QVERIFY(!rows.isEmpty());
    QStringList faults;
    QHash<int, QSet<int>> placesOfCommitment;
    for (const QJsonValue& row : std::as_const(rows)) {
        const QJsonObject r = row.toObject();
        const int key = r.value(QLatin1String("k_indicador")).toInt();
        const int format = r.value(QLatin1String("format_grafic")).toInt();
        const int cols = r.value(QLatin1String("cols")).toInt();
        const auto fault
            = [&](const QString& what) { faults << QStringLiteral("indicator %1: %2").arg(key).arg(what); };
        const auto columnName = [&](int n) { return r.value(QStringLiteral("ncol%1_cat").arg(n)); };

        if (format < 1 || format > 6)
            fault(QStringLiteral("chart format %1").arg(format));
        if (cols < 0 || cols > 5 || (format == 1) != (cols == 0))
            fault(QStringLiteral("%1 columns with chart format %2 (a traffic light, and only it, has 0)")
                      .arg(cols)
                      .arg(format));
        if (isBlank(columnName(1)))
            fault(QStringLiteral("its first column has no name"));
        for (int n = 2; n <= cols; ++n) {
            if (isBlank(columnName(n)))
                fault(QStringLiteral("column %1 has no name").arg(n));
        }
        if (format >= 2 && (isBlank(r.value(QLatin1String("y_cat"))) || isBlank(r.value(QLatin1String("x_cat")))))
            fault(QStringLiteral("an axis has no name"));
        // Shares of the first column, plus the remainder named by the name after the last column.
        if (format == 6 && (cols < 2 || cols > 4 || isBlank(columnName(cols + 1))))
            fault(QStringLiteral("percentages need 2 to 4 columns and a name for the remainder"));

        const int commitment = r.value(QLatin1String("id_compromis")).toInt();
        const int place = r.value(QLatin1String("id_indicador")).toInt();
        if (placesOfCommitment[commitment].contains(place))
            fault(QStringLiteral("shares its place %1 with another indicator of commitment %2")
                      .arg(place)
                      .arg(commitment));
        placesOfCommitment[commitment].insert(place);
    }
    for (auto it = placesOfCommitment.cbegin(); it != placesOfCommitment.cend(); ++it) {
        if (it.value().size() > 8)
            faults << QStringLiteral("commitment %1 has more indicators than its summary shows").arg(it.key());
    }
    VERIFY_NO_FAULTS(faults);
}

void TestContent::templateNamesExistingRecords()
{
    REQUIRE_EDITION();
    QUERY(items, QStringLiteral("SELECT id_items AS k FROM t_items;"));
    QUERY(commitments, QStringLiteral("SELECT num_compromis AS k FROM t_compromisos;"));
    QUERY(indicators, QStringLiteral("SELECT k_indicador AS k FROM t_indicadors;"));
    const auto keys = [](const QJsonArray& list) {
        QSet<QString> set;
        for (const QJsonValue& row : list)
            set.insert(QString::number(row.toObject().value(QLatin1String("k")).toInt()));
        return set;
    };
    const QHash<QString, QSet<QString>> keysOfOrigin{{QStringLiteral("item"), keys(items)},
        {QStringLiteral("dw"), keys(items)}, {QStringLiteral("compromis"), keys(commitments)},
        {QStringLiteral("indicador"), keys(indicators)}};

    QUERY(
        rows, QStringLiteral("SELECT id_posicion, numero, titulo, origen, datos FROM t_memoria ORDER BY id_posicion;"));
    QVERIFY(!rows.isEmpty());
    QStringList faults;
    int companyBlocks = 0;
    for (const QJsonValue& row : std::as_const(rows)) {
        const QJsonObject r = row.toObject();
        const int position = r.value(QLatin1String("id_posicion")).toInt();
        const QJsonValue origin = r.value(QLatin1String("origen"));
        const QJsonValue key = r.value(QLatin1String("datos"));
        const auto fault
            = [&](const QString& what) { faults << QStringLiteral("template row %1: %2").arg(position).arg(what); };
        if (origin.isNull()) {
            // A heading of its own: it needs its number and its title, and names no record.
            if (!key.isNull() || r.value(QLatin1String("numero")).isNull() || isBlank(r.value(QLatin1String("titulo"))))
                fault(QStringLiteral("a row without origin must be a numbered, titled heading without a key"));
            continue;
        }
        if (!keysOfOrigin.contains(origin.toString())) {
            fault(QStringLiteral("unknown origin '%1'").arg(origin.toString()));
            continue;
        }
        // The key is compared as text: it must be the record's key written plainly.
        if (!keysOfOrigin.value(origin.toString()).contains(key.toString()))
            fault(QStringLiteral("%1 '%2' names no record").arg(origin.toString(), key.toString()));
        if (origin.toString() == QLatin1String("dw")) {
            if (key.toString() == QLatin1String("5"))
                ++companyBlocks;
            else
                fault(QStringLiteral("a data block other than the company's (key 5)"));
        }
    }
    if (companyBlocks != 1)
        faults << QStringLiteral("%1 company blocks instead of one").arg(companyBlocks);
    VERIFY_NO_FAULTS(faults);
}

void TestContent::templateCoversEveryRecord()
{
    REQUIRE_EDITION();
    // Everything the assessment holds reaches the report: every item but the company item, which the
    // company block stands for, every commitment and every indicator.
    QUERY(missing,
        QStringLiteral(
            "SELECT 'item' AS origen, id_items AS k FROM t_items WHERE id_items <> 5 AND CAST(id_items AS TEXT) "
            "NOT IN (SELECT datos FROM t_memoria WHERE origen = 'item') "
            "UNION ALL SELECT 'compromis', num_compromis FROM t_compromisos WHERE CAST(num_compromis AS TEXT) "
            "NOT IN (SELECT datos FROM t_memoria WHERE origen = 'compromis') "
            "UNION ALL SELECT 'indicador', k_indicador FROM t_indicadors WHERE CAST(k_indicador AS TEXT) "
            "NOT IN (SELECT datos FROM t_memoria WHERE origen = 'indicador');"));
    QStringList faults;
    for (const QJsonValue& row : std::as_const(missing)) {
        faults << QStringLiteral("no template row for %1 %2")
                      .arg(text(row.toObject(), QStringLiteral("origen")))
                      .arg(row.toObject().value(QLatin1String("k")).toInt());
    }
    VERIFY_NO_FAULTS(faults);
}

void TestContent::startValuesAreClean()
{
    REQUIRE_EDITION();
    QUERY(rows,
        QStringLiteral(
            "SELECT 'question' AS record, id_pregunta AS k FROM t_preguntes WHERE valor IS DISTINCT FROM 0 OR notes IS "
            "DISTINCT FROM '' "
            "UNION ALL SELECT 'commitment', id_compromis FROM t_compromisos "
            "  WHERE valor IS DISTINCT FROM 0 OR aplica IS DISTINCT FROM 0 OR notas IS DISTINCT FROM '' "
            "UNION ALL SELECT 'indicator', k_indicador FROM t_indicadors "
            "  WHERE no_aplica IS DISTINCT FROM 0 OR notes IS DISTINCT FROM '' OR coalesce(adjunt, '') <> '' "
            "UNION ALL SELECT 'value row', id_valors FROM t_valors_indicadors "
            "UNION ALL SELECT 'company', codigo FROM t_empresa WHERE coalesce(nom, direccio, localitat, naturalesa, "
            "  forma_juridica, numero_treballadors, telefon, fax, mail, web, '') <> '';"));
    QStringList faults;
    for (const QJsonValue& row : std::as_const(rows)) {
        faults << QStringLiteral("%1 %2 does not hold its start values")
                      .arg(text(row.toObject(), QStringLiteral("record")))
                      .arg(row.toObject().value(QLatin1String("k")).toInt());
    }
    VERIFY_NO_FAULTS(faults);
}

void TestContent::matchesTheEnglishStructure()
{
    REQUIRE_EDITION();
    if (language == QLatin1String("eng"))
        QSKIP("the English edition is the one the others are translated from");
    const Edition& english = m_editions[QStringLiteral("eng")];
    QVERIFY2(english.hasContent && english.buildError.isEmpty(), "the English edition does not build");
    // Everything but the texts: keys, numbers, flags, file names, start values, which optional
    // names are filled in, and the template's numbers, origins and keys.
    const QList<QPair<QString, QString>> shapes{
        {QStringLiteral("t_literals"), QStringLiteral("SELECT id_literal FROM t_literals ORDER BY id_literal")},
        {QStringLiteral("t_parametres"),
            QStringLiteral("SELECT id_parametres, valor FROM t_parametres ORDER BY id_parametres")},
        {QStringLiteral("t_textes"), QStringLiteral("SELECT id_textes FROM t_textes ORDER BY id_textes")},
        {QStringLiteral("t_empresa"), QStringLiteral("SELECT * FROM t_empresa ORDER BY codigo")},
        {QStringLiteral("t_vectors"), QStringLiteral("SELECT id_vector FROM t_vectors ORDER BY id_vector")},
        {QStringLiteral("t_items"),
            QStringLiteral("SELECT id_items, arxiu, arxiu_sn, adjunt, adjunt_sn, \"window\", "
                           "window_sn FROM t_items ORDER BY id_items")},
        {QStringLiteral("t_preguntes"),
            QStringLiteral("SELECT id_pregunta, vector, notes, valor FROM t_preguntes ORDER BY id_pregunta")},
        {QStringLiteral("t_compromisos"),
            QStringLiteral("SELECT id_compromis, num_compromis, vector, notas, valor, "
                           "aplica FROM t_compromisos ORDER BY id_compromis")},
        {QStringLiteral("t_indicadors"),
            QStringLiteral("SELECT k_indicador, vector, id_compromis, id_indicador, format_grafic, no_aplica, gri, "
                           "identitari, cols, y_cat IS NULL AS no_y, x_cat IS NULL AS no_x, ncol1_cat IS NULL AS no_1, "
                           "ncol2_cat IS NULL AS no_2, ncol3_cat IS NULL AS no_3, ncol4_cat IS NULL AS no_4, "
                           "ncol5_cat IS NULL AS no_5, adjunt, notes FROM t_indicadors ORDER BY k_indicador")},
        {QStringLiteral("t_indicadors_gri"),
            QStringLiteral("SELECT id_indicador FROM t_indicadors_gri ORDER BY id_indicador")},
        {QStringLiteral("t_indicadors_es"),
            QStringLiteral("SELECT id_indicador FROM t_indicadors_es ORDER BY id_indicador")},
        {QStringLiteral("t_memoria"),
            QStringLiteral("SELECT id_posicion, numero, titulo IS NULL AS untitled, origen, "
                           "datos FROM t_memoria ORDER BY id_posicion")},
        {QStringLiteral("t_valors_indicadors"), QStringLiteral("SELECT count(*) AS n FROM t_valors_indicadors")},
    };
    QStringList faults;
    for (const auto& [table, sql] : shapes) {
        QUERY(mine, sql + u';');
        QJsonArray reference;
        QString error;
        QVERIFY2(query(QStringLiteral("eng"), sql + u';', reference, &error), qPrintable(error));
        if (mine == reference)
            continue;
        qsizetype row = 0;
        while (row < mine.size() && row < reference.size() && mine.at(row) == reference.at(row))
            ++row;
        const auto show = [](const QJsonArray& rows, qsizetype at) {
            return at < rows.size()
                ? QString::fromUtf8(QJsonDocument(rows.at(at).toObject()).toJson(QJsonDocument::Compact))
                : QStringLiteral("(no row)");
        };
        faults << QStringLiteral("%1, row %2: %3, English %4")
                      .arg(table)
                      .arg(row + 1)
                      .arg(show(mine, row), show(reference, row));
    }
    VERIFY_NO_FAULTS(faults);
}

VEK_REGISTER_TEST(TestContent)
#include "TestContent.moc"
