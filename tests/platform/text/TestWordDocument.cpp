// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/WordDocument.h"

#include "RequiredProgram.h"
#include "TestRegistry.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextTable>

namespace {

// One run as "text{attributes}": b bold, i italic, sN point size, the font family, and the
// colour when one was set. A picture is "<picture WxH>".
QString describeRun(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) {
        const QTextImageFormat image = format.toImageFormat();
        return QStringLiteral("<picture %1x%2>").arg(image.width()).arg(image.height());
    }
    QStringList attributes;
    if (format.fontWeight() >= QFont::Bold)
        attributes << QStringLiteral("b");
    if (format.fontItalic())
        attributes << QStringLiteral("i");
    if (format.hasProperty(QTextFormat::FontPointSize))
        attributes << QStringLiteral("s%1").arg(format.fontPointSize());
    if (format.hasProperty(QTextFormat::FontFamilies))
        attributes << format.fontFamilies().toStringList().join(QLatin1Char(','));
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        attributes << format.foreground().color().name();
    QString text = fragment.text();
    if (!attributes.isEmpty())
        text += QLatin1Char('{') + attributes.join(QLatin1Char(',')) + QLatin1Char('}');
    return text;
}

// A paragraph as "[runs]", with "^" in front when a page break comes before it.
QString describeBlock(const QTextBlock& block)
{
    QString text;
    if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        text += QLatin1Char('^');
    text += QLatin1Char('[');
    for (auto it = block.begin(); !it.atEnd(); ++it)
        text += describeRun(it.fragment());
    return text + QLatin1Char(']');
}

QString describeFrame(const QTextFrame* frame);

QString describeCell(const QTextTableCell& cell)
{
    QString text;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (it.currentBlock().isValid()) {
            for (auto run = it.currentBlock().begin(); !run.atEnd(); ++run)
                text += describeRun(run.fragment());
        } else if (it.currentFrame() != nullptr) {
            text += describeFrame(it.currentFrame());
        }
    }
    return text;
}

// A table as "{row|row}" with its cells separated by ",".
QString describeTable(const QTextTable* table)
{
    QStringList rows;
    for (int row = 0; row < table->rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column)
            cells << describeCell(table->cellAt(row, column));
        rows << cells.join(QLatin1Char(','));
    }
    return QLatin1Char('{') + rows.join(QLatin1Char('|')) + QLatin1Char('}');
}

QString describeFrame(const QTextFrame* frame)
{
    QString text;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
            text += describeTable(table);
        else if (it.currentBlock().isValid())
            text += describeBlock(it.currentBlock());
    }
    return text;
}

QString describe(const WordDocument& word)
{
    return describeFrame(word.document()->rootFrame());
}

