// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/RichTextEdit.h"

#include "RtfCompare.h"
#include "TestRegistry.h"

#include "platform/controls/Color.h"
#include "platform/text/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

/** A generated document and the text it holds, one line per paragraph or cell. */
struct Generated {
    QByteArray rtf;
    QStringList lines;
    int tableRows = 0; // rows of its one table; 0 for none
};

// `rows` rows of one cell that holds one letter.
Generated oneLetterRows(int rows)
{
    Generated g{"{\\rtf1 " + QByteArray("\\trowd\\cellx100 a\\cell\\row ").repeated(rows) + "}", {}, rows};
    for (int row = 0; row < rows; ++row)
        g.lines << QStringLiteral("a");
    return g;
}

// `rows` rows of four cells, each a sentence, some of it bold.
Generated sentenceRows(int rows)
{
    Generated g{"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ", {}, rows};
    for (int row = 0; row < rows; ++row) {
        g.rtf += "\\trowd\\cellx2400\\cellx4800\\cellx7200\\cellx9600\n";
        for (int cell = 0; cell < 4; ++cell) {
            const QByteArray number = QByteArray::number(row) + '.' + QByteArray::number(cell);
            g.rtf += "\\pard\\intbl {\\b Cell " + number + "} holds the waste sorted by the members.\\cell\n";
            g.lines
                << QStringLiteral("Cell %1 holds the waste sorted by the members.").arg(QString::fromLatin1(number));
        }
        g.rtf += "\\row\n";
    }
    g.rtf += "}";
    return g;
}

// `count` paragraphs, each inside groups nested 900 deep.
Generated nestedGroups(int count)
{
    Generated g{"{\\rtf1 ", {}, 0};
    for (int i = 0; i < count; ++i) {
        g.rtf += QByteArray("{\\b ").repeated(900) + "deep " + QByteArray::number(i) + QByteArray("}").repeated(900)
            + "\\par\n";
        g.lines << QStringLiteral("deep %1").arg(i);
    }
    g.rtf += "}";
    return g;
}

// `count` paragraphs of a small PNG picture each.
Generated pictures(int count)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(&buffer, "PNG");
    const QByteArray one = "{\\pict\\pngblip\\picwgoal300\\pichgoal300 " + png.toHex() + "}\\par\n";
    Generated g{"{\\rtf1 " + one.repeated(count) + "}", {}, 0};
    for (int i = 0; i < count; ++i)
        g.lines << QString(QChar::ObjectReplacementCharacter);
    return g;
}

} // namespace

class TestRichTextEdit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void insertDocumentReplacesOrInserts();
    void missingDocumentIsCreatedOnSave();
    void unreadDocumentIsNeverSavedOver_data();
    void unreadDocumentIsNeverSavedOver();
    void emptyFileIsAnEmptyDocument();
    void tooLongDocumentIsRefused();
    void bulletTextLinesUpWithWrappedLines();
    void listMarkersAreDrawnAsTheListTableSays();
    void paintLaysOutOnlyWhatItShows_data();
    void paintLaysOutOnlyWhatItShows();
    void documentReadBeforeTheShowIsNotLaidOutAgain_data();
    void documentReadBeforeTheShowIsNotLaidOutAgain();
    void leftOutContentIsKeptUntilASave();
    void saveWritesTheEdits();
    void saveFailureReportsMinusOne();
    void toolbarFormatsTheSelection();
    void displayOnlyRefusesEdits();
    void popupMenuFollowsTheSetting();
    void toolbarShowsIconsWithTheirNames();
    void generatedDocumentsOpenWhole_data();
    void generatedDocumentsOpenWhole();
    void pastedHalfBecomesAReplacement();
    void editBeforeTheFirstPaintCountsAsAChange_data();
    void editBeforeTheFirstPaintCountsAsAChange();

private:
    QString copyFixture(const QString& name);
    void selectWord(int position);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RichTextEdit> m_edit;
};

void TestRichTextEdit::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_edit = std::make_unique<RichTextEdit>();
    m_edit->resize(500, 300);
}

void TestRichTextEdit::cleanup()
{
    m_edit.reset();
    m_dir.reset();
}

