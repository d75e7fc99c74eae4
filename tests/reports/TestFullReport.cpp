// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/charts/Graph.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/ProgressBar.h"
#include "platform/data/DataStore.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "reports/ReportChart.h"
#include "startup/vek_dalu_d.h"

#include "ChartChecks.h"
#include "ForeignPicture.h"
#include "OdtStructure.h"
#include "ReportFixture.h"
#include "RequiredProgram.h"
#include "TestRegistry.h"
#include "ZipMember.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const QString reportClass = QStringLiteral("w_informe");

// The template of the whole-run test: every kind of row, and the rows that must not shift or
// invert anything (a key that does not parse, a key that names nothing, an origin in capitals).
const QString templateRows = QStringLiteral(
    "DELETE FROM t_memoria;\n"
    "INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES "
    "(10, '1', 'Titled item', 'item', '1'), "
    "(20, NULL, NULL, 'item', '2'), "
    "(30, '2', NULL, 'dw', '5'), "
    "(40, '3', NULL, 'dw', '05'), "
    "(50, '4', NULL, 'compromis', '101'), "
    "(60, '5', NULL, 'indicador', '1'), "
    "(70, '6', NULL, 'indicador', '2'), "
    "(80, '7', 'Capital', 'Item', '3'), "
    "(90, '8', NULL, 'indicador', '5'), "
    "(100, '9', NULL, 'item', '1); DELETE FROM t_items; --'), "
    "(110, '10', 'Last', 'compromis', '999');\n"
    "UPDATE t_empresa SET nom = 'Coop Name', web = ' www.example.coop ';\n"
    "UPDATE t_compromisos SET aplica = 1, notas = 'C101 notes' WHERE num_compromis = 101;\n"
    // Value rows, stored out of date order.
    "INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3, camp_4, camp_5) VALUES "
    "(1, 1, '2022-06-01 00:00:00', 30, NULL, NULL, NULL, NULL), "
    "(2, 1, '2021-06-01 23:59:00', 20, NULL, NULL, NULL, NULL), "
    "(3, 1, '2023-01-15 00:00:00', 10.5, NULL, NULL, NULL, NULL), "
    "(4, 2, '2023-05-01 00:00:00', 2, NULL, NULL, NULL, NULL), "
    "(5, 2, '2022-01-01 00:00:00', 0, NULL, NULL, NULL, NULL), "
    "(6, 5, '2022-01-01 00:00:00', 1, 2, 3, 4, NULL), "
    "(7, 5, '2023-01-01 00:00:00', 4, 3, 2, 1, NULL);\n");

QByteArray rtf(const char* text)
{
    return QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + text + "\\par}";
}

// The fixture's edition is Catalan: a decimal comma.
QString decimal(const char* text)
{
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(','));
}

/**
 * The share of pixels in which two chart pictures of the same size differ clearly, inside the
 * margin where the window behind the chart shows through; 1 for different sizes.
 */
double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    const QRect inside = a.rect().adjusted(14, 14, -14, -14);
    const QImage x = a.copy(inside).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.copy(inside).convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            const int d = std::abs(qRed(p[column]) - qRed(q[column])) + std::abs(qGreen(p[column]) - qGreen(q[column]))
                + std::abs(qBlue(p[column]) - qBlue(q[column]));
            if (d > 48)
                ++differing;
        }
    }
    return double(differing) / double(qint64(x.width()) * x.height());
}

/** The tables of a written report, in their order. */
QList<const odt::Table*> tablesOf(const QList<odt::Block>& blocks)
{
    QList<const odt::Table*> tables;
    for (const odt::Block& block : blocks) {
        if (block.isTable)
            tables << &block.table;
    }
    return tables;
}

} // namespace

