// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the item detail on a 2 MB RTF document, against the time unrtf takes to read the same
// file into plain text. Both are measured in this run, on the same file; the figures are medians.
#include "ProgramFolderFixture.h"
#include "common/globals.h"
#include "platform/RichTextEdit.h"
#include "platform/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 5;
constexpr qsizetype documentBytes = 2 * 1024 * 1024;

// A document of ordinary paragraphs with the formatting that the item documents use: fonts,
// sizes, colours, bold and italic runs, accented characters and a bullet list now and then.
QByteArray largeDocument()
{
    QByteArray rtf("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1027\n"
                   "{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}{\\f1\\fswiss\\fcharset0 Arial;}}\n"
                   "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green70\\blue127;\\red105\\green105\\blue105;}\n"
                   "\\viewkind4\\uc1\n");
    int paragraph = 0;
    while (rtf.size() < documentBytes) {
        ++paragraph;
        rtf += "\\pard\\sb120\\sa160\\keepn\\plain\\f0\\fs28\\cf2 \\b Section ";
        rtf += QByteArray::number(paragraph);
        rtf += "\\b0 \\par\n\\pard\\qj\\sa120\\plain\\f0\\fs20\\cf1 The cooperative \\i measures\\i0  the energy "
               "it uses, sorts its waste and reports to the assembly; the council explains the plan to every "
               "member before the vote, and the accounts are audited \\'e0 l\\'92exterior. \\par\n"
               "{\\pntext\\f1\\'b7\\tab}\\pard\\fi-360\\li720\\sa60\\plain\\f1\\fs20\\cf3 A point of the list "
               "with \\b bold\\b0  and \\ul underlined\\ulnone  words.\\par\n";
    }
    rtf += "}\n";
    return rtf;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

    const QByteArray document = largeDocument();
    QString error;
    if (!folder.writeFile(QStringLiteral("docs/eng/presentacio.rtf"), document, &error)) {
        std::fprintf(stderr, "cannot write the document: %s\n", qPrintable(error));
        return 1;
    }
    const QString path = folder.path(QStringLiteral("docs/eng/presentacio.rtf"));

    std::vector<double> detailMs;
    int characters = 0;
    for (int round = 0; round < rounds; ++round) {
        gi_row_items = 1;
        QElapsedTimer timer;
        timer.start();
        QWidget* detail = WindowRegistry::open(QStringLiteral("w_items_2"));
        QApplication::processEvents();
        detailMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        auto* rte = detail ? detail->findChild<RichTextEdit*>(QStringLiteral("rte_1")) : nullptr;
        if (!rte || !rte->documentLoaded()) {
            std::fprintf(stderr, "the item detail did not load the document\n");
            return 1;
        }
        characters = rte->document()->characterCount();
        WindowRegistry::close(detail);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    std::vector<double> unrtfMs;
    if (!unrtf.isEmpty()) {
        for (int round = 0; round < rounds; ++round) {
            QProcess process;
            process.setStandardOutputFile(QProcess::nullDevice());
            process.setStandardErrorFile(QProcess::nullDevice());
            QElapsedTimer timer;
            timer.start();
            process.start(unrtf, {QStringLiteral("--text"), path});
            if (!process.waitForFinished(120000) || process.exitCode() != 0) {
                std::fprintf(stderr, "unrtf did not read the document\n");
                return 1;
            }
            unrtfMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }

    std::printf("item detail, document of %lld bytes (%d characters), median of %d openings: %.1f ms\n",
        static_cast<long long>(document.size()), characters, rounds, median(detailMs));
    if (unrtfMs.empty()) {
        std::printf("unrtf: not installed, no comparison\n");
        return 0;
    }
    const double reference = median(unrtfMs);
    std::printf("unrtf --text on the same file, median of %d runs: %.1f ms\n", rounds, reference);
    std::printf("ratio item detail / unrtf: %.2f (target: at most 1.00)\n", median(detailMs) / reference);
    return 0;
}
