// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/DocumentDigest.h"

#include "platform/text/RtfReader.h"

#include "TestRegistry.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <functional>
#include <memory>

namespace {

// A paragraph with a bold word, a list of two items and a table of two by two, the first row's
// cells merged.
QByteArray sampleRtf()
{
    return QByteArrayLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 "
                             "Plain {\\b bold} text.\\par "
                             "{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\fi-360\\li720 one\\par "
                             "{\\pntext\\'B7\\tab}two\\par\\pard "
                             "\\trowd\\clmgf\\cellx2000\\clmrg\\cellx4000 top\\cell\\cell\\row "
                             "\\trowd\\cellx2000\\cellx4000 left\\cell right\\cell\\row\\pard "
                             "End.\\par}");
}

std::unique_ptr<QTextDocument> readSample()
{
    auto document = std::make_unique<QTextDocument>();
    RtfReader reader;
    if (!reader.readData(sampleRtf(), document.get()))
        return nullptr;
    return document;
}

QTextCursor cursorAt(QTextDocument& document, const QString& text)
{
    return document.find(text);
}

} // namespace

class TestDocumentDigest : public QObject {
    Q_OBJECT

private slots:
    void sameContentSameDigest()
    {
        const auto first = readSample();
        const auto second = readSample();
        QVERIFY(first && second);
        QVERIFY(first->toPlainText().contains(QStringLiteral("right")));
        const QByteArray digest = DocumentDigest::of(*first);
        QCOMPARE(DocumentDigest::of(*second), digest);

        // Typed and taken out again, or made bold and undone: what it holds is as read, though
        // its text now lies in other fragments.
        QTextCursor typed = cursorAt(*second, QStringLiteral("Plain"));
        typed.clearSelection();
        typed.insertText(QStringLiteral("xyz"));
        typed.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 3);
        typed.removeSelectedText();
        QTextCursor word = cursorAt(*second, QStringLiteral("text"));
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        word.mergeCharFormat(bold);
        second->undo();
        QCOMPARE(second->toHtml(), first->toHtml());
        QCOMPARE(DocumentDigest::of(*second), digest);

        // One run of text made of several inserts has the digest of the run inserted at once.
        QTextDocument whole;
        QTextCursor(&whole).insertText(QStringLiteral("abcdef"));
        QTextDocument pieces;
        QTextCursor piecewise(&pieces);
        piecewise.insertText(QStringLiteral("def"));
        piecewise.movePosition(QTextCursor::Start);
        piecewise.insertText(QStringLiteral("abc"));
        QCOMPARE(DocumentDigest::of(pieces), DocumentDigest::of(whole));
    }

    void everyChangeChangesTheDigest_data()
    {
        QTest::addColumn<std::function<bool(QTextDocument&)>>("change");
        const auto row
            = [](const char* name, std::function<bool(QTextDocument&)> change) { QTest::newRow(name) << change; };
        // The first `found` in the document replaced by `by`.
        const auto replaced = [](const QString& found, const QString& by) {
            return [found, by](QTextDocument& d) {
                QTextCursor c = cursorAt(d, found);
                c.insertText(by);
                return !c.isNull();
            };
        };
        row("a character typed", replaced(QStringLiteral("Plain"), QStringLiteral("Plainer")));
        row("a character taken out", replaced(QStringLiteral("End"), QStringLiteral("Ed")));
        // The format merged into the characters of `text`.
        const auto charFormatOf = [](const QString& text, const QTextCharFormat& format) {
            return [text, format](QTextDocument& d) {
                QTextCursor c = cursorAt(d, text);
                c.mergeCharFormat(format);
                return !c.isNull();
            };
        };
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        row("a word made bold", charFormatOf(QStringLiteral("text"), bold));
        QTextCharFormat plain;
        plain.setFontWeight(QFont::Normal);
        row("a bold word made plain", charFormatOf(QStringLiteral("bold"), plain));
        QTextCharFormat red;
        red.setForeground(Qt::red);
        row("a colour", charFormatOf(QStringLiteral("End"), red));
        row("a paragraph centred", [](QTextDocument& d) {
            QTextCursor c = cursorAt(d, QStringLiteral("End"));
            QTextBlockFormat centred;
            centred.setAlignment(Qt::AlignHCenter);
            c.mergeBlockFormat(centred);
            return !c.isNull();
        });
        row("a list item no longer in the list", [](QTextDocument& d) {
            QTextCursor c = cursorAt(d, QStringLiteral("two"));
            if (c.isNull() || c.currentList() == nullptr)
                return false;
            c.currentList()->remove(c.block());
            return true;
        });
        row("a paragraph joined to the one before", [](QTextDocument& d) {
            QTextCursor c = cursorAt(d, QStringLiteral("two"));
            c.movePosition(QTextCursor::StartOfBlock);
            c.deletePreviousChar();
            return true;
        });
        row("a table cell's text", replaced(QStringLiteral("right"), QStringLiteral("left")));
        row("a table cell's text moved to its neighbour", [](QTextDocument& d) {
            // "left" and "right" become "leftright" and an empty cell: the same characters in order.
            QTextCursor right = cursorAt(d, QStringLiteral("right"));
            right.removeSelectedText();
            QTextCursor left = cursorAt(d, QStringLiteral("left"));
            left.insertText(QStringLiteral("leftright"));
            return !right.isNull() && !left.isNull();
        });
        row("table cells merged", [](QTextDocument& d) {
            QTextCursor c = cursorAt(d, QStringLiteral("left"));
            QTextTable* table = c.currentTable();
            if (table == nullptr)
                return false;
            table->mergeCells(1, 0, 1, 2);
            return true;
        });
        row("a table row added", [](QTextDocument& d) {
            QTextCursor c = cursorAt(d, QStringLiteral("left"));
            QTextTable* table = c.currentTable();
            if (table == nullptr)
                return false;
            table->appendRows(1);
            return true;
        });
    }

    void everyChangeChangesTheDigest()
    {
        QFETCH(std::function<bool(QTextDocument&)>, change);
        const auto document = readSample();
        QVERIFY(document);
        const QByteArray before = DocumentDigest::of(*document);
        const QString html = document->toHtml();
        QVERIFY(change(*document));
        QVERIFY2(document->toHtml() != html, "the change changed nothing");
        QVERIFY(DocumentDigest::of(*document) != before);
    }
};

VEK_REGISTER_TEST(TestDocumentDigest)
#include "TestDocumentDigest.moc"
