// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an item document: the RTF reader alone (file to QTextDocument) and the item detail as
// a whole (the window opened on the document and painted), on a 2 MB and a 5 MB document made
// here, against the time unrtf takes to read the same file into plain text. The three are
// measured in turn in each round, each time from the file, and the figures are medians. Target:
// both at most half of unrtf's time.
#include "BenchReport.h"
#include "ProgramFolderFixture.h"
#include "common/globals.h"
#include "platform/RichTextEdit.h"
#include "platform/RtfReader.h"
#include "platform/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>

#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 7;
constexpr double target = 0.5;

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
    if (unrtf.isEmpty())
        std::printf("unrtf is not installed: no anchor, the figures stand alone\n");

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
        std::vector<double> unrtfMs;
        int characters = 0;
        for (int round = 0; round < rounds; ++round) {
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
            QElapsedTimer timer;
            timer.start();
            QWidget* detail = WindowRegistry::open(QStringLiteral("w_items_2"));
            QApplication::processEvents();
            detailMs.push_back(BenchReport::ms(timer));
            auto* rte = detail ? detail->findChild<RichTextEdit*>(QStringLiteral("rte_1")) : nullptr;
            if (!rte || !rte->documentLoaded()) {
                std::fprintf(stderr, "the item detail did not load the document\n");
                return 1;
            }
            characters = rte->document()->characterCount();
            WindowRegistry::close(detail);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            if (!unrtf.isEmpty()) {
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
        const double reference = BenchReport::median(unrtfMs);
        std::printf("document of %lld bytes, %d paragraphs (%d characters), median of %d rounds:\n",
            static_cast<long long>(document.size()), paragraphs, characters, rounds);
        std::printf("  RTF reader alone          %8.1f ms\n", reader);
        std::printf("  item detail opened        %8.1f ms\n", detail);
        if (unrtfMs.empty())
            continue;
        std::printf("  unrtf --text              %8.1f ms\n", reference);
        std::printf("  ratios to unrtf: reader %.2f, item detail %.2f (target <= %.2f)\n", reader / reference,
            detail / reference, target);
        const QByteArray readerName = "RTF reader, " + QByteArray::number(megabytes) + " MB document";
        const QByteArray detailName = "item detail opened, " + QByteArray::number(megabytes) + " MB document";
        BenchReport::figure(readerName.constData(), reader, "unrtf --text", reference, target);
        BenchReport::figure(detailName.constData(), detail, "unrtf --text", reference, target);
    }
    return 0;
}
