// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/RtfWriter.h"

#include "FailingDevice.h"
#include "RequiredProgram.h"
#include "RtfCompare.h"
#include "TestRegistry.h"

#include "platform/text/RtfReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamReader>

#include <functional>
#include <vector>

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

// The fixtures that another word processor wrote.
QStringList officeFixtures()
{
    const QDir folder(RtfCompare::fixture(QStringLiteral("office")));
    QStringList names;
    for (const QString& name : folder.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name))
        names << QStringLiteral("office/") + name;
    return names;
}

// The text of an OpenDocument file's paragraphs, as the office converter wrote it: those of the
// body (table cells included), of the footnotes and of the text boxes, each with its white space
// made single, empty ones left out.
struct OfficeText {
    QStringList body;
    QStringList notes;
    QStringList boxes;
};

QString simplified(const QString& text)
{
    return text.simplified();
}

OfficeText officeText(const QString& path)
{
    OfficeText result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    struct Open {
        QString text;
        QStringList* into;
    };
    std::vector<Open> paragraphs;
    QList<QString> elements; // the open elements' names
    int notes = 0;
    int boxes = 0;
    int skipped = 0; // inside tracked changes or a note's citation, which is no paragraph text
    bool body = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement())
            elements << name.toString();
        else if (xml.isEndElement() && !elements.isEmpty())
            elements.removeLast();
        if (xml.isStartElement()) {
            if (name == QLatin1String("body"))
                body = true;
            else if (!body)
                continue;
            else if (name == QLatin1String("note-body"))
                ++notes;
            else if (name == QLatin1String("text-box"))
                ++boxes;
            else if (name == QLatin1String("tracked-changes"))
                ++skipped;
            else if (name == QLatin1String("p") || name == QLatin1String("h"))
                paragraphs.push_back({QString(), notes > 0 ? &result.notes : boxes > 0 ? &result.boxes : &result.body});
            else if (!paragraphs.empty() && skipped == 0
                && (name == QLatin1String("s") || name == QLatin1String("tab") || name == QLatin1String("line-break")))
                paragraphs.back().text += QLatin1Char(' ');
        } else if (xml.isEndElement() && body) {
            if (name == QLatin1String("note-body"))
                --notes;
            else if (name == QLatin1String("text-box"))
                --boxes;
            else if (name == QLatin1String("tracked-changes"))
                --skipped;
            else if ((name == QLatin1String("p") || name == QLatin1String("h")) && !paragraphs.empty()) {
                const QString text = simplified(paragraphs.back().text);
                if (!text.isEmpty())
                    *paragraphs.back().into << text;
                paragraphs.pop_back();
            }
        } else if (xml.isCharacters() && !paragraphs.empty() && skipped == 0) {
            // Only text in a paragraph: the white space that lays out a note or a frame is none.
            static const QStringList structure{QStringLiteral("note"), QStringLiteral("note-body"),
                QStringLiteral("frame"), QStringLiteral("text-box"), QStringLiteral("table"),
                QStringLiteral("table-row"), QStringLiteral("table-cell"), QStringLiteral("list"),
                QStringLiteral("list-item"), QStringLiteral("binary-data")};
            if (!elements.isEmpty() && !structure.contains(elements.back()))
                paragraphs.back().text += xml.text();
        }
    }
    return result;
}

// The same of a document as read: notes without their numbers, which the office numbers itself.
OfficeText documentText(const QTextDocument& document)
{
    OfficeText result;
    const auto blockText = [](const QTextBlock& block) {
        QString text;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.boolProperty(RtfReader::NoteNumberProperty)
                && !format.hasProperty(RtfReader::NoteAnchorProperty))
                continue;
            if (!format.isImageFormat())
                text += fragment.text();
        }
        return simplified(text);
    };
    std::function<void(const QTextFrame*, QStringList*)> frame = [&](const QTextFrame* from, QStringList* into) {
        for (auto it = from->begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                if (const auto* table = qobject_cast<const QTextTable*>(child)) {
                    for (int r = 0; r < table->rows(); ++r) {
                        for (int c = 0; c < table->columns(); ++c) {
                            const QTextTableCell cell = table->cellAt(r, c);
                            if (cell.row() != r || cell.column() != c)
                                continue;
                            for (auto inner = cell.begin(); !inner.atEnd(); ++inner) {
                                if (const QTextFrame* box = inner.currentFrame())
                                    frame(box, &result.boxes);
                                else if (const QString text = blockText(inner.currentBlock()); !text.isEmpty())
                                    *into << text;
                            }
                        }
                    }
                } else if (child->frameFormat().boolProperty(RtfReader::NotesFrameProperty)) {
                    frame(child, &result.notes);
                } else {
                    frame(child, &result.boxes);
                }
            } else if (const QString text = blockText(it.currentBlock()); !text.isEmpty()) {
                *into << text;
            }
        }
    };
    frame(document.rootFrame(), &result.body);
    return result;
}

} // namespace

