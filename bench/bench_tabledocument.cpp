// SPDX-License-Identifier: GPL-3.0-or-later
// What an item document of table rows costs against one of plain paragraphs of the same text,
// and against Qt's own floor. A generated document of 30,000 rows of three cells, a sentence in
// each, and one of the same sentences as paragraphs are each opened in the item detail as the
// user opens it, timed until the window is painted on screen and then until the whole document
// is laid out, and the text read is checked; the table must cost at most 1.5 times the
// paragraphs. The item detail's answer with the table is read against a plain QTextEdit of the
// control's size handed the document that the program's reader made of the same file, read
// before its clock starts, until painted (target: at most 1.2 times that). The three are measured
// in turns, the order rotated each round. The document of 50,000 one-cell rows that once took
// minutes is read and laid out in a bare control and measured against the 2 s that a window may
// keep the user waiting.
#include "BenchReport.h"
#include "FirstPaint.h"
#include "ItemDetailOpening.h"
#include "ProgramFolderFixture.h"
#include "platform/controls/RichTextEdit.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int tableRowCount = 30000;
constexpr int cellsPerRow = 3;
constexpr int rounds = 5;

QByteArray cellText(int row, int cell)
{
    return "Row " + QByteArray::number(row) + ", cell " + QByteArray::number(cell)
        + ": the energy used, the waste sorted and the report to the assembly.";
}

struct Document {
    QByteArray rtf;
    QStringList lines; // the text, one line per paragraph or cell
};

// Rows of three cells with a sentence each.
Document tableRows()
{
    Document d;
    d.rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\n";
    for (int row = 0; row < tableRowCount; ++row) {
        d.rtf += "\\trowd\\cellx3200\\cellx6400\\cellx9600\n";
        for (int cell = 0; cell < cellsPerRow; ++cell) {
            const QByteArray text = cellText(row, cell);
            d.rtf += "\\pard\\intbl " + text + "\\cell\n";
            d.lines << QString::fromLatin1(text);
        }
        d.rtf += "\\row\n";
    }
    d.rtf += "\\pard\\par}";
    return d;
}

// The same sentences as paragraphs.
Document plainParagraphs()
{
    Document d;
    d.rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\n";
    for (int row = 0; row < tableRowCount; ++row) {
        for (int cell = 0; cell < cellsPerRow; ++cell) {
            const QByteArray text = cellText(row, cell);
            d.rtf += "\\pard " + text + "\\par\n";
            d.lines << QString::fromLatin1(text);
        }
    }
    d.rtf += "}";
    return d;
}

// N one-cell rows of one letter.
Document oneLetterRows(int rows)
{
    Document d;
    d.rtf = "{\\rtf1 " + QByteArray("\\trowd\\cellx100 a\\cell\\row ").repeated(rows) + "}";
    for (int row = 0; row < rows; ++row)
        d.lines << QStringLiteral("a");
    return d;
}

struct Timing {
    double ms = -1;
    bool whole = false;
};

// Opens `path` in a fresh control, lays it out to the end and checks its text.
Timing open(const QString& path, const QStringList& lines)
{
    RichTextEdit edit;
    edit.resize(705, 320);
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit))
        return {};
    QElapsedTimer clock;
    clock.start();
    const bool read = edit.insertDocument(path, true) == 1;
    (void)edit.document()->documentLayout()->documentSize(); // lays out the whole document
    QApplication::processEvents();
    Timing timing;
    timing.ms = BenchReport::ms(clock);
    timing.whole = read && edit.document()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts) == lines;
    return timing;
}