QString TestRichTextEdit::copyFixture(const QString& name)
{
    const QString path = m_dir->filePath(name);
    QFile::remove(path);
    if (!QFile::copy(RtfCompare::fixture(name), path))
        qFatal("cannot copy fixture %s", qPrintable(name));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void TestRichTextEdit::selectWord(int position)
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(position);
    cursor.select(QTextCursor::WordUnderCursor);
    m_edit->setTextCursor(cursor);
}

void TestRichTextEdit::insertDocumentReplacesOrInserts()
{
    const QString table = copyFixture(QStringLiteral("table.rtf"));
    const QString lists = copyFixture(QStringLiteral("lists.rtf"));

    m_edit->setPlainText(QStringLiteral("previous content"));
    QCOMPARE(m_edit->insertDocument(table, true), 1);
    QVERIFY(m_edit->documentLoaded());
    QCOMPARE(m_edit->loadState(), RichTextEdit::LoadState::Loaded);
    QTextDocument expected;
    RtfReader reader;
    QVERIFY(reader.read(table, &expected));
    QCOMPARE(RtfCompare::describe(*m_edit->document()), RtfCompare::describe(expected));
    QVERIFY(!m_edit->document()->isModified());

    // Without clear the document goes in at the cursor.
    QTextCursor end = m_edit->textCursor();
    end.movePosition(QTextCursor::End);
    m_edit->setTextCursor(end);
    QCOMPARE(m_edit->insertDocument(lists, false), 1);
    const QString text = m_edit->toPlainText();
    QVERIFY(text.contains(QLatin1String("Abans de la taula")));
    QVERIFY(text.contains(QLatin1String("punt antic")));

    // A second load with clear leaves only the second document.
    QCOMPARE(m_edit->insertDocument(lists, true), 1);
    QVERIFY(!m_edit->toPlainText().contains(QLatin1String("Abans")));
    QVERIFY(m_edit->toPlainText().contains(QLatin1String("punt antic")));

    // Pictures come along when a document is inserted into another.
    QCOMPARE(m_edit->insertDocument(copyFixture(QStringLiteral("picture.rtf")), false), 1);
    QVERIFY(RtfCompare::describe(*m_edit->document()).join('\n').contains(QLatin1String("natural=3x2")));
}

void TestRichTextEdit::missingDocumentIsCreatedOnSave()
{
    const QString path = m_dir->filePath(QStringLiteral("nou.rtf"));
    m_edit->setPlainText(QStringLiteral("previous content"));
    QCOMPARE(m_edit->insertDocument(path, true), -1);
    QCOMPARE(m_edit->loadState(), RichTextEdit::LoadState::Missing);
    QVERIFY(!m_edit->documentLoaded());
    QVERIFY(m_edit->toPlainText().isEmpty());

    QTest::keyClicks(m_edit.get(), QStringLiteral("escrit"));
    QCOMPARE(m_edit->saveDocument(path), 1);
    QTextDocument saved;
    RtfReader reader;
    QVERIFY(reader.read(path, &saved));
    QCOMPARE(saved.toPlainText(), QStringLiteral("escrit"));
}

