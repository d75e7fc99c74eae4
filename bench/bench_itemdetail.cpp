// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an item document: the RTF reader alone (file to QTextDocument) and the item detail as
// a whole, on a 2 MB and a 5 MB document made here. The item detail lays the document out in the
// background, so it has two figures: when it answers (the window painted on screen) and when the
// document is fully laid out (the last change of the document's size, the layout being over once
// the size has not changed for a while, plus whatever asking for the size still lays out). The
// reader and the full layout are read against the time unrtf takes to read the same file into
// plain text (target: at most half of it; without unrtf there is no anchor and the benchmark
// fails); the answer against Qt's own floor: a plain QTextEdit of the control's size handed the
// document that the program's reader made of the file, read before its clock starts, until it is
// painted (target: at most 1.2 times that). Each is measured in turn in each round, each time
// from the file, the item detail and the plain edit taking turns at going first; the figures are
// medians.
#include "BenchReport.h"
#include "FirstPaint.h"
#include "ItemDetailOpening.h"
#include "ProgramFolderFixture.h"
#include "common/globals.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/text/RtfReader.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int rounds = 7;
constexpr double target = 0.5;
constexpr double floorTarget = 1.2;

// A document of ordinary paragraphs with the formatting that the item documents use: fonts,
// sizes, colours, bold and italic runs, accented characters and bulleted points with a hanging
// indent; about 370 bytes a paragraph, so 5 MB hold some 14,000 of them.
QByteArray largeDocument(qsizetype bytes, int* paragraphs)
{
    QByteArray rtf("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1027\n"
                   "{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}{\\f1\\fswiss\\fcharset0 Arial;}}\n"
                   "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green70\\blue127;\\red105\\green105\\blue105;}\n"
                   "\\viewkind4\\uc1\n");
    const QByteArray sentence(
        "The cooperative \\i measures\\i0  the energy it uses, sorts its waste and reports to the "
        "assembly; the council explains the plan to every member before the vote, and the "
        "accounts are audited \\'e0 l\\'92exterior. ");
    int count = 0;
    int section = 0;
    while (rtf.size() < bytes) {
        ++section;
        rtf += "\\pard\\sb120\\sa160\\keepn\\plain\\f0\\fs28\\cf2 \\b Section ";
        rtf += QByteArray::number(section);
        rtf += "\\b0 \\par\n\\pard\\qj\\sa120\\plain\\f0\\fs20\\cf1 ";
        rtf += sentence + sentence + sentence + sentence;
        rtf += "\\par\n{\\pntext\\f1\\'b7\\tab}\\pard\\fi-360\\li720\\tx720\\sa60\\plain\\f1\\fs20\\cf3 \\'95\\tab A "
               "point "
               "of the list with \\b bold\\b0  and \\ul underlined\\ulnone  words.\\par\n";
        count += 3;
    }
    rtf += "}\n";
    *paragraphs = count;
    return rtf;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProgramFolderFixture folder(5);
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot set up the program folder: %s\n", qPrintable(folder.errorString()));
        return 1;
    }
    carrega_literals();
    carrega_colors();
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) {
        std::fprintf(stderr, "unrtf is not installed: the benchmark has no anchor\n");
        return 1;
    }
    PaintWatch watch;

    for (const int megabytes : {2, 5}) {
        int paragraphs = 0;
        const QByteArray document = largeDocument(megabytes * 1024LL * 1024, &paragraphs);
        QString error;
        if (!folder.writeFile(QStringLiteral("docs/eng/presentacio.rtf"), document, &error)) {
            std::fprintf(stderr, "cannot write the document: %s\n", qPrintable(error));
            return 1;
        }
        const QString path = folder.path(QStringLiteral("docs/eng/presentacio.rtf"));

        std::vector<double> readerMs;
        std::vector<double> detailMs;
        std::vector<double> laidOutMs;
        std::vector<double> unrtfMs;
        std::vector<double> plainMs;
        int characters = 0;
        for (int round = 0; round < rounds; ++round) {
            // The plain edit has the control's size, which the first opening tells.
            static QSize editSize(705, 320);
            const auto plain = [&] {
                const double ms = ItemDetailOpening::plainEdit(watch, path, editSize);
                if (ms < 0) {
                    std::fprintf(stderr, "the plain edit did not show the document\n");
                    std::exit(1);
                }
                plainMs.push_back(ms);
            };
            if (round % 2 == 1)
                plain();
            {
                QElapsedTimer timer;
                timer.start();
                QTextDocument scratch;
                RtfReader reader(RichTextEdit::layoutLimits());
                if (!reader.read(path, &scratch)) {
                    std::fprintf(
                        stderr, "the reader did not read the document: %s\n", qPrintable(reader.errorString()));
                    return 1;
                }
                readerMs.push_back(BenchReport::ms(timer));
            }

            gi_row_items = 1;
            watch.reset();
            QElapsedTimer timer;
            timer.start();
            QWidget* detail = WindowRegistry::open(QStringLiteral("w_items_2"));
            auto* rte = detail ? detail->findChild<RichTextEdit*>(QStringLiteral("rte_1")) : nullptr;
            if (!rte || !rte->documentLoaded()) {
                std::fprintf(stderr, "the item detail did not load the document\n");
                return 1;
            }
            double lastChange = BenchReport::ms(timer);
            const QMetaObject::Connection sizeChanges = QObject::connect(rte->document()->documentLayout(),
                &QAbstractTextDocumentLayout::documentSizeChanged, [&] { lastChange = BenchReport::ms(timer); });
            if (!watch.waitFor(detail)) {
                std::fprintf(stderr, "the item detail was not painted\n");
                return 1;
            }
            detailMs.push_back(BenchReport::ms(timer));
            // The layout goes on in steps a few milliseconds apart; 300 ms without a change of
            // size mean that it is over.
            while (BenchReport::ms(timer) - lastChange < 300) {
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                if (BenchReport::ms(timer) > 120000) {
                    std::fprintf(stderr, "the item detail did not finish its layout\n");
                    return 1;
                }
            }
            QObject::disconnect(sizeChanges);
            // Asking for the document's size lays out whatever is left; it takes no time when the
            // layout is indeed over, and otherwise its time is added.
            QElapsedTimer rest;
            rest.start();
            static_cast<void>(rte->document()->documentLayout()->documentSize());
            laidOutMs.push_back(std::max(lastChange, detailMs.back()) + BenchReport::ms(rest));
            characters = rte->document()->characterCount();
            editSize = rte->size();
            WindowRegistry::close(detail);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            if (round % 2 == 0)
                plain();

            {
                QProcess process;
                process.setStandardOutputFile(QProcess::nullDevice());
                process.setStandardErrorFile(QProcess::nullDevice());
                QElapsedTimer unrtfTimer;
                unrtfTimer.start();
                process.start(unrtf, {QStringLiteral("--text"), path});
                if (!process.waitForFinished(120000) || process.exitCode() != 0) {
                    std::fprintf(stderr, "unrtf did not read the document\n");
                    return 1;
                }
                unrtfMs.push_back(BenchReport::ms(unrtfTimer));
            }
        }

        const double reader = BenchReport::median(readerMs);
        const double detail = BenchReport::median(detailMs);
        const double laidOut = BenchReport::median(laidOutMs);
        const double reference = BenchReport::median(unrtfMs);
        const double floor = BenchReport::median(plainMs);
        std::printf("document of %lld bytes, %d paragraphs (%d characters), median of %d rounds:\n",
            static_cast<long long>(document.size()), paragraphs, characters, rounds);
        std::printf("  RTF reader alone          %8.1f ms\n", reader);
        std::printf("  item detail answers       %8.1f ms (painted on screen)\n", detail);
        std::printf("  item detail laid out      %8.1f ms (the whole document)\n", laidOut);
        std::printf("  unrtf --text              %8.1f ms\n", reference);
        std::printf("  plain QTextEdit painted   %8.1f ms (the same document, read before)\n", floor);
        std::printf("  ratios to unrtf: reader %.2f, laid out %.2f (target <= %.2f); answers to the plain edit %.2f "
                    "(target <= %.2f)\n",
            reader / reference, laidOut / reference, target, detail / floor, floorTarget);
        const QByteArray size = QByteArray::number(megabytes) + " MB document";
        const QByteArray readerName = "RTF reader, " + size;
        const QByteArray detailName = "item detail answers, " + size;
        const QByteArray laidOutName = "item detail fully laid out, " + size;
        BenchReport::figure(readerName.constData(), reader, "unrtf --text", reference, target);
        BenchReport::figure(detailName.constData(), detail, "plain QTextEdit, same document", floor, floorTarget);
        BenchReport::figure(laidOutName.constData(), laidOut, "unrtf --text", reference, target);
    }
    return 0;
}