bool write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The lines of a document's plain text, as the documents made here list them.
QStringList linesOf(const QString& text)
{
    QString plain = text;
    plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return plain.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ProgramFolderFixture folder(5);
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot set up the program folder: %s\n", qPrintable(folder.errorString()));
        return 1;
    }
    carrega_literals();
    carrega_colors();
    QTemporaryDir dir;
    const QString lettersPath = dir.filePath(QStringLiteral("letters.rtf"));
    const QString documentPath = folder.path(QStringLiteral("docs/eng/presentacio.rtf"));
    const Document table = tableRows();
    const Document paragraphs = plainParagraphs();
    const Document letters = oneLetterRows(50000);
    if (!write(lettersPath, letters.rtf)) {
        std::fprintf(stderr, "cannot write the documents\n");
        return 1;
    }
    std::printf("table rows: %d rows of %d cells, %lld bytes; the same text as paragraphs: %lld bytes; one-letter "
                "rows: %lld bytes\n",
        tableRowCount, cellsPerRow, static_cast<long long>(table.rtf.size()),
        static_cast<long long>(paragraphs.rtf.size()), static_cast<long long>(letters.rtf.size()));

    PaintWatch watch;
    std::vector<double> tableMs;
    std::vector<double> tableLaidOutMs;
    std::vector<double> paragraphMs;
    std::vector<double> paragraphLaidOutMs;
    std::vector<double> plainMs;
    std::vector<double> letterMs;
    QSize editSize(705, 320);
    bool failed = false;
    const auto openDetail = [&](const Document& document, std::vector<double>& answers, std::vector<double>& laidOut) {
        if (!write(documentPath, document.rtf)) {
            failed = true;
            return;
        }
        const ItemDetailOpening::Opened opened = ItemDetailOpening::open(watch, true);
        if (opened.answersMs < 0 || linesOf(opened.text) != document.lines) {
            std::fprintf(stderr, "the item detail did not show the document whole\n");
            failed = true;
            return;
        }
        editSize = opened.editSize;
        answers.push_back(opened.answersMs);
        laidOut.push_back(opened.laidOutMs);
    };
    const auto plainEdit = [&] {
        if (!write(documentPath, table.rtf)) {
            failed = true;
            return;
        }
        const double ms = ItemDetailOpening::plainEdit(watch, documentPath, editSize);
        if (ms < 0) {
            std::fprintf(stderr, "the plain edit did not show the document\n");
            failed = true;
            return;
        }
        plainMs.push_back(ms);
    };
    const std::vector<std::function<void()>> sides{[&] { openDetail(table, tableMs, tableLaidOutMs); },
        [&] { openDetail(paragraphs, paragraphMs, paragraphLaidOutMs); }, plainEdit};
    // A first opening of the table tells the control's size, which the plain edit takes.
    openDetail(table, tableMs, tableLaidOutMs);
    tableMs.clear();
    tableLaidOutMs.clear();
    for (int round = 0; round < rounds && !failed; ++round) {
        for (size_t k = 0; k < sides.size() && !failed; ++k)
            sides[(k + size_t(round)) % sides.size()]();
        const Timing l = open(lettersPath, letters.lines);
        if (!l.whole) {
            std::fprintf(stderr, "the one-letter rows were not read whole\n");
            return 1;
        }
        letterMs.push_back(l.ms);
        std::printf("round %d: item detail answers with the table %.1f ms (laid out %.1f), with the paragraphs %.1f ms "
                    "(laid out %.1f); plain edit with the table %.1f ms; 50,000 one-letter rows %.1f ms\n",
            round, tableMs.back(), tableLaidOutMs.back(), paragraphMs.back(), paragraphLaidOutMs.back(), plainMs.back(),
            l.ms);
    }
    if (failed)
        return 1;
    BenchReport::figure("item detail answers, 30,000-row table document", BenchReport::median(tableMs),
        "plain QTextEdit, same document", BenchReport::median(plainMs), 1.2);
    BenchReport::figure("item detail, 30,000-row table document: laid out whole", BenchReport::median(tableLaidOutMs),
        "the same text as paragraphs", BenchReport::median(paragraphLaidOutMs), 1.5);
    BenchReport::figure("50,000 one-letter table rows: read whole and laid out", BenchReport::median(letterMs),
        "fixed 2000 ms", 2000, 1.0);
    return 0;
}