void TestRichTextEdit::unreadDocumentIsNeverSavedOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");

    QByteArray truncated;
    {
        QFile file(RtfCompare::fixture(QStringLiteral("truncated.rtf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        truncated = file.readAll();
    }
    QTest::newRow("cut short: what was read is shown") << truncated << "Document tallat a mig par";
    QTest::newRow("not RTF") << QByteArray("PK\x03\x04 a word processor file") << QString();
    QTest::newRow("white space only") << QByteArray(" \r\n") << QString();
}

void TestRichTextEdit::unreadDocumentIsNeverSavedOver()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    const QString path = m_dir->filePath(QStringLiteral("malmes.rtf"));
    writeFile(path, content);

    QCOMPARE(m_edit->insertDocument(path, true), -1);
    QCOMPARE(m_edit->loadState(), RichTextEdit::LoadState::Failed);
    QVERIFY(!m_edit->errorString().isEmpty());
    QCOMPARE(m_edit->toPlainText(), shown);

    QTest::keyClicks(m_edit.get(), QStringLiteral("x"));
    QCOMPARE(m_edit->saveDocument(path), -1);
    QVERIFY(m_edit->errorString().contains(QLatin1String("malmes.rtf")));
    QCOMPARE(contentOf(path), content);

    // Saving under another name is allowed, and a later load of a good document ends the block
    // only for that document.
    const QString other = m_dir->filePath(QStringLiteral("copia.rtf"));
    QCOMPARE(m_edit->saveDocument(other), 1);
    QCOMPARE(m_edit->insertDocument(other, true), 1);
    QCOMPARE(m_edit->saveDocument(path), -1);
    QCOMPARE(contentOf(path), content);

    // Once the file reads fully, it may be saved again.
    writeFile(path, "{\\rtf1 bo}");
    QCOMPARE(m_edit->insertDocument(path, true), 1);
    QCOMPARE(m_edit->saveDocument(path), 1);
}

// A 0-byte file reads as an empty document and may be saved; so may a document emptied.
void TestRichTextEdit::emptyFileIsAnEmptyDocument()
{
    const QString path = m_dir->filePath(QStringLiteral("buit.rtf"));
    writeFile(path, QByteArray());
    m_edit->setPlainText(QStringLiteral("previous content"));
    QCOMPARE(m_edit->insertDocument(path, true), 1);
    QCOMPARE(m_edit->loadState(), RichTextEdit::LoadState::Loaded);
    QVERIFY(m_edit->toPlainText().isEmpty());

    QTest::keyClicks(m_edit.get(), QStringLiteral("nou"));
    QCOMPARE(m_edit->saveDocument(path), 1);
    QTextDocument saved;
    RtfReader reader;
    QVERIFY2(reader.read(path, &saved), qPrintable(reader.errorString()));
    QCOMPARE(saved.toPlainText(), QStringLiteral("nou"));

    m_edit->selectAll();
    QTest::keyClick(m_edit.get(), Qt::Key_Delete);
    QCOMPARE(m_edit->saveDocument(path), 1);
    QCOMPARE(m_edit->insertDocument(path, true), 1);
    QVERIFY(m_edit->toPlainText().isEmpty());
}

// A document taller than the control can lay out is not read, and so never saved over; a
// short one in the same large type reads.
void TestRichTextEdit::tooLongDocumentIsRefused()
{
    const QByteArray head("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs3276 ");
    const QString path = m_dir->filePath(QStringLiteral("llarg.rtf"));
    const QByteArray tall = head + QByteArray("\\par ").repeated(3000) + "}";
    writeFile(path, tall);
    QCOMPARE(m_edit->insertDocument(path, true), -1);
    QCOMPARE(m_edit->loadState(), RichTextEdit::LoadState::Failed);
    QVERIFY(m_edit->errorString().contains(QLatin1String("too long")));
    QCOMPARE(m_edit->saveDocument(path), -1);
    QCOMPARE(contentOf(path), tall);

    writeFile(path, head + QByteArray("a\\par ").repeated(100) + "}");
    QCOMPARE(m_edit->insertDocument(path, true), 1);
    QCOMPARE(m_edit->document()->blockCount(), 101);

    // More table cells than the control lays out within its time; a long table within it reads.
    const QByteArray rows = "{\\rtf1 " + QByteArray("\\trowd\\cellx100 a\\cell\\row ").repeated(100000) + "}";
    writeFile(path, rows);
    QCOMPARE(m_edit->insertDocument(path, true), -1);
    QVERIFY(m_edit->errorString().contains(QLatin1String("cells")));
    QCOMPARE(m_edit->saveDocument(path), -1);
    QCOMPARE(contentOf(path), rows);
}

// RTF counts tab stops from the margin: behind a bullet and a tab, the first line's text starts
// where the hanging indent puts the lines that wrap (48 px for \li720), with the stop written
// out or only implied by the indent; the write-back keeps the stops as they were.
void TestRichTextEdit::bulletTextLinesUpWithWrappedLines()
{
    const QByteArray words = QByteArray("paraula ").repeated(40);
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
                           "\\pard\\fi-360\\li720\\tx720\\f0\\fs20 \\'95\\tab "
        + words + "\\par\\pard\\fi-360\\li720\\f0\\fs20 \\'95\\tab " + words + "}";
    const QString path = m_dir->filePath(QStringLiteral("llista.rtf"));
    writeFile(path, rtf);
    QCOMPARE(m_edit->insertDocument(path, true), 1);
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));

    for (QTextBlock block = m_edit->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        QVERIFY(layout->lineCount() >= 2);
        const QTextLine first = layout->lineAt(0);
        const QTextLine wrapped = layout->lineAt(1);
        QCOMPARE(block.text().left(2), QStringLiteral("\u2022\t"));
        const double afterTab = first.cursorToX(2);
        const double wrappedStart = wrapped.cursorToX(wrapped.textStart());
        QVERIFY2(std::abs(afterTab - wrappedStart) < 0.5,
            qPrintable(
                QStringLiteral("block %1: %2 against %3").arg(block.blockNumber()).arg(afterTab).arg(wrappedStart)));
        QVERIFY2(std::abs(wrappedStart - 48) < 0.5, qPrintable(QString::number(wrappedStart)));
    }

    QCOMPARE(m_edit->saveDocument(path), 1);
    const QByteArray written = contentOf(path);
    QVERIFY2(written.contains("\\li720\\fi-360\\tx720\\"), written.constData());
    QCOMPARE(written.count("\\tx"), 1);
}

