// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/RtfWriter.h"

#include "FailingDevice.h"
#include "RtfCompare.h"
#include "TestRegistry.h"

#include "platform/text/RtfReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace {

// Reads `rtf`, failing the test when the reader does not read it fully.
bool readBack(const QByteArray& rtf, QTextDocument& document)
{
    RtfReader reader;
    const bool ok = reader.readData(rtf, &document);
    if (!ok)
        qWarning("reading back failed: %s", qPrintable(reader.errorString()));
    return ok;
}

// Read, write, read again: both readings must describe the same, and writing the second
// reading must give the very bytes of the first writing.
void checkRoundTrip(const QString& path)
{
    QTextDocument first;
    RtfReader reader;
    QVERIFY2(reader.read(path, &first), qPrintable(path + ": " + reader.errorString()));
    QVERIFY2(!first.toPlainText().trimmed().isEmpty(), qPrintable(path));
    const QByteArray written = RtfWriter::toRtf(first);

    QTextDocument second;
    QVERIFY(readBack(written, second));
    QCOMPARE(RtfCompare::describe(second), RtfCompare::describe(first));
    QCOMPARE(RtfWriter::toRtf(second), written);
}

} // namespace

class TestRtfWriter : public QObject {
    Q_OBJECT

private slots:
    void roundTripFixtures_data();
    void roundTripFixtures();
    void roundTripShippedDocuments();
    void writesBuiltDocument();
    void encodesCharacters_data();
    void encodesCharacters();
    void lastParagraphHasNoMark();
    void writeErrors();
    void writesFileThroughSaveFile();
};

void TestRtfWriter::roundTripFixtures_data()
{
    QTest::addColumn<QString>("path");
    for (const char* name : {"formatting.rtf", "table.rtf", "lists.rtf", "picture.rtf"})
        QTest::newRow(name) << RtfCompare::fixture(QString::fromLatin1(name));
}

void TestRtfWriter::roundTripFixtures()
{
    QFETCH(QString, path);
    checkRoundTrip(path);
}

// The documents under programfolder/docs are written by hand and may change; every one that is
// there must survive a round trip.
void TestRtfWriter::roundTripShippedDocuments()
{
    const QStringList documents = RtfCompare::shippedDocuments();
    if (documents.isEmpty())
        QSKIP("no shipped RTF documents yet");
    for (const QString& path : documents) {
        checkRoundTrip(path);
        if (QTest::currentTestFailed())
            return;
    }
}

// A document made with QTextCursor, as the editor makes them, rather than one the reader made.
void TestRtfWriter::writesBuiltDocument()
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 11));
    QTextCursor cursor(&document);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(8);
    cursor.setBlockFormat(centred);
    QTextCharFormat title;
    title.setFontWeight(QFont::Bold);
    title.setFontPointSize(16);
    title.setForeground(QColor(10, 20, 200));
    cursor.insertText(QStringLiteral("T\u00edtol"), title);

    QTextBlockFormat indented;
    indented.setLeftMargin(30);
    indented.setTextIndent(-10);
    cursor.insertBlock(indented);
    QTextCharFormat plain;
    cursor.insertText(QStringLiteral("Pla, "), plain);
    QTextCharFormat marked;
    marked.setFontItalic(true);
    marked.setFontUnderline(true);
    marked.setBackground(Qt::yellow);
    marked.setFontFamilies({QStringLiteral("DejaVu Serif")});
    cursor.insertText(QStringLiteral("marcat \u0174 \u65e5\u672c \U0001F600"), marked);
    cursor.insertText(QStringLiteral(" {claus} \\ \t fi"), plain);

    cursor.insertBlock(QTextBlockFormat());
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    cursor.createList(bullets);
    cursor.insertText(QStringLiteral("u"), plain);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("dos"), plain);
    cursor.insertBlock(QTextBlockFormat());
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListLowerRoman);
    numbers.setIndent(2);
    cursor.createList(numbers);
    cursor.insertText(QStringLiteral("i"), plain);

    cursor.insertBlock(QTextBlockFormat());
    QTextTableFormat tableFormat;
    tableFormat.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 200)});
    QTextTable* table = cursor.insertTable(2, 2, tableFormat);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("a"), plain);
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("d"), title);
    cursor = table->cellAt(1, 1).lastCursorPosition();
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("d2"), plain);

    cursor.movePosition(QTextCursor::End);
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mem:green")), picture);
    QTextImageFormat image;
    image.setName(QStringLiteral("mem:green"));
    image.setWidth(50);
    image.setHeight(40);
    cursor.insertText(QStringLiteral("imatge "), plain);
    cursor.insertImage(image);

    const QStringList before = RtfCompare::describe(document);
    QTextDocument reread;
    QVERIFY(readBack(RtfWriter::toRtf(document), reread));
    QCOMPARE(RtfCompare::describe(reread), before);
    // The table keeps its column widths.
    auto* rereadTable = qobject_cast<QTextTable*>(reread.rootFrame()->childFrames().value(0));
    QVERIFY(rereadTable != nullptr);
    QCOMPARE(rereadTable->format().columnWidthConstraints().value(1).rawValue(), 200.0);
}