class TestFullReport : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_cache;

    QString reportsFolder() const { return m_cache.filePath(QStringLiteral("vek_dalu/reports")); }
    QStringList writtenReports() const
    {
        return QDir(reportsFolder()).entryList({QStringLiteral("*.odt")}, QDir::Files, QDir::Name);
    }

    /** Presses the full-report button; returns the new ODT's path (empty when none or several). */
    QString pressFullReport()
    {
        const QStringList before = writtenReports();
        auto* button = ReportFixture::control<PictureButton>(reportClass, "pb_8");
        if (!button)
            return {};
        QTest::mouseClick(button, Qt::LeftButton);
        QStringList added = writtenReports();
        for (const QString& name : before)
            added.removeAll(name);
        return added.size() == 1 ? QDir(reportsFolder()).filePath(added.first()) : QString();
    }

    /** The fixture of the whole run, with its documents, attachments and cover picture. */
    bool prepareWholeRun(ReportFixture& f, bool withCover)
    {
        ProgramFolderFixture& folder = f.folder();
        QString error;
        const QString attachments = folder.path(QStringLiteral("at/"));
        const bool written = folder.writeFile(QStringLiteral("docs/cat/doc1.rtf"), rtf("Item one document."), &error)
            && folder.writeFile(QStringLiteral("docs/secret.rtf"), rtf("Outside the document folder."), &error)
            && folder.writeFile(QStringLiteral("at/PLAN.RTF"), rtf("Attached plan."), &error)
            && folder.writeFile(QStringLiteral("at/mydocs.pdf"), "%PDF-1.4 not a document", &error)
            && (!withCover || folder.copyShipped(QStringLiteral("docs/portada.jpg"), &error));
        if (!written) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        // Item 1: its own document and a word-processor attachment; item 2: a document name that
        // leaves the folder, and an attachment that is no word-processor document.
        const QString sql = QStringLiteral(
            "UPDATE t_items SET arxiu = 'doc1.rtf', arxiu_sn = 1, adjunt = '%1PLAN.RTF', adjunt_sn = 1 "
            "WHERE id_items = 1;\n"
            "UPDATE t_items SET arxiu = '../secret.rtf', arxiu_sn = 1, adjunt = '%1mydocs.pdf', adjunt_sn = 1 "
            "WHERE id_items = 2;\n")
                                .arg(attachments);
        if (!folder.database().execute(sql, &error, folder.dsn())) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        vek_dalu_d::create();
        QVERIFY(ReportFixture::registerLinkedStandIns());
        QVERIFY(m_cache.isValid());
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        Shell::setRecording(true);
    }

    void cleanupTestCase()
    {
        Shell::setRecording(false);
        qunsetenv("XDG_CACHE_HOME");
    }

    void init()
    {
        Shell::clearRecorded();
        MessageBox::resetRecorded();
    }

    void wholeRunWritesEverySection()
    {
        ReportFixture f(templateRows);
        QVERIFY2(prepareWholeRun(f, true), qPrintable(f.errorString()));
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        QPointer<ProgressBar> progress = ReportFixture::control<ProgressBar>(reportClass, "hpb_1");
        QVERIFY(progress);

        const QString file = pressFullReport();
        QVERIFY2(!file.isEmpty(), "no report was written");
        // Four steps per row as maximum, two made: the bar ends at half.
        QVERIFY(progress);
        QCOMPARE(progress->maxPosition(), 44);
        QCOMPARE(progress->position(), 22);
        QCOMPARE(Shell::recorded(), QStringList{file});
        QCOMPARE(MessageBox::shownCount(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_intro_avaluacio")));
        QVERIFY(!WindowRegistry::isOpen(reportClass));
        QVERIFY(!QApplication::overrideCursor());
        // The database is only read.
        QCOMPARE(f.queryLines(QStringLiteral("SELECT count(*) FROM t_items;")), QStringList{QStringLiteral("19")});

        const QList<odt::Block> blocks = odt::parse(testsupport::zipMember(file, QStringLiteral("content.xml")));
        const QString all = odt::describe(blocks);
        QVERIFY2(blocks.size() > 10, qPrintable(all));

        // The cover, then the contents on a page of its own.
        QCOMPARE(blocks[0].paragraph.pictures.size(), 1);
        QVERIFY2(blocks[1].paragraph.pageBreakBefore, qPrintable(all));
        QCOMPARE(blocks[1].paragraph.text(), f.literal(69));
        QVERIFY(!blocks[1].paragraph.allBold());

        // Contents: one row per numbered row and an empty last one; a title that stays empty
        // keeps its cell, and nothing after it moves. Numbers bold, titles not.
        // The table takes the place of the empty paragraph it was added in.
        QVERIFY2(blocks[2].isTable, qPrintable(all));
        const odt::Table& contents = blocks[2].table;
        const QList<QStringList> expectedContents = {{QStringLiteral("1"), QStringLiteral("Titled item")},
            {QStringLiteral("2"), QStringLiteral("I5 Company data")},
            {QStringLiteral("3"), QStringLiteral("I5 Company data")},
            {QStringLiteral("4"), QStringLiteral("C101 Energy saving plan")},
            {QStringLiteral("5"), QStringLiteral("K1 Surplus of the year (format 2)")},
            {QStringLiteral("6"), QStringLiteral("K2 Distribution rules approved (format 1)")},
            {QStringLiteral("7"), QStringLiteral("Capital")},
            {QStringLiteral("8"), QStringLiteral("K5 Energy by source (format 5)")}, {QStringLiteral("9"), QString()},
            {QStringLiteral("10"), QStringLiteral("Last")}, {QString(), QString()}};
        QCOMPARE(contents.rowCount(), int(expectedContents.size()));
        QCOMPARE(contents.columnCount(), 3);
        for (int r = 0; r < contents.rowCount(); ++r) {
            QCOMPARE(contents.cellText(r, 0), expectedContents[r][0]);
            QCOMPARE(contents.cellText(r, 1), expectedContents[r][1]);
            QCOMPARE(contents.cellText(r, 2), QString());
            if (!expectedContents[r][0].isEmpty())
                QVERIFY2(contents.rows[r][0].first().allBold(), qPrintable(expectedContents[r][0]));
            if (!expectedContents[r][1].isEmpty())
                QVERIFY2(!contents.rows[r][1].first().allBold(), qPrintable(expectedContents[r][1]));
        }
        QVERIFY2(blocks[3].paragraph.pageBreakBefore, qPrintable(all));

        // Body: every bold paragraph, in order. Headings are Verdana 11; nothing else turns bold,
        // also after a title that stayed empty.
        QStringList bold;
        for (qsizetype k = 3; k < blocks.size(); ++k) {
            if (!blocks[k].isTable && blocks[k].paragraph.allBold())
                bold << blocks[k].paragraph.text();
        }
        QStringList expectedBold{QStringLiteral("1. Titled item"), QStringLiteral("2. I5 Company data")};
        const char* const company[] = {"Coop Name", "", "", "", "", "", "", "", "", " www.example.coop "};
        for (int k = 0; k < 10; ++k)
            expectedBold << f.literal(40 + k) + QStringLiteral(": ") + QLatin1String(company[k]);
        expectedBold << QStringLiteral("3. I5 Company data") << QStringLiteral("4. C101 Energy saving plan")
                     << QStringLiteral("5. K1 Surplus of the year (format 2)")
                     << QStringLiteral("K1 Surplus of the year (format 2)")
                     << QStringLiteral("6. K2 Distribution rules approved (format 1)")
                     << QStringLiteral("K2 Distribution rules approved (format 1)") << QStringLiteral("7. Capital")
                     << QStringLiteral("8. K5 Energy by source (format 5)")
                     << QStringLiteral("K5 Energy by source (format 5)") << QStringLiteral("9. ")
                     << QStringLiteral("10. Last");
        QCOMPARE(bold, expectedBold);
        for (const odt::Block& block : blocks) {
            if (!block.isTable && block.paragraph.text().contains(QRegularExpression(QStringLiteral("^\\d+\\. "))))
                QCOMPARE(block.paragraph.runs.first().size, QStringLiteral("11pt"));
        }

        // The texts in their order: each section follows its heading.
        const auto indexOf = [&](const QString& text, qsizetype from) {
            for (qsizetype k = from; k < blocks.size(); ++k) {
                if (!blocks[k].isTable && blocks[k].paragraph.text() == text)
                    return k;
            }
            return qsizetype(-1);
        };
        qsizetype at = 3;
        for (const QString& text : {QStringLiteral("1. Titled item"),
                 QStringLiteral("I1 description: a letter from the governing council that opens the report."),
                 QStringLiteral("Item one document."), QStringLiteral("Attached plan."),
                 QStringLiteral("I2 description: the period covered and who prepared the report."),
                 QStringLiteral("2. I5 Company data"), QStringLiteral("3. I5 Company data"),
                 QStringLiteral("4. C101 Energy saving plan"),
                 QStringLiteral("C101 description: a yearly plan to use less energy."), QString(), f.literal(93),
                 QStringLiteral("C101 notes"), QStringLiteral("5. K1 Surplus of the year (format 2)"),
                 QStringLiteral("6. K2 Distribution rules approved (format 1)"),
                 f.literal(83) + QStringLiteral(":   ") + f.literal(58), QStringLiteral("7. Capital"),
                 QStringLiteral("8. K5 Energy by source (format 5)"), QStringLiteral("9. "),
                 QStringLiteral("10. Last")}) {
            const qsizetype found = indexOf(text, at);
            QVERIFY2(
                found >= at, qPrintable(QStringLiteral("missing after block %1: \"%2\"\n").arg(at).arg(text) + all));
            at = found + 1;
        }
        // The description is small, italic and blue; nothing of the folder outside the documents
        // and no capital-I item is written.
        const qsizetype description
            = indexOf(QStringLiteral("I1 description: a letter from the governing council that opens the report."), 3);
        const odt::Run& run = blocks[description].paragraph.runs.first();
        QVERIFY(run.italic && !run.bold);
        QCOMPARE(run.size, QStringLiteral("9pt"));
        QCOMPARE(run.colour.toLower(), QStringLiteral("#143aa4"));
        QVERIFY2(!all.contains(QStringLiteral("Outside the document folder")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("I3 description")), qPrintable(all));
        // An attachment that is no word-processor document is left out without a line.
        QVERIFY2(!all.contains(QStringLiteral("mydocs.pdf")), qPrintable(all));
        // The body ends with a page break: the last page is empty.
        QVERIFY(blocks.last().paragraph.pageBreakBefore && blocks.last().paragraph.text().isEmpty());

        // No table has an empty paragraph of its own above it: three empty paragraphs, the
        // chart, then four, the last of which became the table.
        for (qsizetype k = 3; k < blocks.size(); ++k) {
            if (!blocks[k].isTable || k < 4)
                continue;
            int empty = 0;
            while (empty < k && !blocks[k - 1 - empty].isTable && blocks[k - 1 - empty].paragraph.text().isEmpty()
                && blocks[k - 1 - empty].paragraph.pictures.isEmpty())
                ++empty;
            QVERIFY2(empty == 3,
                qPrintable(
                    QStringLiteral("%1 empty paragraphs above the table at block %2\n").arg(empty).arg(k) + all));
        }

        // Value tables: the header, the rows in date order, the empty rows the moves leave.
        // (The first table is the contents.)
        const QList<const odt::Table*> tables = tablesOf(blocks).mid(1);
        QCOMPARE(tables.size(), 2);
        const QList<QStringList> surplus = {{f.literal(27), QStringLiteral("K1 surplus")},
            {QStringLiteral("01/06/2021"), QStringLiteral("20")}, {QStringLiteral("01/06/2022"), QStringLiteral("30")},
            {QStringLiteral("15/01/2023"), decimal("10.5")}, {QString(), QString()}, {QString(), QString()}};
        QCOMPARE(tables[0]->rowCount(), int(surplus.size()));
        for (int r = 0; r < surplus.size(); ++r) {
            QCOMPARE(tables[0]->cellText(r, 0), surplus[r][0]);
            QCOMPARE(tables[0]->cellText(r, 1), surplus[r][1]);
        }
        QCOMPARE(tables[1]->columnCount(), 5);
        QCOMPARE(tables[1]->rowCount(), 4);
        QCOMPARE(tables[1]->cellText(0, 4), QStringLiteral("K5 diesel"));
        QCOMPARE(tables[1]->cellText(1, 0), QStringLiteral("01/01/2022"));
        QCOMPARE(tables[1]->cellText(2, 0), QStringLiteral("01/01/2023"));
        QCOMPARE(tables[1]->cellText(2, 4), QStringLiteral("1"));

        // Pictures: the cover and one chart per charted indicator, each its own.
        QStringList pictures;
        for (const odt::Block& block : blocks)
            pictures << block.paragraph.pictures;
        QCOMPARE(pictures.size(), 3);
        QSet<QByteArray> distinct;
        for (const QString& member : pictures) {
            const QByteArray bytes = testsupport::zipMember(file, member);
            QVERIFY2(!QImage::fromData(bytes).isNull(), qPrintable(member));
            distinct.insert(bytes);
        }
        QCOMPARE(distinct.size(), 3);
        // The cover photograph stays a JPEG, the charts are PNG.
        QVERIFY2(
            testsupport::zipMember(file, pictures.first()).startsWith("\xFF\xD8\xFF"), qPrintable(pictures.first()));
        QVERIFY(testsupport::zipMember(file, pictures.last()).startsWith("\x89PNG"));
    }

    void shippedContentOfEveryEdition_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 1; language <= 5; ++language)
            QTest::newRow(qPrintable(ProgramFolderFixture::folderWordOf(language))) << language;
    }

    void shippedContentOfEveryEdition()
    {
        QFETCH(int, language);
        const QString word = ProgramFolderFixture::folderWordOf(language);
        ProgramFolderFixture folder(language, ProgramFolderFixture::Connect::Sqlca,
            QStringLiteral(VEK_SOURCE_DIR "/db/content/") + word + ".sql");
        QString error;
        QVERIFY2(folder.isValid() && folder.copyShipped(QStringLiteral("docs"), &error)
                && folder.copyShipped(QStringLiteral("ICONES"), &error)
                && folder.copyShipped(QStringLiteral("IMATGES"), &error),
            qPrintable(folder.errorString() + error));
        // Two dated values for every indicator, the later one first by key.
        QVERIFY2(folder.database().execute(
                     QStringLiteral(
                         "INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3, "
                         "camp_4, camp_5) SELECT k_indicador * 2, k_indicador, '2023-12-31 00:00:00', 2, 30, 20, 10, "
                         "5 FROM t_indicadors;\n"
                         "INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3, "
                         "camp_4, camp_5) SELECT k_indicador * 2 + 1, k_indicador, '2022-12-31 00:00:00', 1, 20, 10, "
                         "5, 1 FROM t_indicadors;\n"),
                     &error, folder.dsn()),
            qPrintable(error));
        const auto query = [&](const QString& sql) {
            return folder.database().query(sql, folder.dsn()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        const QStringList numbers
            = query(QStringLiteral("SELECT numero FROM t_memoria WHERE numero IS NOT NULL ORDER BY id_posicion;"));
        const QStringList charted = query(
            QStringLiteral("SELECT m.id_posicion FROM t_memoria m, t_indicadors i WHERE m.origen = 'indicador' AND "
                           "CAST(m.datos AS INTEGER) = i.k_indicador AND i.format_grafic BETWEEN 2 AND 6;"));
        QVERIFY(!numbers.isEmpty() && !charted.isEmpty());

        QPointer<QWidget> menu = WindowRegistry::open(QStringLiteral("w_menu"));
        QVERIFY(menu);
        QVERIFY(WindowRegistry::open(reportClass, menu));
        const QString file = pressFullReport();
        WindowRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!file.isEmpty());
        QCOMPARE(MessageBox::shownCount(), 0);

        const QList<odt::Block> blocks = odt::parse(testsupport::zipMember(file, QStringLiteral("content.xml")));
        const QString all = odt::describe(blocks);
        QVERIFY2(blocks.size() > 4 && blocks[0].paragraph.pictures.size() == 1, qPrintable(all));
        QVERIFY(blocks[2].isTable);
        QCOMPARE(blocks[2].table.rowCount(), int(numbers.size()) + 1);
        // Every numbered row has its heading in order, and every heading names its record.
        qsizetype at = 3;
        for (qsizetype k = 0; k < numbers.size(); ++k) {
            QVERIFY2(!blocks[2].table.cellText(int(k), 1).isEmpty(), qPrintable(numbers[k]));
            const QString heading = numbers[k] + QStringLiteral(". ") + blocks[2].table.cellText(int(k), 1);
            while (at < blocks.size() && (blocks[at].isTable || blocks[at].paragraph.text() != heading))
                ++at;
            QVERIFY2(at < blocks.size() && blocks[at].paragraph.allBold(), qPrintable(heading));
        }
        // Every document went in: no line says one could not be inserted.
        QStringList pictures;
        for (const odt::Block& block : blocks) {
            QVERIFY2(block.isTable
                    || (!block.paragraph.text().startsWith(gs_literal[99])
                        && !block.paragraph.text().startsWith(gs_literal[148])),
                qPrintable(all));
            pictures << block.paragraph.pictures;
        }
        QCOMPARE(pictures.size(), 1 + int(charted.size()));
        QVERIFY(all.contains(gs_literal[40] + QStringLiteral(": ")));
    }

    void emptyTemplateWithoutCover()
    {
        ReportFixture f(QStringLiteral("DELETE FROM t_memoria;"));
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        QPointer<ProgressBar> progress = ReportFixture::control<ProgressBar>(reportClass, "hpb_1");
        const QString file = pressFullReport();
        QVERIFY(!file.isEmpty());
        QCOMPARE(progress->maxPosition(), 0);
        QCOMPARE(progress->position(), 0);

        // The contents title is the first paragraph, its table has one empty row, and the page
        // after it is empty (the contents' break and the closing one start the same empty page).
        const QList<odt::Block> blocks = odt::parse(testsupport::zipMember(file, QStringLiteral("content.xml")));
        const QString all = odt::describe(blocks);
        QVERIFY2(blocks.size() == 3, qPrintable(all));
        QCOMPARE(blocks[0].paragraph.text(), f.literal(69));
        QVERIFY(blocks[0].paragraph.pictures.isEmpty() && !blocks[0].paragraph.pageBreakBefore);
        QVERIFY(blocks[1].isTable);
        QCOMPARE(blocks[1].table.rowCount(), 1);
        QCOMPARE(blocks[1].table.columnCount(), 3);
        QVERIFY2(blocks[2].paragraph.pageBreakBefore && blocks[2].paragraph.text().isEmpty(), qPrintable(all));
    }

    void valueTableAndStateLine_data()
    {
        QTest::addColumn<int>("indicator");
        QTest::addColumn<QString>("rows"); // (id, data, camp_1, camp_2, ...) SQL values for the indicator
        QTest::addColumn<int>("tableRows"); // 0: a state line
        QTest::addColumn<int>("tableColumns");
        QTest::addColumn<QString>("state"); // the state line: "" none, else the literal of the state
        QTest::addColumn<QStringList>("firstRow"); // the cells of the first value row, when given

        QTest::newRow("two columns, three rows: one empty row after them")
            << 4
            << QStringLiteral("(1, '2021-01-01 00:00:00', 1, 2), (2, '2022-01-01 00:00:00', 3, 4), "
                              "(3, '2023-01-01 00:00:00', 5, 6)")
            << 5 << 3 << QString() << QStringList{"01/01/2021", "1", "2"};
        QTest::newRow("two columns, an empty value: its cell stays empty")
            << 4 << QStringLiteral("(1, '2021-01-01 00:00:00', NULL, 4)") << 3 << 3 << QString()
            << QStringList{"01/01/2021", "", "4"};
        QTest::newRow("one column, one row: two empty rows after it")
            << 1 << QStringLiteral("(1, '2021-01-01 00:00:00', 1, NULL)") << 4 << 2 << QString() << QStringList();
        QTest::newRow("five columns") << 6 << QStringLiteral("(1, '2021-01-01 00:00:00', 1, 2)") << 3 << 6 << QString()
                                      << QStringList();
        QTest::newRow("latest by date is green, whatever the keys")
            << 2 << QStringLiteral("(1, '2023-01-01 00:00:00', 2, NULL), (2, '2022-01-01 00:00:00', 0, NULL)") << 0 << 0
            << QStringLiteral("58") << QStringList();
        QTest::newRow("amber") << 2 << QStringLiteral("(1, '2023-01-01 00:00:00', 1, NULL)") << 0 << 0
                               << QStringLiteral("59") << QStringList();
        QTest::newRow("red") << 2 << QStringLiteral("(1, '2023-01-01 00:00:00', 0, NULL)") << 0 << 0
                             << QStringLiteral("60") << QStringList();
        for (const char* other : {"3", "1.5", "NULL"}) {
            QTest::addRow("state %s writes nothing", other)
                << 2 << QStringLiteral("(1, '2023-01-01 00:00:00', %1, NULL)").arg(QLatin1String(other)) << 0 << 0
                << QString() << QStringList();
        }
    }

    void valueTableAndStateLine()
    {
        QFETCH(int, indicator);
        QFETCH(QString, rows);
        QFETCH(int, tableRows);
        QFETCH(int, tableColumns);
        QFETCH(QString, state);
        QFETCH(QStringList, firstRow);

        QString values = rows;
        values.replace(QStringLiteral("', "), QStringLiteral("', %1, ").arg(indicator));
        ReportFixture f(
            QStringLiteral("DELETE FROM t_memoria;\n"
                           "INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES "
                           "(10, '1', NULL, 'indicador', '%1');\n"
                           "INSERT INTO t_valors_indicadors (id_valors, data, id_indicador, camp_1, camp_2) "
                           "VALUES %2;\n")
                .arg(indicator)
                .arg(values));
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        const QString file = pressFullReport();
        QVERIFY(!file.isEmpty());
        const QList<odt::Block> blocks = odt::parse(testsupport::zipMember(file, QStringLiteral("content.xml")));
        const QString all = odt::describe(blocks);

        const QList<const odt::Table*> tables = tablesOf(blocks);
        // The first table is the contents.
        QCOMPARE(tables.size(), tableRows > 0 ? 2 : 1);
        if (tableRows > 0) {
            QCOMPARE(tables[1]->rowCount(), tableRows);
            QCOMPARE(tables[1]->columnCount(), tableColumns);
            QCOMPARE(tables[1]->cellText(0, 0), f.literal(27));
            for (int column = 0; column < firstRow.size(); ++column)
                QCOMPARE(tables[1]->cellText(1, column), firstRow.at(column));
        }
        const QString label = f.literal(83) + QStringLiteral(":   ");
        QStringList lines;
        for (const odt::Block& block : blocks) {
            if (!block.isTable && block.paragraph.text().startsWith(label))
                lines << block.paragraph.text();
        }
        QVERIFY2(lines == (state.isEmpty() ? QStringList() : QStringList{label + f.literal(state.toInt())}),
            qPrintable(all));
    }

    void chartPictureIsTheIndicatorsFullyDrawnChart()
    {
        // Two charted indicators in a row: the second picture must be the chart of its own data,
        // drawn completely, with nothing of the empty control or of the first chart.
        ReportFixture f(templateRows
            + QStringLiteral("DELETE FROM t_memoria;\n"
                             "INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES "
                             "(10, '1', NULL, 'indicador', '1'), (20, '2', NULL, 'indicador', '5');\n"));
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        auto* chart = ReportFixture::control<Graph>(reportClass, "gr_1");
        QVERIFY(chart);
        const QSize size = chart->size();
        const QString file = pressFullReport();
        QVERIFY(!file.isEmpty());
        QVERIFY(!chart->isVisible());
        QVERIFY(chart->description().series.isEmpty());

        QString member;
        for (const odt::Block& block : odt::parse(testsupport::zipMember(file, QStringLiteral("content.xml"))))
            member = block.paragraph.pictures.isEmpty() ? member : block.paragraph.pictures.first();
        QVERIFY(!member.isEmpty());
        const QImage pasted = QImage::fromData(testsupport::zipMember(file, member));
        QCOMPARE(pasted.size(), size);

        // The same chart, drawn by a control of the same size that had all the time it needed.
        QWidget holder;
        holder.resize(size + QSize(20, 20));
        Graph reference(&holder);
        reference.setGeometry(QRect(QPoint(0, 0), size));
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        DataStore values;
        QVERIFY(values.setDataObject(QStringLiteral("d_valor_ind")));
        values.setTransObject(sqlca);
        ReportIndicator indicator;
        indicator.key = 5;
        indicator.name = QStringLiteral("K5 Energy by source (format 5)");
        indicator.format = 5;
        indicator.columns = 4;
        indicator.columnNames = {QStringLiteral("K5 grid"), QStringLiteral("K5 solar"), QStringLiteral("K5 gas"),
            QStringLiteral("K5 diesel"), QString()};
        fillReportChart(reference, indicator, values);
        // Built at once, so that no grab shows the empty control; what Qt still lays out when
        // control returns to the event loop, the grab waits for.
        reference.updateChart();
        double share = 1;
        QTRY_VERIFY2(
            (share = differingShare(pasted, reference.grab().toImage())) < 0.02, qPrintable(QString::number(share)));

        // An empty control looks clearly different, so the comparison can tell.
        reference.reset();
        reference.updateChart();
        QTRY_VERIFY2(
            (share = differingShare(pasted, reference.grab().toImage())) > 0.02, qPrintable(QString::number(share)));
    }

    // A report made in a fresh start of a comma edition, before any other window opened: its
    // charts write their numbers with a comma, the values axis' ticks and the pie's shares, as they
    // stand when each chart is captured.
    void chartsWriteTheEditionsSeparatorFromTheStart()
    {
        ReportFixture f(templateRows
            + QStringLiteral("DELETE FROM t_memoria;\n"
                             "INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES "
                             "(10, '1', NULL, 'indicador', '1'), (20, '2', NULL, 'indicador', '5');\n"
                             "UPDATE t_valors_indicadors SET camp_1 = camp_1 / 40 WHERE id_indicador = 1;\n"));
        QVERIFY2(f.folder().startProgram(), "the program did not start");
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        auto* chart = ReportFixture::control<Graph>(reportClass, "gr_1");
        QVERIFY(chart);
        QStringList ticks;
        QStringList shares;
        int captures = 0;
        const QMetaObject::Connection watch
            = connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [&] {
                  ++captures;
                  for (const ValueStrip::Tick& tick : chart->valueTexts().ticks())
                      ticks << tick.text;
                  shares << chartchecks::pieLabels(*chart);
              });
        const QString file = pressFullReport();
        disconnect(watch);
        QVERIFY2(!file.isEmpty(), "no report was written");
        QCOMPARE(captures, 2);
        QVERIFY2(!ticks.filter(QStringLiteral(",")).isEmpty(), qPrintable(ticks.join(QLatin1Char(' '))));
        QCOMPARE(ticks.filter(QStringLiteral(".")), QStringList());
        shares.sort();
        QCOMPARE(shares,
            (QStringList{QStringLiteral("10,00%"), QStringLiteral("20,00%"), QStringLiteral("30,00%"),
                QStringLiteral("40,00%")}));
    }

    void chartPastedOnlyFromItsOwnCapture_data() { ForeignPicture::addRows(); }

    // When the clipboard does not hold the picture the chart's capture put there, the chart is
    // left out: never another program's picture in its place.
    void chartPastedOnlyFromItsOwnCapture()
    {
        QFETCH(int, way);
        const bool anotherProgram = ForeignPicture::Way(way) == ForeignPicture::Way::AnotherProgram;
        ReportFixture f(templateRows
            + QStringLiteral("DELETE FROM t_memoria;\n"
                             "INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES "
                             "(10, '1', NULL, 'indicador', '1');\n"));
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        QString file;
        QString error;
        QVERIFY2(ForeignPicture::during(
                     ForeignPicture::Way(way), [&] { file = pressFullReport(); }, &error),
            qPrintable(error));
        QVERIFY(!file.isEmpty());
        QCOMPARE(MessageBox::shownCount(), anotherProgram ? 1 : 0);

        const QList<odt::Block> blocks = odt::parse(testsupport::zipMember(file, QStringLiteral("content.xml")));
        const QString all = odt::describe(blocks);
        QStringList pictures;
        for (const odt::Block& block : blocks)
            pictures << block.paragraph.pictures;
        QVERIFY2(pictures.isEmpty(), qPrintable(all));
        QVERIFY2(all.contains(QLatin1String("K1 ")), qPrintable(all));
    }

    // Half of an emoji in an item document (alone, or with its other half in the next group),
    // and on SQLite in a title another program stored as the bytes ED A0 BD: the report reads as
    // XML, U+FFFD stands where a half stood, and the text after it is there.
    void textsWithAHalfOfAnEmojiStayWhole()
    {
        const bool sqlite = TempDatabase::engine() == TempDatabase::Engine::Sqlite;
        const QString title
            = sqlite ? QStringLiteral("'Half ' || CAST(X'EDA0BD' AS TEXT) || ' after'") : QStringLiteral("'Half'");
        ReportFixture f(QStringLiteral("DELETE FROM t_memoria;\n"
                                       "INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES "
                                       "(10, '1', %1, 'item', '1');\n"
                                       "UPDATE t_items SET arxiu = 'doc1.rtf', arxiu_sn = 1 WHERE id_items = 1;\n")
                            .arg(title));
        QString error;
        QVERIFY2(f.folder().writeFile(QStringLiteral("docs/cat/doc1.rtf"),
                     rtf("Before \\u55357? after; {\\b split \\u55357?}{\\u56832?} whole; \\u56832?end."), &error),
            qPrintable(error));
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        const QString file = pressFullReport();
        QVERIFY2(!file.isEmpty(), "no report was written");

        const QByteArray content = testsupport::zipMember(file, QStringLiteral("content.xml"));
        QXmlStreamReader xml(content);
        QString text;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::Characters)
                text += xml.text();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        const QString r(QChar(0xFFFD));
        QStringList expected{QStringLiteral("Before ") + r + QStringLiteral(" after; split \U0001F600 whole; ") + r
            + QStringLiteral("end.")};
        if (sqlite)
            expected << QStringLiteral("Half ") + r + QStringLiteral(" after");
        for (const QString& line : expected)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in ") + text));
    }

    void aSecondPressDuringARunStartsNothing()
    {
        ReportFixture f(templateRows);
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        auto* button = ReportFixture::control<PictureButton>(reportClass, "pb_8");
        auto* progress = ReportFixture::control<ProgressBar>(reportClass, "hpb_1");
        QVERIFY(button && progress);
        // Presses that arrive while the run is going (here: whenever the bar moves) start nothing.
        int pressedWhileRunning = 0;
        int enabledWhileRunning = 0;
        connect(progress, &QProgressBar::valueChanged, this, [&] {
            ++pressedWhileRunning;
            enabledWhileRunning += button->isEnabled() ? 1 : 0;
            QTest::mouseClick(button, Qt::LeftButton);
            emit button->clicked();
        });
        const qsizetype before = writtenReports().size();
        const QString file = pressFullReport();
        QVERIFY(!file.isEmpty());
        QVERIFY(pressedWhileRunning > 0);
        QCOMPARE(enabledWhileRunning, 0);
        QCOMPARE(writtenReports().size(), before + 1);
        QCOMPARE(Shell::recorded().size(), 1);
    }

    void theBarMovesOnTheScreenWhileTheReportIsMade()
    {
        ReportFixture f(templateRows);
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        auto* progress = ReportFixture::control<ProgressBar>(reportClass, "hpb_1");
        QVERIFY(progress);
        QVERIFY(QTest::qWaitForWindowExposed(progress->window()));
        QApplication::processEvents();
        // What the X server shows of the bar's middle line; the run never returns to the event
        // loop, so only what the bar painted there at once can be seen.
        const auto screenLine = [progress] {
            const QPoint origin = progress->mapToGlobal(QPoint(0, progress->height() / 2));
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, origin.x(), origin.y(), progress->width(), 1)
                .toImage();
        };
        const QImage before = screenLine();
        QCOMPARE(before.width(), progress->width());
        // The share of the line that has changed since the run started, at each step.
        QList<double> shares;
        connect(progress, &QProgressBar::valueChanged, this, [&] {
            const QImage now = screenLine();
            int changed = 0;
            for (int x = 0; x < now.width(); ++x)
                changed += now.pixel(x, 0) != before.pixel(x, 0) ? 1 : 0;
            shares << static_cast<double>(changed) / now.width();
        });
        QVERIFY(!pressFullReport().isEmpty());
        QVERIFY(shares.size() > 10);
        // Each step is seen when the next one starts: the bar grows on the screen step by step,
        // up to the last step but one of its 22 out of 44 (the bar ends at half).
        QVERIFY2(std::is_sorted(shares.cbegin(), shares.cend()), "the painted bar shrank during the run");
        QVERIFY2(shares.at(shares.size() / 2) > 0.1, "half way, the bar had not moved on the screen");
        QVERIFY2(shares.last() > 0.35 && shares.last() < 0.6,
            qPrintable(QStringLiteral("the bar covered %1 of its width at the last step").arg(shares.last())));
    }

    void reportThatCannotBeWrittenOrOpenedKeepsTheWindow()
    {
        ReportFixture f(templateRows);
        QVERIFY2(f.open(), qPrintable(f.errorString()));

        // Not written: a file stands where the reports folder would be.
        const QString blocked = m_cache.filePath(QStringLiteral("blocked"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("XDG_CACHE_HOME", blocked.toUtf8());
        MessageBox::setNextAnswer(1);
        QPointer<ProgressBar> progress = ReportFixture::control<ProgressBar>(reportClass, "hpb_1");
        QTest::mouseClick(ReportFixture::control<PictureButton>(reportClass, "pb_8"), Qt::LeftButton);
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(MessageBox::shownCount(), 1);
        // Our text, then the folder that could not be made and the system's reason.
        const QStringList failed = MessageBox::lastText().split(QLatin1Char('\n'));
        QVERIFY2(failed.size() == 4 && failed[0] == f.literal(98) && failed[2].isEmpty(),
            qPrintable(MessageBox::lastText()));
        QCOMPARE(failed[1], blocked + QStringLiteral("/vek_dalu/reports"));
        QVERIFY2(failed[3].contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))), qPrintable(failed[3]));
        QVERIFY(progress);
        QCOMPARE(progress->position(), 22);
        QVERIFY(WindowRegistry::isOpen(reportClass));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_intro_avaluacio")));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(ReportFixture::control<PictureButton>(reportClass, "pb_8")->isEnabled());

        // Written but not opened: the message names the file with its folder, and it is there.
        Shell::setRecordedOutcome(Shell::Outcome::noProgram);
        MessageBox::resetRecorded();
        MessageBox::setNextAnswer(1);
        QTest::mouseClick(ReportFixture::control<PictureButton>(reportClass, "pb_8"), Qt::LeftButton);
        Shell::setRecordedOutcome(Shell::Outcome::opened);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(MessageBox::shownCount(), 1);
        // The retry started from an empty bar: it ends where a first run ends, at half.
        QVERIFY(progress);
        QCOMPARE(progress->position(), 22);
        const QStringList lines = MessageBox::lastText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], gs_literal[121]); // as loaded: the fixed text where the fixture lacks the row
        QVERIFY2(lines[1].startsWith(reportsFolder()) && QFile::exists(lines[1]), qPrintable(lines[1]));
        QVERIFY(WindowRegistry::isOpen(reportClass));
        QVERIFY(!QApplication::overrideCursor());
    }

    void indicatorNotesAttachmentAndDocumentsThatCannotGoIn()
    {
        // Indicator 4 is not applicable, has notes and a word-processor attachment; item 1's own
        // document is no RTF, item 2's attachment is a text file.
        ReportFixture f(QStringLiteral(
            "DELETE FROM t_memoria;\n"
            "INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES "
            "(10, '1', NULL, 'item', '1'), (20, '2', NULL, 'item', '2'), (30, '3', NULL, 'indicador', '4');\n"
            "INSERT INTO t_valors_indicadors (id_valors, data, id_indicador, camp_1, camp_2) VALUES "
            "(1, '2021-01-01 00:00:00', 4, 1, 2);\n"));
        ProgramFolderFixture& folder = f.folder();
        QString error;
        QVERIFY2(folder.writeFile(QStringLiteral("docs/cat/broken.rtf"), "this is not a document", &error)
                && folder.writeFile(QStringLiteral("at/notes.txt"), "plain text", &error)
                && folder.writeFile(QStringLiteral("at/IND.rtf"), rtf("Indicator attachment."), &error),
            qPrintable(error));
        const QString attachments = folder.path(QStringLiteral("at/"));
        QVERIFY2(folder.database().execute(
                     QStringLiteral(
                         "UPDATE t_items SET arxiu = 'broken.rtf', arxiu_sn = 1, adjunt_sn = 0 WHERE id_items = 1;\n"
                         "UPDATE t_items SET arxiu_sn = 0, adjunt = '%1notes.txt', adjunt_sn = 1 WHERE id_items = 2;\n"
                         "UPDATE t_indicadors SET no_aplica = 1, notes = 'K4 notes line', adjunt = '%1IND.rtf' "
                         "WHERE k_indicador = 4;\n")
                         .arg(attachments),
                     &error, folder.dsn()),
            qPrintable(error));
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        const QString file = pressFullReport();
        QVERIFY(!file.isEmpty());
        const QList<odt::Block> blocks = odt::parse(testsupport::zipMember(file, QStringLiteral("content.xml")));
        const QString all = odt::describe(blocks);
        QStringList texts;
        for (const odt::Block& block : blocks) {
            if (!block.isTable && !block.paragraph.text().isEmpty())
                texts << block.paragraph.text();
        }
        // The item's document has its own line; the text file is left out.
        QVERIFY2(texts.contains(gs_literal[148] + QStringLiteral(" broken.rtf")), qPrintable(all));
        QVERIFY2(!all.contains(gs_literal[99]) && !all.contains(QStringLiteral("notes.txt")), qPrintable(all));
        // The indicator: its not-applicable note, then its table, its notes and its attachment.
        const qsizetype notApplicable = texts.indexOf(f.literal(92));
        const qsizetype notes = texts.indexOf(QStringLiteral("K4 notes line"));
        const qsizetype attached = texts.indexOf(QStringLiteral("Indicator attachment."));
        QVERIFY2(notApplicable > 0 && notes > notApplicable && attached > notes, qPrintable(all));
    }

    void negativeColumnCountListsTheDatesOnly()
    {
        ReportFixture f(
            QStringLiteral("DELETE FROM t_memoria;\n"
                           "INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (10, '1', NULL, "
                           "'indicador', '4');\n"
                           "UPDATE t_indicadors SET cols = -2 WHERE k_indicador = 4;\n"
                           "INSERT INTO t_valors_indicadors (id_valors, data, id_indicador, camp_1, camp_2) VALUES "
                           "(1, '2021-01-01 00:00:00', 4, 2, 2), (2, '2022-01-01 00:00:00', 4, 0, 1);\n"));
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        const QString file = pressFullReport();
        QVERIFY(!file.isEmpty());
        const QList<odt::Block> blocks = odt::parse(testsupport::zipMember(file, QStringLiteral("content.xml")));
        const QString all = odt::describe(blocks);
        const QList<const odt::Table*> tables = tablesOf(blocks);
        // A value table of the date column alone, never the traffic-light line.
        QVERIFY2(tables.size() == 2, qPrintable(all));
        QCOMPARE(tables[1]->columnCount(), 1);
        QCOMPARE(tables[1]->cellText(0, 0), f.literal(27));
        QCOMPARE(tables[1]->cellText(1, 0), QStringLiteral("01/01/2021"));
        QCOMPARE(tables[1]->cellText(2, 0), QStringLiteral("01/01/2022"));
        QVERIFY2(!all.contains(f.literal(83) + QStringLiteral(":")), qPrintable(all));
    }

    void writtenReportConvertsToPdfWithEveryHeading()
    {
        VEK_REQUIRE_PROGRAM(soffice, "soffice");
        VEK_REQUIRE_PROGRAM(pdftotext, "pdftotext");
        VEK_REQUIRE_PROGRAM(pdftoppm, "pdftoppm");

        ReportFixture f(templateRows);
        QVERIFY2(prepareWholeRun(f, true), qPrintable(f.errorString()));
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        const QString file = pressFullReport();
        QVERIFY(!file.isEmpty());

        QTemporaryDir work;
        QVERIFY(work.isValid());
        QProcess convert;
        convert.start(soffice,
            {QStringLiteral("-env:UserInstallation=")
                    + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                QStringLiteral("--outdir"), work.path(), file});
        QVERIFY(convert.waitForFinished(180000));
        const QString pdf = work.filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
        QVERIFY2(QFile::exists(pdf), convert.readAllStandardError().constData());

        QProcess text;
        text.start(pdftotext, {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        qsizetype at = 0;
        for (const QString& heading : {QStringLiteral("1. Titled item"), QStringLiteral("2. I5 Company data"),
                 QStringLiteral("3. I5 Company data"), QStringLiteral("4. C101 Energy saving plan"),
                 QStringLiteral("5. K1 Surplus of the year (format 2)"),
                 QStringLiteral("6. K2 Distribution rules approved (format 1)"), QStringLiteral("7. Capital"),
                 QStringLiteral("8. K5 Energy by source (format 5)"), QStringLiteral("9."),
                 QStringLiteral("10. Last")}) {
            const qsizetype found = printed.indexOf(heading, at);
            QVERIFY2(found >= 0,
                qPrintable(
                    heading + QStringLiteral(" not found after ") + QString::number(at) + QLatin1Char('\n') + printed));
            at = found + heading.size();
        }

        // Pictures of the first pages, for a person to look at, in the build tree's test folder.
        const QString pages = QCoreApplication::applicationDirPath() + QStringLiteral("/report-pages");
        QVERIFY(QDir().mkpath(pages));
        QProcess picture;
        picture.start(pdftoppm,
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("4"), pdf, pages + QStringLiteral("/page")});
        QVERIFY(picture.waitForFinished(60000));
        QVERIFY(!QDir(pages).entryList({QStringLiteral("page*.png")}, QDir::Files).isEmpty());
    }
};

VEK_REGISTER_TEST(TestFullReport)
#include "TestFullReport.moc"