namespace {

// The part of the edit's painted viewport to the left of the block's first line: where its marker is.
QImage markerArea(RichTextEdit& edit, const QImage& painted, int blockNumber)
{
    const QTextBlock block = edit.document()->findBlockByNumber(blockNumber);
    const QRectF bounds = edit.document()->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineAt(0);
    const QRectF text = line.naturalTextRect().translated(bounds.topLeft());
    const QRect area(
        0, static_cast<int>(text.top()), static_cast<int>(text.left()) - 1, static_cast<int>(text.height()));
    return painted.copy(area);
}

bool hasInk(const QImage& area)
{
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (qGray(area.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

// A list table of a list that starts at `start` (\ls1) and one with no numbers (\ls2).
QByteArray listTable(int start)
{
    return "{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat" + QByteArray::number(start)
        + "{\\leveltext\\'02\\'00.;}}\\listid1}{\\list{\\listlevel\\levelnfc255{\\leveltext\\'01\\'00;}}\\listid2}}"
          "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}{\\listoverride\\listid2\\ls2}}";
}

} // namespace

// A list that starts at 7 shows 7 and 8, not the 1 and 2 Qt counts itself, and a level without
// a number shows none; a list Qt numbers itself is drawn by Qt, as before.
void TestRichTextEdit::listMarkersAreDrawnAsTheListTableSays()
{
    const auto document = [](int start) {
        return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}" + listTable(start)
            + "\\f0\\fs24\\pard\\ls1\\li720 first\\par second\\par\\pard\\ls2\\li720 none\\par\\pard plain}";
    };
    const auto paint = [this](const QByteArray& rtf) {
        const QString path = m_dir->filePath(QStringLiteral("llista.rtf"));
        writeFile(path, rtf);
        if (m_edit->insertDocument(path, true) != 1)
            qFatal("the list document does not read");
        m_edit->show();
        if (!QTest::qWaitForWindowExposed(m_edit.get()))
            qFatal("the edit is not shown");
        return m_edit->viewport()->grab().toImage();
    };

    const QImage fromSeven = paint(document(7));
    QCOMPARE(m_edit->document()->firstBlock().textList()->format().style(), QTextListFormat::ListStyleUndefined);
    const QImage seven = markerArea(*m_edit, fromSeven, 0);
    const QImage eight = markerArea(*m_edit, fromSeven, 1);
    QVERIFY(hasInk(seven));
    QVERIFY(hasInk(eight));
    QVERIFY(seven != eight);
    QVERIFY(!hasInk(markerArea(*m_edit, fromSeven, 2)));
    QVERIFY(!hasInk(markerArea(*m_edit, fromSeven, 3)));

    const QImage fromOne = paint(document(1));
    QCOMPARE(m_edit->document()->firstBlock().textList()->format().style(), QTextListFormat::ListDecimal);
    const QImage one = markerArea(*m_edit, fromOne, 0);
    QVERIFY(hasInk(one));
    QCOMPARE(one.size(), seven.size());
    QVERIFY(one != seven);
}

void TestRichTextEdit::paintLaysOutOnlyWhatItShows_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("a long table") << QByteArray();
    QTest::newRow("a list from 7 before a long table") << listTable(7) + "\\pard\\ls1\\li720 first\\par";
}

// The first paint lays out what it shows, not the document to its end: a table of several parts
// whose end lies far below the control, with and without list markers for the edit to draw.
void TestRichTextEdit::paintLaysOutOnlyWhatItShows()
{
    QFETCH(QByteArray, before);
    const QString path = m_dir->filePath(QStringLiteral("taula.rtf"));
    writeFile(path,
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 " + before
            + QByteArray("\\trowd\\cellx2000\\pard\\intbl a\\cell\\row ").repeated(3 * RtfReader::TableChunkRows)
            + "\\pard end}");
    QCOMPARE(m_edit->insertDocument(path, true), 1);
    // A grab paints at once, without the event loop that lays the rest out in the background.
    const QImage painted = m_edit->viewport()->grab().toImage();
    QCOMPARE(m_edit->document()->lastBlock().text(), QStringLiteral("end"));
    QCOMPARE(m_edit->document()->lastBlock().layout()->lineCount(), 0);
    if (!before.isEmpty())
        QVERIFY(hasInk(markerArea(*m_edit, painted, 0)));
}

void TestRichTextEdit::documentReadBeforeTheShowIsNotLaidOutAgain_data()
{
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("a document that fits") << 1 << false;
    QTest::newRow("a document longer than the control") << 300 << true;
}

// A document read while the control is hidden is laid out at the width it is shown at, the
// scroll bar's room left out when it needs one, so that showing it lays it out no more; one that
// fits takes the room the scroll bar does not.
void TestRichTextEdit::documentReadBeforeTheShowIsNotLaidOutAgain()
{
    QFETCH(int, paragraphs);
    QFETCH(bool, scrolls);
    const QString path = m_dir->filePath(QStringLiteral("llarg.rtf"));
    writeFile(path,
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 "
            + QByteArray("The members sort the waste and the council reports to the assembly every year.\\par ")
                  .repeated(paragraphs)
            + "}");
    QCOMPARE(m_edit->insertDocument(path, true), 1);
    int layouts = 0;
    connect(
        m_edit->document()->documentLayout(), &QAbstractTextDocumentLayout::update, this, [&layouts] { ++layouts; });
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));
    QCOMPARE(m_edit->verticalScrollBar()->isVisible(), scrolls);
    if (scrolls)
        QCOMPARE(layouts, 0);
    // The text wraps where the viewport ends.
    QCOMPARE(m_edit->document()->pageSize().width(), qreal(m_edit->viewport()->width()));
}