class TestRtfWriter : public QObject {
    Q_OBJECT

private slots:
    void roundTripFixtures_data();
    void roundTripFixtures();
    void roundTripsOddNotes_data();
    void roundTripsOddNotes();
    void writesWhatItRead_data();
    void writesWhatItRead();
    void officeReadsWhatWasWritten();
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
    for (const char* name : {"formatting.rtf", "table.rtf", "lists.rtf", "picture.rtf", "rows-3-then-2.rtf",
             "rows-2-then-3.rtf", "short-row.rtf"})
        QTest::newRow(name) << RtfCompare::fixture(QString::fromLatin1(name));
    for (const QString& name : officeFixtures())
        QTest::newRow(qPrintable(name)) << RtfCompare::fixture(name);
}

void TestRtfWriter::roundTripFixtures()
{
    QFETCH(QString, path);
    checkRoundTrip(path);
}

void TestRtfWriter::roundTripsOddNotes_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("two automatic numbers in a row in a note")
        << QByteArray("{\\rtf1 a{\\super\\chftn}{\\footnote {\\super\\chftn\\chftn} x}}");
    QTest::newRow("an automatic number with no note") << QByteArray("{\\rtf1 {\\super\\chftn} a{\\footnote b}}");
    QTest::newRow("a note whose mark is typed text") << QByteArray("{\\rtf1 a{\\super 12}{\\footnote {\\super 12} b}}");
}

// Notes whose numbers are not what the writer would count: the text stays as it was read.
void TestRtfWriter::roundTripsOddNotes()
{
    QFETCH(QByteArray, rtf);
    QTextDocument first;
    QVERIFY(readBack(rtf, first));
    const QByteArray written = RtfWriter::toRtf(first);
    QTextDocument second;
    QVERIFY(readBack(written, second));
    QCOMPARE(second.toPlainText(), first.toPlainText());
    QCOMPARE(RtfCompare::describe(second), RtfCompare::describe(first));
}

void TestRtfWriter::writesWhatItRead_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArrayList>("written");

    QTest::newRow("a list from 7, one of a), one with no number")
        << "office/lists.rtf"
        << QByteArrayList{"\\levelnfc0\\levelnfcn0\\leveljc0\\levelfollow0\\levelstartat7{\\leveltext\\'02\\'00.;}",
               "\\levelnfc4\\levelnfcn4\\leveljc0\\levelfollow0\\levelstartat1{\\leveltext\\'02\\'00);}",
               "\\levelnfc255\\levelnfcn255", "{\\listtext 7.\\tab}", "{\\listtext a)\\tab}"};
    QTest::newRow("cells merged across and down")
        << "office/merged.rtf"
        << QByteArrayList{"\\trowd\\trgaph108\\clmgf\\cellx3213\\clmrg\\cellx6425\\cellx9638",
               "\\trowd\\trgaph108\\clvmgf\\cellx3213\\cellx6425\\cellx9638",
               "\\trowd\\trgaph108\\clvmrg\\cellx3213\\cellx6425\\cellx9638"};
    QTest::newRow("rows of 2 then 3 cells, merged on the grid of both")
        << "rows-2-then-3.rtf" << QByteArrayList{"\\trowd\\trgaph108\\clmgf\\cellx3000\\clmrg\\cellx4500\\clmgf"};
    QTest::newRow("a shorter row without the cells that fill the grid")
        << "short-row.rtf"
        << QByteArrayList{"\\trowd\\trgaph108\\cellx3000\\cellx6000\r\n\\pard\\intbl\\plain{\\f1\\fs20 A2}"};
    QTest::newRow("footnotes") << "office/footnotes.rtf"
                               << QByteArrayList{
                                      "{\\f1\\fs24\\super \\chftn }{\\footnote\r\n", "Article 12.}\\par\r\n}"};
    QTest::newRow("a text box") << "office/textbox.rtf"
                                << QByteArrayList{"{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright3400\\shpbottom1132",
                                       "{\\shptxt \\pard", "Dins del quadre.}\\par"};
    QTest::newRow("bold Chinese and italic Hebrew")
        << "office/scripts.rtf"
        << QByteArrayList{"\\b\\dbch\\af2\\afs24\\ab \\u20013?", "\\i\\rtlch\\af2\\afs24\\ai \\u1506?"};
}

