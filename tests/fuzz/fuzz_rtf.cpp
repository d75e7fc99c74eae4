// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the RTF reader, writes what it read and reads that again. Besides
// crashes, hangs and leaks, it stops on three faults: a half of a surrogate pair on its own in
// what was read, the writer's output not reading fully, and the second reading not having the
// text of the first. The limits hold a table of 50,000 rows.
#include "platform/text/RtfReader.h"
#include "platform/text/RtfWriter.h"
#include "platform/text/WholeCharacters.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

namespace {

QGuiApplication* s_application = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.gui.imageio*=false");
    s_application = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RtfReader::Limits limits;
    limits.maxTextCharacters = 1 << 20;
    limits.maxBlocks = 1 << 17;
    limits.maxPictureBytes = 1 << 20;
    RtfReader reader(limits);
    QTextDocument first;
    (void)reader.readData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), &first);

    if (WholeCharacters::hasLoneHalf(first.toRawText())) {
        std::fprintf(stderr, "the document holds half of a surrogate pair\n");
        std::abort();
    }

    const QByteArray written = RtfWriter::toRtf(first);
    QTextDocument second;
    RtfReader again;
    if (!again.readData(written, &second)) {
        std::fprintf(stderr, "written RTF does not read back: %s\n", qPrintable(again.errorString()));
        std::abort();
    }
    if (second.toPlainText() != first.toPlainText()) {
        std::fprintf(stderr, "text differs after a round trip\n");
        std::abort();
    }
    return 0;
}