// What the reader left out stays known until a save writes the file without it, and a document
// read afterwards says its own.
void TestRichTextEdit::leftOutContentIsKeptUntilASave()
{
    const QString path = m_dir->filePath(QStringLiteral("capcalera.rtf"));
    writeFile(path, "{\\rtf1 {\\header Cap}Cos\\par}");
    QCOMPARE(m_edit->insertDocument(path, true), 1);
    QCOMPARE(m_edit->leftOut(), RtfReader::LeftOutKinds(RtfReader::LeftOut::HeaderFooter));
    QCOMPARE(m_edit->saveDocument(path), 1);
    QCOMPARE(m_edit->leftOut(), RtfReader::LeftOutKinds());
    QVERIFY(!contentOf(path).contains("Cap"));

    writeFile(path, "{\\rtf1 a{\\v b}}");
    QCOMPARE(m_edit->insertDocument(path, true), 1);
    QCOMPARE(m_edit->leftOut(), RtfReader::LeftOutKinds(RtfReader::LeftOut::HiddenText));
    QCOMPARE(m_edit->insertDocument(m_dir->filePath(QStringLiteral("cap.rtf")), true), -1);
    QCOMPARE(m_edit->leftOut(), RtfReader::LeftOutKinds());
}

void TestRichTextEdit::saveWritesTheEdits()
{
    const QString path = copyFixture(QStringLiteral("formatting.rtf"));
    QCOMPARE(m_edit->insertDocument(path, true), 1);
    QTextCursor cursor = m_edit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    m_edit->setTextCursor(cursor);
    QTest::keyClicks(m_edit.get(), QStringLiteral("Nou "));
    QVERIFY(m_edit->document()->isModified());
    const QStringList edited = RtfCompare::describe(*m_edit->document());

    QCOMPARE(m_edit->saveDocument(path), 1);
    QVERIFY(!m_edit->document()->isModified());
    QTextDocument saved;
    RtfReader reader;
    QVERIFY(reader.read(path, &saved));
    QCOMPARE(RtfCompare::describe(saved), edited);
    QVERIFY(saved.firstBlock().text().startsWith(QStringLiteral("Nou T\u00edtol")));
}