// What the reader keeps of a document, the writer writes as RTF says it: list numbers and
// markers, merges, footnotes, text boxes and associated properties.
void TestRtfWriter::writesWhatItRead()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArrayList, written);
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.read(RtfCompare::fixture(fixture), &document), qPrintable(reader.errorString()));
    const QByteArray rtf = RtfWriter::toRtf(document);
    for (const QByteArray& part : written)
        QVERIFY2(rtf.contains(part), qPrintable(QString::fromLatin1(part + "\nnot in\n" + rtf)));
}

// What the office converter reads of the file written from each fixture is the text the reader
// read: paragraphs, cells, footnotes and text boxes; for a fixture that left nothing out, also
// the text that the converter reads of the fixture itself.
void TestRtfWriter::officeReadsWhatWasWritten()
{
    VEK_REQUIRE_PROGRAM(soffice, "soffice");
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QStringList fixtures = officeFixtures();
    fixtures << QStringLiteral("rows-3-then-2.rtf") << QStringLiteral("rows-2-then-3.rtf")
             << QStringLiteral("short-row.rtf");
    QStringList written;
    QStringList originals;
    std::vector<OfficeText> read;
    std::vector<bool> whole;
    for (const QString& fixture : fixtures) {
        QTextDocument document;
        RtfReader reader;
        QVERIFY2(reader.read(RtfCompare::fixture(fixture), &document), qPrintable(fixture));
        read.push_back(documentText(document));
        whole.push_back(reader.leftOut() == RtfReader::LeftOutKinds());
        const QString base = QFileInfo(fixture).completeBaseName();
        const QString path = work.filePath(QStringLiteral("written-") + base + QStringLiteral(".rtf"));
        RtfWriter writer;
        QVERIFY2(writer.write(document, path), qPrintable(writer.errorString()));
        written << path;
        const QString original = work.filePath(base + QStringLiteral(".rtf"));
        QVERIFY(QFile::copy(RtfCompare::fixture(fixture), original));
        originals << original;
    }
    QProcess convert;
    convert.start(soffice,
        QStringList{QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("fodt"),
            QStringLiteral("--outdir"), work.filePath(QStringLiteral("converted"))}
            + written + originals);
    QVERIFY(convert.waitForFinished(300000));
    for (qsizetype i = 0; i < fixtures.size(); ++i) {
        const auto converted = [&work](const QString& path) {
            return officeText(work.filePath(
                QStringLiteral("converted/") + QFileInfo(path).completeBaseName() + QStringLiteral(".fodt")));
        };
        const OfficeText again = converted(written[i]);
        const QByteArray name = fixtures[i].toUtf8();
        QVERIFY2(!again.body.isEmpty(), name.constData());
        QCOMPARE(again.body, read[static_cast<size_t>(i)].body);
        QCOMPARE(again.notes, read[static_cast<size_t>(i)].notes);
        QCOMPARE(again.boxes, read[static_cast<size_t>(i)].boxes);
        if (whole[static_cast<size_t>(i)]) {
            const OfficeText before = converted(originals[i]);
            QCOMPARE(again.body, before.body);
            QCOMPARE(again.notes, before.notes);
            QCOMPARE(again.boxes, before.boxes);
        }
    }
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
    QTest::newRow("code points Windows-1252 leaves undefined as unicode")
        << QStringLiteral("\u0081\u008d\u008f\u0090\u009d") << QByteArray("\\u129?\\u141?\\u143?\\u144?\\u157?");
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
