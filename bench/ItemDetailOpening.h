// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenchReport.h"
#include "FirstPaint.h"
#include "common/globals.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/text/RtfReader.h"
#include "platform/windows/WindowRegistry.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

/**
 * The item detail as the user opens it, and Qt's own floor for showing the same document: what
 * bench_itemdetail and bench_tabledocument share. Item 1 of the fixture shows its document,
 * docs/<lang>/presentacio.rtf.
 */
namespace ItemDetailOpening {

struct Opened {
    double answersMs = -1; ///< until the window is painted on screen
    double laidOutMs = -1; ///< until, after that, the whole document is laid out (when asked for)
    QString text; ///< the document's plain text, to check that it was read whole
    QSize editSize; ///< the size of the rich-text control
};

/**
 * Opens w_items_2 on item 1 and waits until it is painted on screen; with `layOutWhole` it then
 * asks for the document's size, which lays out whatever is left, and times that too.
 */
inline Opened open(PaintWatch& watch, bool layOutWhole)
{
    Opened opened;
    gi_row_items = 1;
    watch.reset();
    QElapsedTimer timer;
    timer.start();
    QWidget* detail = WindowRegistry::open(QStringLiteral("w_items_2"));
    auto* rte = detail ? detail->findChild<RichTextEdit*>(QStringLiteral("rte_1")) : nullptr;
    if (!rte || !rte->documentLoaded() || !watch.waitFor(detail))
        return opened;
    opened.answersMs = BenchReport::ms(timer);
    if (layOutWhole) {
        static_cast<void>(rte->document()->documentLayout()->documentSize());
        opened.laidOutMs = BenchReport::ms(timer);
    }
    opened.text = rte->document()->toPlainText();
    opened.editSize = rte->size();
    WindowRegistry::close(detail);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return opened;
}

/**
 * The anchor: the document that the program's reader makes of `path`, read before the clock
 * starts, handed to a plain QTextEdit of `size`, which is shown and timed until painted on
 * screen; -1 when the document could not be read or the edit was not painted.
 */
inline double plainEdit(PaintWatch& watch, const QString& path, const QSize& size)
{
    QTextEdit edit;
    edit.resize(size);
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(edit.font());
    RtfReader reader(RichTextEdit::layoutLimits());
    if (!reader.read(path, document.get()))
        return -1;
    watch.reset();
    QElapsedTimer timer;
    timer.start();
    edit.setDocument(document.get());
    edit.show();
    if (!watch.waitFor(&edit))
        return -1;
    const double ms = BenchReport::ms(timer);
    edit.hide();
    edit.setDocument(nullptr);
    QCoreApplication::processEvents();
    return ms;
}

} // namespace ItemDetailOpening