void TestRichTextEdit::saveFailureReportsMinusOne()
{
    m_edit->setPlainText(QStringLiteral("text"));
    QCOMPARE(m_edit->saveDocument(m_dir->filePath(QStringLiteral("no/such/folder.rtf"))), -1);
    QVERIFY(!m_edit->errorString().isEmpty());
    QCOMPARE(m_edit->saveDocument(QString()), -1);
}

void TestRichTextEdit::toolbarFormatsTheSelection()
{
    m_edit->setToolbarVisible(true);
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));
    QToolBar* toolbar = m_edit->toolbar();
    QVERIFY(toolbar->isVisible());
    // The text starts below the tool bar, not under it.
    QVERIFY(m_edit->viewport()->geometry().top() >= toolbar->geometry().bottom());

    m_edit->setPlainText(QStringLiteral("alpha beta gamma delta"));
    const auto action = [toolbar](const char* name) {
        auto* found = toolbar->findChild<QAction*>(QString::fromLatin1(name));
        if (found == nullptr)
            qFatal("no action %s", name);
        return found;
    };

    selectWord(1);
    action("rte_bold")->trigger();
    selectWord(7);
    action("rte_italic")->trigger();
    action("rte_underline")->trigger();
    selectWord(12);
    auto* size = toolbar->findChild<QComboBox*>(QStringLiteral("rte_size"));
    QVERIFY(size != nullptr);
    size->setCurrentText(QStringLiteral("18"));
    emit size->textActivated(QStringLiteral("18"));
    selectWord(18);
    auto* colour = toolbar->findChild<QToolButton*>(QStringLiteral("rte_color"));
    QVERIFY(colour != nullptr && colour->menu() != nullptr);
    for (QAction* entry : colour->menu()->actions()) {
        if (entry->data().value<QColor>() == QColor(Qt::red))
            entry->trigger();
    }
    action("rte_center")->trigger();

    const QTextBlock block = m_edit->document()->firstBlock();
    const auto formatAt = [&block](int position) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().contains(position))
                return it.fragment().charFormat();
        }
        return QTextCharFormat();
    };
    QCOMPARE(formatAt(1).fontWeight(), int(QFont::Bold));
    QVERIFY(formatAt(7).fontWeight() != QFont::Bold);
    QVERIFY(formatAt(7).fontItalic() && formatAt(7).fontUnderline());
    QCOMPARE(formatAt(12).fontPointSize(), 18.0);
    QCOMPARE(formatAt(18).foreground().color(), QColor(Qt::red));
    QVERIFY(!formatAt(5).fontItalic() && formatAt(5).fontWeight() != QFont::Bold);
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // The tool bar shows the format where the cursor stands.
    selectWord(1);
    QVERIFY(action("rte_bold")->isChecked());
    QVERIFY(!action("rte_italic")->isChecked());
    QVERIFY(action("rte_center")->isChecked());

    // Bold again switches it off.
    action("rte_bold")->trigger();
    QVERIFY(formatAt(1).fontWeight() != QFont::Bold);

    // Bullets on and off.
    action("rte_bullets")->trigger();
    QVERIFY(m_edit->document()->firstBlock().textList() != nullptr);
    QCOMPARE(m_edit->document()->firstBlock().textList()->format().style(), QTextListFormat::ListDisc);

    // What the tool bar made survives saving.
    const QString path = m_dir->filePath(QStringLiteral("formatat.rtf"));
    const QStringList before = RtfCompare::describe(*m_edit->document());
    QCOMPARE(m_edit->saveDocument(path), 1);
    QTextDocument saved;
    RtfReader reader;
    QVERIFY(reader.read(path, &saved));
    QCOMPARE(RtfCompare::describe(saved), before);

    action("rte_bullets")->trigger();
    QVERIFY(m_edit->document()->firstBlock().textList() == nullptr);
}