void TestRtfWriter::encodesCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");

    QTest::newRow("ASCII as it stands") << "abc XYZ 09" << QByteArray("abc XYZ 09");
    QTest::newRow("Latin-1 letters as hex") << "\u00e9\u00f1\u00ff" << QByteArray("\\'e9\\'f1\\'ff");
    QTest::newRow("Windows-1252 extras as hex") << "\u20ac\u2022\u0153\u2019" << QByteArray("\\'80\\'95\\'9c\\'92");
    QTest::newRow("outside the code page as unicode") << "\u0174\u65e5" << QByteArray("\\u372?\\u26085?");
    QTest::newRow("above 32767 as negative unicode") << "\uff21" << QByteArray("\\u-223?");
    QTest::newRow("markup characters escaped") << "{a}\\" << QByteArray("\\{a\\}\\\\");
    QTest::newRow("control characters as hex")
        << QStringLiteral("a\u0001b\u001fc\u000bd") << QByteArray("a\\'01b\\'1fc\\'0bd");
    QTest::newRow("tab, line break and no-break characters")
        << "a\tb\u2028c\u00a0d\u00ade\u2011f" << QByteArray("a\\tab b\\line c\\~d\\-e\\_f");
}

void TestRtfWriter::encodesCharacters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);
    QTextDocument document;
    QTextCursor(&document).insertText(text);
    const QByteArray rtf = RtfWriter::toRtf(document);
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    QVERIFY2(rtf.contains(' ' + encoded + '}'), rtf.constData());
    for (const char c : rtf)
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
    QTextDocument reread;
    QVERIFY(readBack(rtf, reread));
    QCOMPARE(reread.blockCount(), 1);
    QCOMPARE(reread.firstBlock().text(), text);
}

// "a" and "a" followed by an empty paragraph are different documents.
void TestRtfWriter::lastParagraphHasNoMark()
{
    for (const QString& text : {QStringLiteral("a"), QStringLiteral("a\n"), QStringLiteral("\n\na"), QString()}) {
        QTextDocument document;
        document.setPlainText(text);
        QTextDocument reread;
        QVERIFY(readBack(RtfWriter::toRtf(document), reread));
        QCOMPARE(reread.blockCount(), document.blockCount());
        QCOMPARE(reread.toPlainText(), text);
    }
}

void TestRtfWriter::writeErrors()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("some text that does not fit"));
    RtfWriter writer;

    FailingDevice device(20);
    QVERIFY(device.open(QIODevice::WriteOnly));
    QVERIFY(!writer.write(document, &device));
    QVERIFY(!writer.errorString().isEmpty());

    QBuffer readOnly;
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    QVERIFY(!writer.write(document, &readOnly));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing-folder/doc.rtf"));
    QVERIFY(!writer.write(document, path));
    QVERIFY(writer.errorString().contains(QLatin1String("doc.rtf")));
    QVERIFY(!QFileInfo::exists(path));

    QBuffer buffer;
    QVERIFY(writer.write(document, &buffer));
    QVERIFY(writer.errorString().isEmpty());
    QCOMPARE(buffer.data(), RtfWriter::toRtf(document));
}

// The path overload creates or replaces the file; what cannot be written leaves the place alone.
void TestRtfWriter::writesFileThroughSaveFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.rtf"));
    QTextDocument document;
    RtfWriter writer;
    document.setPlainText(QStringLiteral("old, and longer than what replaces it"));
    QVERIFY(writer.write(document, path));
    document.setPlainText(QStringLiteral("new"));
    QVERIFY(writer.write(document, path));
    QTextDocument reread;
    RtfReader reader;
    QVERIFY(reader.read(path, &reread));
    QCOMPARE(reread.toPlainText(), QStringLiteral("new"));

    // A folder where the file should be: the write fails and the folder stays.
    const QString blocked = dir.filePath(QStringLiteral("blocked.rtf"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("blocked.rtf")));
    QVERIFY(!writer.write(document, blocked));
    QVERIFY(QFileInfo(blocked).isDir());
}

VEK_REGISTER_TEST(TestRtfWriter)
#include "TestRtfWriter.moc"