// Plays a script of operations separated by ";": "t:text" typetext, "p" typeparagraph,
// "b" boldrun, "bold:0|1", "italic:0|1", "size:N", "name:F", "color:N", "table:RxC", "r"
// moveright, "break" insertbreak.
void play(WordDocument& word, const QString& script)
{
    for (const QString& step : script.split(QLatin1Char(';'))) {
        const QString op = step.section(QLatin1Char(':'), 0, 0);
        const QString arg = step.section(QLatin1Char(':'), 1);
        if (op == QLatin1String("t"))
            word.typeText(arg);
        else if (op == QLatin1String("p"))
            word.typeParagraph();
        else if (op == QLatin1String("b"))
            word.boldRun();
        else if (op == QLatin1String("bold"))
            word.setFontBold(arg == QLatin1String("1"));
        else if (op == QLatin1String("italic"))
            word.setFontItalic(arg == QLatin1String("1"));
        else if (op == QLatin1String("size"))
            word.setFontSize(arg.toInt());
        else if (op == QLatin1String("name"))
            word.setFontName(arg);
        else if (op == QLatin1String("color"))
            word.setFontColor(arg.toInt());
        else if (op == QLatin1String("table"))
            QVERIFY(
                word.addTable(arg.section(QLatin1Char('x'), 0, 0).toInt(), arg.section(QLatin1Char('x'), 1).toInt()));
        else if (op == QLatin1String("r"))
            word.moveRight();
        else if (op == QLatin1String("break"))
            word.insertBreak();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

QImage smallImage(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// An item document with a bold word and a 3 x 2 PNG picture.
QByteArray rtfWithPicture()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    smallImage(3, 2, Qt::red).save(&buffer, "PNG");
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Item {\\b text}\\par\\pard "
           "{\\pict\\pngblip\\picw3\\pich2 "
        + png.toHex() + "} end\\par}";
}

} // namespace

class TestWordDocument : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString writeFile(const QString& name, const QByteArray& data)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return QString();
        return file.fileName();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void operations_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");

        QTest::newRow("heading between two bold toggles, body plain")
            << "name:Verdana;size:11;b;t:2.1. ;t:Costs;b;p;size:10;t:body"
            << "[2.1. Costs{b,s11,Verdana}][body{s10,Verdana}]";
        QTest::newRow("an odd number of toggles keeps bold across paragraphs") << "b;t:a;p;t:c"
                                                                               << "[a{b}][c{b}]";
        QTest::newRow("explicit bold off ends a toggled run") << "b;b;b;t:x;bold:0;t:y"
                                                              << "[x{b}y]";
        QTest::newRow("explicit bold on then a toggle turns it off") << "bold:1;t:x;b;t:y"
                                                                     << "[x{b}y]";
        QTest::newRow("empty text types nothing") << "t:;p;t:"
                                                  << "[][]";
        QTest::newRow("italic, size and the report blue") << "size:9;italic:1;color:10762772;t:d;italic:0;color:0;t:e"
                                                          << "[d{i,s9,#143aa4}e{s9,#000000}]";
        QTest::newRow("line ends in a text make paragraphs without the break") << "break;t:a\r\nb\rc\nd"
                                                                               << "^[a][b][c][d]";
        QTest::newRow("zero size is ignored") << "size:8;size:0;t:x"
                                              << "[x{s8}]";
        QTest::newRow("page break after a paragraph mark starts that paragraph") << "t:a;p;break;t:b"
                                                                                 << "[a]^[b]";
        QTest::newRow("page break inside a paragraph splits it") << "t:a;break;t:b"
                                                                 << "[a]^[b]";
        QTest::newRow("a paragraph after the break has no break") << "t:a;break;t:b;p;t:c"
                                                                  << "[a]^[b][c]";

        QTest::newRow("moves fill cells in reading order") << "table:2x2;t:a;r;t:b;r;t:c;r;t:d"
                                                           << "[]{a,b|c,d}[]";
        QTest::newRow("a move from the last cell appends a row") << "table:1x2;t:a;r;t:b;r;t:c"
                                                                 << "[]{a,b|c,}[]";
        QTest::newRow("empty cells keep their place") << "table:2x3;t:1;r;r;t:3;r;t:4"
                                                      << "[]{1,,3|4,,}[]";
        // The table takes the place of the empty paragraph it is added in.
        QTest::newRow("a break inside a table continues after it") << "t:x;p;table:2x2;t:a;r;t:b;break;t:after"
                                                                   << "[x]{a,b|,}^[after]";
        QTest::newRow("a table after a break keeps the empty paragraph that starts the page")
            << "t:x;break;table:1x1;t:a"
            << "[x]^[]{a}[]";
        QTest::newRow("bold follows the insertion point across cells") << "b;table:1x2;t:a;r;t:b;bold:0;r;t:c"
                                                                       << "[]{a{b},b{b}|c,}[]";
        QTest::newRow("a move outside a table does nothing") << "t:a;r;t:b"
                                                             << "[ab]";
    }

    void operations()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        WordDocument word;
        play(word, script);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(describe(word), expected);
    }

    void addTableRefusesEmptySizes()
    {
        WordDocument word;
        QVERIFY(!word.addTable(0, 3));
        QVERIFY(!word.addTable(2, -1));
        QVERIFY(!word.errorString().isEmpty());
        QCOMPARE(describe(word), QStringLiteral("[]"));
    }

    void autoFormatShadesHeadingAndLastColumn()
    {
        WordDocument word;
        play(word, QStringLiteral("table:3x3;t:h1;r;t:h2;r;t:h3;r;t:a"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!word.autoFormat(15, true, true, false, true, true, false, false, true));
        QTextTable* table = word.cursor().currentTable();
        QVERIFY(table != nullptr);
        QCOMPARE(table->cellAt(0, 0).format().background().style(), Qt::NoBrush);

        QVERIFY(word.autoFormat(16, true, true, false, true, true, false, false, true));
        const QColor heading = table->cellAt(0, 0).format().background().color();
        QCOMPARE(table->cellAt(0, 0).format().background().style(), Qt::SolidPattern);
        QCOMPARE(table->cellAt(0, 2).format().background().color(), heading);
        const QBrush lastColumn = table->cellAt(1, 2).format().background();
        QCOMPARE(lastColumn.style(), Qt::SolidPattern);
        QVERIFY(lastColumn.color() != heading);
        QCOMPARE(table->cellAt(2, 2).format().background().color(), lastColumn.color());
        // Neither the first column nor the last row is emphasised, and fonts stay as typed.
        QCOMPARE(table->cellAt(1, 0).format().background().style(), Qt::NoBrush);
        QCOMPARE(table->cellAt(2, 1).format().background().style(), Qt::NoBrush);
        QCOMPARE(describe(word), QStringLiteral("[]{h1,h2,h3|a,,|,,}[]"));
        QVERIFY(table->format().border() > 0);
        QCOMPARE(table->format().headerRowCount(), 1);

        word.insertBreak();
        QVERIFY(!word.autoFormat(16, true, true, false, true, true, false, false, true));
    }

    void picturesGoIntoTheTextFlow()
    {
        const QString path = m_dir.filePath(QStringLiteral("Portada.png"));
        QVERIFY(smallImage(4, 3, Qt::blue).save(path));
        WordDocument word;
        word.typeText(QStringLiteral("a"));
        // Stored paths ignore case.
        QVERIFY(word.addPicture(m_dir.filePath(QStringLiteral("PORTADA.PNG"))));
        word.typeText(QStringLiteral("b"));
        QCOMPARE(describe(word), QStringLiteral("[a<picture 4x3>b]"));

        QTextBlock block = word.document()->begin();
        auto it = block.begin();
        ++it;
        const QString name = it.fragment().charFormat().toImageFormat().name();
        const QVariant stored = word.document()->resource(QTextDocument::ImageResource, QUrl(name));
        // Stored as the picture's PNG bytes.
        QCOMPARE(stored.userType(), QMetaType::QByteArray);
        QCOMPARE(QImage::fromData(stored.toByteArray()).pixelColor(0, 0), QColor(Qt::blue));

        QVERIFY(!word.addPicture(m_dir.filePath(QStringLiteral("missing.png"))));
        QVERIFY(!word.addPicture(writeFile(QStringLiteral("broken.png"), "not a picture")));
        QCOMPARE(describe(word), QStringLiteral("[a<picture 4x3>b]"));
    }

    void pasteTakesOnlyAPicture()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        WordDocument word;
        clipboard->clear();
        QVERIFY(!word.paste());
        clipboard->setText(QStringLiteral("some text"));
        QVERIFY(!word.paste());
        QCOMPARE(describe(word), QStringLiteral("[]"));

        clipboard->setImage(smallImage(5, 2, Qt::green));
        QVERIFY(word.paste());
        word.typeText(QStringLiteral("after"));
        QCOMPARE(describe(word), QStringLiteral("[<picture 5x2>after]"));
        clipboard->clear();
    }

    void insertsRtfWithItsFormatsAndPictures()
    {
        const QString path = writeFile(QStringLiteral("Item.RTF"), rtfWithPicture());
        QVERIFY(!path.isEmpty());
        WordDocument word;
        word.setFontName(QStringLiteral("Verdana"));
        word.typeText(QStringLiteral("before"));
        word.typeParagraph();
        QVERIFY2(word.insertFile(path), qPrintable(word.errorString()));
        word.typeText(QStringLiteral("after"));
        const QString text = describe(word);
        // The inserted runs keep the file's formats; what is typed next keeps the caller's font.
        QVERIFY2(
            text.startsWith(QStringLiteral("[before{Verdana}][Item {s10,Arial}text{b,s10,Arial}][<picture 3x2> end")),
            qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("after{Verdana}]")), qPrintable(text));

        // The picture's data came along with the fragment.
        bool found = false;
        for (QTextBlock block = word.document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QVariant data
                    = word.document()->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
                QImage image;
                image.loadFromData(data.toByteArray());
                QCOMPARE(image.size(), QSize(3, 2));
                found = true;
            }
        }
        QVERIFY(found);
    }

    void insertFileFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: the file is not created
        QTest::addColumn<QString>("converter");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");

        const QString line = QStringLiteral("Attachment plan not inserted");
        QTest::newRow("missing file") << "absent.doc" << QByteArray() << "false" << line << "[x][" + line + "][]";
        QTest::newRow("extension that is no word-processor document")
            << "plan.pdf" << QByteArray("%PDF-1.4") << "false" << line << "[x][" + line + "][]";
        QTest::newRow("doc in the folder name only")
            << "mydocs.pdf" << QByteArray("%PDF-1.4") << "false" << line << "[x][" + line + "][]";
        QTest::newRow("conversion fails")
            << "plan.DOCX" << QByteArray("PK junk") << "false" << line << "[x][" + line + "][]";
        QTest::newRow("no converter installed")
            << "plan.odt" << QByteArray("PK junk") << "" << line << "[x][" + line + "][]";
        QTest::newRow("converter that cannot start")
            << "plan.doc" << QByteArray("junk") << "/nonexistent/converter" << line << "[x][" + line + "][]";
        QTest::newRow("unreadable rtf") << "broken.rtf" << QByteArray("{\\rtf1 never closed") << "false" << line
                                        << "[x][" + line + "][]";
        QTest::newRow("no line asked for") << "plan.pdf" << QByteArray("%PDF-1.4") << "false" << QString() << "[x]";
    }

    void insertFileFailures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, converter);
        QFETCH(QString, line);
        QFETCH(QString, expected);

        const QString path = content.isEmpty() ? m_dir.filePath(name) : writeFile(name, content);
        QVERIFY(!path.isEmpty());
        WordDocument word;
        word.setConverterProgram(converter.isEmpty()
                ? QString()
                : (converter.startsWith(QLatin1Char('/')) ? converter : QStandardPaths::findExecutable(converter)));
        word.typeText(QStringLiteral("x"));
        QVERIFY(!word.insertFile(path, line));
        QVERIFY(!word.errorString().isEmpty());
        QCOMPARE(describe(word), expected);
    }

    void recognisesWordProcessorFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("doc") << "C:\\work\\plan.doc" << true;
        QTest::newRow("docx") << "C:\\work\\plan.docx" << true;
        QTest::newRow("upper case") << "C:\\WORK\\PLAN.DOC" << true;
        QTest::newRow("odt") << "/home/u/plan.odt" << true;
        QTest::newRow("rtf") << "plan.Rtf" << true;
        QTest::newRow("pdf in a docs folder") << "C:\\docs\\plan.pdf" << false;
        QTest::newRow("doc as the name, not the extension") << "doc.pdf" << false;
        QTest::newRow("extension of a folder") << "C:\\work.doc\\plan" << false;
        QTest::newRow("longer extension") << "plan.docm" << false;
        QTest::newRow("hidden file without extension") << "/home/u/.doc" << false;
    }

    void recognisesWordProcessorFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QCOMPARE(WordDocument::isWordProcessorFile(path), accepted);
    }

    void convertsOfficeDocuments()
    {
        VEK_REQUIRE_PROGRAM(soffice, "soffice");
        QTextDocument source;
        source.setPlainText(QStringLiteral("Converted attachment"));
        const QString path = m_dir.filePath(QStringLiteral("Annex.ODT"));
        QTextDocumentWriter writer(path, "ODF");
        QVERIFY(writer.write(&source));

        WordDocument word;
        QCOMPARE(word.converterProgram(), soffice);
        word.setConversionTimeout(180000);
        QVERIFY2(word.insertFile(path, QStringLiteral("not inserted")), qPrintable(word.errorString()));
        QVERIFY(word.document()->toPlainText().contains(QStringLiteral("Converted attachment")));
        QVERIFY(!word.document()->toPlainText().contains(QStringLiteral("not inserted")));
    }
};

VEK_REGISTER_TEST(TestWordDocument)
#include "TestWordDocument.moc"