void TestRichTextEdit::displayOnlyRefusesEdits()
{
    QCOMPARE(m_edit->insertDocument(copyFixture(QStringLiteral("formatting.rtf")), true), 1);
    m_edit->setDisplayOnly(true);
    m_edit->setToolbarVisible(true);
    m_edit->setBackColor(Color::rgb(178, 218, 243));
    m_edit->setVScrollBar(true);
    m_edit->setHScrollBar(false);
    m_edit->setBorder(ControlSupport::Border::None);
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));

    const QString before = m_edit->toPlainText();
    m_edit->setFocus();
    QTest::keyClicks(m_edit.get(), QStringLiteral("typed"));
    QTest::keyClick(m_edit.get(), Qt::Key_Delete);
    QCOMPARE(m_edit->toPlainText(), before);
    QVERIFY(!m_edit->toolbar()->isEnabled());
    // The second paragraph starts with a word in normal weight; the tool bar cannot make it bold.
    const QTextBlock second = m_edit->document()->firstBlock().next();
    selectWord(second.position() + 1);
    m_edit->toolbar()->findChild<QAction*>(QStringLiteral("rte_bold"))->trigger();
    QVERIFY(second.begin().fragment().charFormat().fontWeight() != QFont::Bold);
    QCOMPARE(m_edit->toPlainText(), before);
    QVERIFY(!m_edit->document()->isModified());

    QCOMPARE(m_edit->viewport()->palette().color(QPalette::Base), QColor(178, 218, 243));
    QCOMPARE(m_edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(m_edit->frameShape(), QFrame::NoFrame);
}

void TestRichTextEdit::popupMenuFollowsTheSetting()
{
    m_edit->setPlainText(QStringLiteral("text"));
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));

    for (const bool enabled : {true, false}) {
        m_edit->setPopupMenu(enabled);
        bool shown = false;
        bool looked = false;
        // The menu, when there is one, runs its own loop inside the event; the look comes from it.
        QTimer::singleShot(0, this, [&shown, &looked] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown = popup->objectName() == QLatin1String("rte_popup");
                popup->close();
            }
            looked = true;
        });
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, QPoint(10, 10), m_edit->viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(m_edit->viewport(), &event);
        QTRY_VERIFY(looked);
        QCOMPARE(shown, enabled);
    }
}

// Each toolbar button paints a picture, not a caption (the theme's icon, or ours where the theme
// has none), and names itself in its tooltip; the colour menu names its colours.
void TestRichTextEdit::toolbarShowsIconsWithTheirNames()
{
    m_edit->resize(900, 300);
    m_edit->setToolbarVisible(true);
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));
    const QList<QToolButton*> buttons = m_edit->toolbar()->findChildren<QToolButton*>();
    int checked = 0;
    for (QToolButton* button : buttons) {
        if (!button->isVisible() || button->objectName() == QLatin1String("qt_toolbar_ext_button"))
            continue;
        ++checked;
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(button->toolButtonStyle() == Qt::ToolButtonIconOnly, qPrintable(button->toolTip()));
        // Something dark is painted, and it is as narrow as a 16-pixel picture, not a word.
        const QImage painted = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = painted.pixel(1, 1);
        int marked = 0;
        int left = painted.width();
        int right = -1;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                if (qGray(painted.pixel(x, y)) < qGray(background) - 60) {
                    ++marked;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(marked >= 8, qPrintable(button->toolTip()));
        QVERIFY2(right - left < 20 * button->devicePixelRatioF(), qPrintable(button->toolTip()));
    }
    QCOMPARE(checked, 9); // bold, italic, underline, colour, four alignments, bullets

    auto* colors = m_edit->toolbar()->findChild<QMenu*>(QStringLiteral("rte_colors"));
    QVERIFY(colors);
    QStringList names;
    for (const QAction* action : colors->actions())
        names.append(action->text());
    QCOMPARE(names.size(), 17);
    for (const QString& name : names)
        QVERIFY2(!name.startsWith(QLatin1Char('#')), qPrintable(name));
    QVERIFY(names.contains(QStringLiteral("Dark red")));
}

void TestRichTextEdit::generatedDocumentsOpenWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    for (const int count : {10, 50000}) {
        const QByteArray size = count == 10 ? "small" : "large";
        QTest::newRow("one-letter rows, " + size) << "one-letter rows" << count;
        QTest::newRow("rows of four sentences, " + size) << "sentence rows" << count / 4;
        QTest::newRow("groups nested 900 deep, " + size) << "nested groups" << std::max(10, count / 50);
        QTest::newRow("pictures, " + size) << "pictures" << std::max(10, count / 20);
    }
}

