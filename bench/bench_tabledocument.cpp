// SPDX-License-Identifier: GPL-3.0-or-later
// What an item document of table rows costs against one of plain paragraphs of the same size:
// each is opened in a rich-text control of the item detail's size, read whole (its text is
// checked), and laid out to its end. The two are measured in turns in the same run, and the
// table's rows must cost at most 1.5 times the paragraphs. The document of 50,000 one-cell rows
// that once took minutes is measured against the 2 s that a window may keep the user waiting.
#include "BenchReport.h"
#include "platform/controls/RichTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

constexpr qsizetype documentBytes = 5 * 1024 * 1024;

QByteArray cellText(int row, int cell)
{
    return "Row " + QByteArray::number(row) + ", cell " + QByteArray::number(cell)
        + ": the energy used, the waste sorted and the report to the assembly.";
}

struct Document {
    QByteArray rtf;
    QStringList lines; // the text, one line per paragraph or cell
};

// Rows of four cells with a sentence each, until the document is `bytes` long.
Document tableRows(qsizetype bytes)
{
    Document d;
    d.rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\n";
    for (int row = 0; d.rtf.size() < bytes; ++row) {
        d.rtf += "\\trowd\\cellx2400\\cellx4800\\cellx7200\\cellx9600\n";
        for (int cell = 0; cell < 4; ++cell) {
            const QByteArray text = cellText(row, cell);
            d.rtf += "\\pard\\intbl " + text + "\\cell\n";
            d.lines << QString::fromLatin1(text);
        }
        d.rtf += "\\row\n";
    }
    d.rtf += "\\pard\\par}";
    return d;
}

// The same sentences as paragraphs, until the document is `bytes` long.
Document plainParagraphs(qsizetype bytes)
{
    Document d;
    d.rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\n";
    for (int row = 0; d.rtf.size() < bytes; ++row) {
        for (int cell = 0; cell < 4; ++cell) {
            const QByteArray text = cellText(row, cell);
            d.rtf += "\\pard " + text + "\\par\n";
            d.lines << QString::fromLatin1(text);
        }
    }
    d.rtf += "}";
    return d;
}

// The document: N one-cell rows of one letter.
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

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const QString tablePath = dir.filePath(QStringLiteral("table.rtf"));
    const QString paragraphsPath = dir.filePath(QStringLiteral("paragraphs.rtf"));
    const QString lettersPath = dir.filePath(QStringLiteral("letters.rtf"));
    const Document table = tableRows(documentBytes);
    const Document paragraphs = plainParagraphs(documentBytes);
    const Document letters = oneLetterRows(50000);
    if (!write(tablePath, table.rtf) || !write(paragraphsPath, paragraphs.rtf) || !write(lettersPath, letters.rtf)) {
        std::fprintf(stderr, "cannot write the documents\n");
        return 1;
    }
    std::printf("table rows: %lld bytes, %lld cells; paragraphs: %lld bytes, %lld paragraphs; "
                "one-letter rows: %lld bytes\n",
        static_cast<long long>(table.rtf.size()), static_cast<long long>(table.lines.size()),
        static_cast<long long>(paragraphs.rtf.size()), static_cast<long long>(paragraphs.lines.size()),
        static_cast<long long>(letters.rtf.size()));

    std::vector<double> tableMs;
    std::vector<double> paragraphMs;
    std::vector<double> letterMs;
    for (int round = 0; round < 3; ++round) {
        const Timing t = open(tablePath, table.lines);
        const Timing p = open(paragraphsPath, paragraphs.lines);
        const Timing l = open(lettersPath, letters.lines);
        std::printf("round %d: table rows %.1f ms%s, paragraphs %.1f ms%s, 50,000 one-letter rows %.1f ms%s\n", round,
            t.ms, t.whole ? "" : " (NOT read whole)", p.ms, p.whole ? "" : " (NOT read whole)", l.ms,
            l.whole ? "" : " (NOT read whole)");
        if (!t.whole || !p.whole || !l.whole) {
            std::fprintf(stderr, "a document was not read whole\n");
            return 1;
        }
        tableMs.push_back(t.ms);
        paragraphMs.push_back(p.ms);
        letterMs.push_back(l.ms);
    }
    BenchReport::figure("5 MB item document of table rows: read whole and laid out", BenchReport::median(tableMs),
        "5 MB of plain paragraphs", BenchReport::median(paragraphMs), 1.5);
    BenchReport::figure("50,000 one-letter table rows: read whole and laid out", BenchReport::median(letterMs),
        "fixed 2000 ms", 2000, 1.0);
    return 0;
}
