// SPDX-License-Identifier: GPL-3.0-or-later
// How long a document keeps the rich-text control from answering input, counted from the
// opening of the document: the read, the first paint, the layout that goes on behind it (the
// longest pause between two turns of the event loop) and a jump to the document's end. Each
// case runs in a child process that is given up after 15 s. The unbounded rows read with no
// bound on the document's height and show where Qt's layout stops answering; the bounded rows
// read as the control does (RichTextEdit::layoutLimits()), which must refuse what the control
// cannot lay out and open everything else within 2 s.
#include "BenchReport.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/text/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double budgetMs = 2000;

QByteArray emptyParagraphs(int count, int halfPoints)
{
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs" + QByteArray::number(halfPoints) + ' '
        + QByteArray("\\par\n").repeated(count) + "}";
}

QByteArray formattedParagraphs(int count)
{
    QByteArray rtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}{\\f1 Arial;}}{\\colortbl;\\red0\\green70\\blue127;}\n");
    const QByteArray sentence(
        "The cooperative \\i measures\\i0  the energy it uses, sorts its waste and reports to the "
        "assembly; the council explains the plan to every member before the vote, and the "
        "accounts are audited \\'e0 l\\'92exterior. ");
    for (int i = 0; i < count; ++i) {
        if (i % 3 == 0)
            rtf += "\\pard\\sb120\\sa160\\plain\\f0\\fs28\\cf1 \\b Section\\b0\\par\n";
        else if (i % 3 == 1)
            rtf += "\\pard\\qj\\sa120\\plain\\f0\\fs20 " + sentence + sentence + sentence + sentence + "\\par\n";
        else
            rtf += "\\pard\\fi-360\\li720\\tx720\\sa60\\plain\\f1\\fs20 \\'95\\tab A point with \\b bold\\b0  "
                   "words.\\par\n";
    }
    return rtf + "}";
}

// The child: opens the document in a control of the item detail's size and reports.
int runCase(const QString& kind, int count, bool bounded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.rtf"));
    {
        QFile file(path);
        const QByteArray rtf = kind == QLatin1String("empty") ? emptyParagraphs(count, 24)
            : kind == QLatin1String("empty-72pt")             ? emptyParagraphs(count, 144)
                                                              : formattedParagraphs(count);
        if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
            return 1;
        std::printf("bytes %lld\n", static_cast<long long>(rtf.size()));
    }
    RichTextEdit edit;
    edit.resize(705, 320);
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit))
        return 1;

    QElapsedTimer clock;
    clock.start();
    bool loaded = false;
    if (bounded) {
        loaded = edit.insertDocument(path, true) == 1;
    } else {
        // The control's own read, without the height bound.
        auto* document = new QTextDocument(&edit);
        document->setDefaultFont(edit.font());
        RtfReader::Limits limits = RichTextEdit::layoutLimits();
        limits.maxLayoutHeight = 0;
        RtfReader reader(limits);
        loaded = reader.read(path, document);
        edit.setDocument(document);
    }
    const double readMs = BenchReport::ms(clock);

    double first = -1;
    double last = readMs;
    double longestPause = 0;
    double lastChange = readMs;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double now = BenchReport::ms(clock);
        if (first < 0)
            first = now;
        longestPause = std::max(longestPause, now - last);
        last = now;
        // The layout is done when the document's size has not changed for half a second.
        if (now - lastChange > 500 || now > 20000)
            QCoreApplication::exit(0);
    });
    QObject::connect(edit.document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
        [&] { lastChange = BenchReport::ms(clock); });
    tick.start();
    QApplication::exec();

    QElapsedTimer jump;
    jump.start();
    QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    const double jumpMs = BenchReport::ms(jump);

    const double answer = std::max({first, longestPause, jumpMs});
    std::printf("result %d %.1f %.1f %.1f %.1f %.1f %d\n", loaded ? 1 : 0, answer, readMs, first, longestPause, jumpMs,
        edit.document()->blockCount());
    std::fflush(stdout);
    std::_Exit(0);
}

struct Outcome {
    bool finished = false;
    bool loaded = false;
    double answerMs = 0;
    QByteArray detail;
};

Outcome runChild(const QString& kind, int count, bool bounded)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--case"), kind, QString::number(count), bounded ? QStringLiteral("1") : QStringLiteral("0")});
    Outcome outcome;
    if (!child.waitForFinished(15000)) {
        child.kill();
        child.waitForFinished(5000);
        return outcome;
    }
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() >= 8 && parts[0] == "result") {
            outcome.finished = true;
            outcome.loaded = parts[1] == "1";
            outcome.answerMs = parts[2].toDouble();
            outcome.detail = "read " + parts[3] + ", first answer " + parts[4] + ", longest pause " + parts[5]
                + ", jump to end " + parts[6] + " ms, " + parts[7] + " paragraphs";
        }
    }
    return outcome;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--case"))
        return runCase(arguments[2], arguments[3].toInt(), arguments[4] == QLatin1String("1"));

    struct Case {
        const char* kind;
        int count;
        bool bounded;
        const char* figure; // reported in the table, or null
    };
    const Case cases[] = {
        {"empty", 200000, false, nullptr},
        {"empty", 300000, false, nullptr},
        {"empty", 400000, false, nullptr},
        {"empty", 450000, false, nullptr},
        {"empty", 500000, false, nullptr},
        {"empty-72pt", 70000, false, nullptr},
        {"empty-72pt", 80000, false, nullptr},
        {"empty-72pt", 80000, true, nullptr},
        {"empty", 200000, true, nullptr},
        {"empty", 500000, true, "500,000 empty paragraphs, refused: until the window answers"},
        {"formatted", 14000, true, "5 MB item document of 14,000 paragraphs: until the window answers"},
    };
    std::printf("document                         height bound  read     until the window answers\n");
    for (const Case& c : cases) {
        const Outcome outcome = runChild(QString::fromLatin1(c.kind), c.count, c.bounded);
        std::printf("%-10s %7d paragraphs  %-12s ", c.kind, c.count, c.bounded ? "control's" : "none");
        if (!outcome.finished) {
            std::printf("no answer within 15 s\n");
            if (c.figure)
                BenchReport::figure(c.figure, 15000, "fixed 2000 ms", budgetMs, 1.0);
            continue;
        }
        std::printf(
            "%-8s %8.1f ms (%s)\n", outcome.loaded ? "read" : "refused", outcome.answerMs, outcome.detail.constData());
        if (c.figure)
            BenchReport::figure(c.figure, outcome.answerMs, "fixed 2000 ms", budgetMs, 1.0);
    }
    return 0;
}