// Tables of many rows, deep groups and many pictures open whole in the control and are written
// back whole (the large sizes are 1 to 2 MB; 50,000 one-letter rows once kept the window from
// answering for minutes).
void TestRichTextEdit::generatedDocumentsOpenWhole()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    const Generated g = kind == QLatin1String("one-letter rows") ? oneLetterRows(count)
        : kind == QLatin1String("sentence rows")                 ? sentenceRows(count)
        : kind == QLatin1String("nested groups")                 ? nestedGroups(count)
                                                                 : pictures(count);
    const QString path = m_dir->filePath(QStringLiteral("generated.rtf"));
    writeFile(path, g.rtf);
    m_edit->show();
    QCOMPARE(m_edit->insertDocument(path, true), 1);
    QCOMPARE(m_edit->loadState(), RichTextEdit::LoadState::Loaded);
    QCOMPARE(m_edit->document()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts), g.lines);
    // A long table is held as parts of TableChunkRows rows; written back, it is one table again.
    const auto tableRows = [](const QTextDocument& document) {
        int rows = 0;
        for (QTextFrame* frame : document.rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            rows += table != nullptr ? table->rows() : -1000000;
        }
        return std::pair(rows, static_cast<int>(document.rootFrame()->childFrames().size()));
    };
    const int parts = (g.tableRows + RtfReader::TableChunkRows - 1) / RtfReader::TableChunkRows;
    QCOMPARE(tableRows(*m_edit->document()), std::pair(g.tableRows, parts));
    QCOMPARE(m_edit->saveDocument(path), 1);
    const QByteArray written = contentOf(path);
    QCOMPARE(int(written.count("\\row")), g.tableRows);
    // Only the paragraph after the last row follows a row: no empty one stands between the parts.
    QCOMPARE(int(written.count("\\row\r\n\\pard")), g.tableRows > 0 ? 1 : 0);
    QTextDocument again;
    RtfReader reader;
    QVERIFY(reader.read(path, &again));
    QCOMPARE(again.toPlainText(), m_edit->document()->toPlainText());
    QCOMPARE(tableRows(again), std::pair(g.tableRows, parts));
}

// Half of an emoji pasted into the control becomes U+FFFD; a whole one stays.
void TestRichTextEdit::pastedHalfBecomesAReplacement()
{
    m_edit->show();
    m_edit->setFocus();
    const QString emoji = QStringLiteral("\U0001F600");
    QGuiApplication::clipboard()->setText(QStringLiteral("a") + emoji.at(0) + QStringLiteral("b") + emoji);
    QTest::keyClick(m_edit.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("a") + QChar(0xFFFD) + QStringLiteral("b") + emoji);
    QGuiApplication::clipboard()->setText(QStringLiteral("c") + emoji.at(1));
    m_edit->paste();
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("a\uFFFDb") + emoji + QStringLiteral("c\uFFFD"));
}

void TestRichTextEdit::editBeforeTheFirstPaintCountsAsAChange_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("changed");
    QTest::newRow("typed through the accessibility interface") << QStringLiteral("accessible") << true;
    QTest::newRow("inserted by code") << QStringLiteral("code") << true;
    QTest::newRow("made bold by code") << QStringLiteral("bold") << true;
    QTest::newRow("nothing done") << QString() << false;
}

// A document just read has its digest taken once it is on screen; an edit that lands before that
// must still count as a change, or a save would take the edited document for the one read.
void TestRichTextEdit::editBeforeTheFirstPaintCountsAsAChange()
{
    QFETCH(QString, way);
    QFETCH(bool, changed);
    QCOMPARE(m_edit->insertDocument(copyFixture(QStringLiteral("formatting.rtf")), true), 1);
    m_edit->show();
    // No event has been handled since the show, so nothing is painted yet.
    if (way == QLatin1String("accessible")) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_edit.get());
        QVERIFY(accessible && accessible->editableTextInterface());
        accessible->editableTextInterface()->insertText(0, QStringLiteral("typed "));
    } else if (way == QLatin1String("code")) {
        m_edit->textCursor().insertText(QStringLiteral("typed "));
    } else if (way == QLatin1String("bold")) {
        QTextCursor cursor(m_edit->document());
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
    }
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));
    QTest::qWait(0);
    QCOMPARE(m_edit->contentChanged(), changed);
    QCOMPARE(m_edit->toPlainText().startsWith(QLatin1String("typed ")),
        way == QLatin1String("accessible") || way == QLatin1String("code"));
}

VEK_REGISTER_TEST(TestRichTextEdit)
#include "TestRichTextEdit.moc"
