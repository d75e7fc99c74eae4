// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/RtfReader.h"

#include "FailingDevice.h"
#include "RtfCompare.h"
#include "TestRegistry.h"

#include "platform/text/Cp1252.h"
#include "platform/text/WholeCharacters.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace {

// A document with two fonts and two colours around `body`, unless `body` is a whole document.
QByteArray rtf(const QByteArray& body)
{
    if (body.startsWith("{\\rtf"))
        return body;
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Verdana;}}"
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        + body + "}";
}

// A one-pixel PNG picture in hexadecimal, as \\pict holds it.
QByteArray pngHex()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.save(&buffer, "PNG");
    return png.toHex();
}

QByteArray repeated(const char* text, int count)
{
    return QByteArray(text).repeated(count);
}

} // namespace

class TestRtfReader : public QObject {
    Q_OBJECT

private slots:
    void readsFormatting_data();
    void readsFormatting();
    void readsTable();
    void readsLists();
    void readsPictures();
    void badInput_data();
    void badInput();
    void garbageWithMarkup();
    void limits_data();
    void limits();
    void runawayCellsStayInOneRow();
    void deviceErrors();
    void surrogateHalves_data();
    void surrogateHalves();
};

void TestRtfReader::readsFormatting_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("groups scope bold and italic")
        << rtf("a{\\b b{\\i c}}d") << QStringList{"p() [12pt Arial]a[b 12pt Arial]b[b i 12pt Arial]c[12pt Arial]d"};
    QTest::newRow("zero parameter and ulnone switch off")
        << rtf("\\b a\\b0 b\\ul c\\ul0 d\\ul e\\ulnone f")
        << QStringList{"p() [b 12pt Arial]a[12pt Arial]b[u 12pt Arial]c[12pt Arial]d[u 12pt Arial]e[12pt Arial]f"};
    QTest::newRow("plain resets character properties")
        << rtf("\\b\\i\\fs40\\f1\\cf1 a\\plain b") << QStringList{"p() [b i 20pt Verdana fg#ff0000]a[12pt Arial]b"};
    QTest::newRow("strike-out, subscript, superscript")
        << rtf("{\\strike s}{\\sub 2}{\\super 3}{\\super\\nosupersub x}")
        << QStringList{"p() [s 12pt Arial]s[sub 12pt Arial]2[super 12pt Arial]3[12pt Arial]x"};
    QTest::newRow("sizes in half points, fonts by number")
        << rtf("\\fs18 a\\f1\\fs31 b\\f7 c") << QStringList{"p() [9pt Arial]a[15.5pt Verdana]b[15.5pt Arial]c"};
    QTest::newRow("huge numbers are clamped") << rtf("\\li99999999999\\fi-99999999999\\fs99999999999 a")
                                              << QStringList{"p(left=2112 first=-2112) [1638pt Arial]a"};
    QTest::newRow("colours, index 0 and unknown ones automatic")
        << rtf("{\\cf1 r}{\\cf0 a}{\\highlight2 h}{\\cb1 c}{\\cf9 x}")
        << QStringList{"p() [12pt Arial fg#ff0000]r[12pt Arial]a[12pt Arial bg#0000ff]h[12pt Arial bg#ff0000]c"
                       "[12pt Arial]x"};
    QTest::newRow("font table without groups and default font")
        << QByteArray("{\\rtf1\\deff1{\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times New Roman;}a\\f0 b\\plain c}")
        << QStringList{"p() [12pt Times New Roman]a[12pt Arial]b[12pt Times New Roman]c"};
    QTest::newRow("hex escapes are Windows-1252")
        << rtf("\\'e9\\'80\\'95\\'9c\\'ff\\'E0") << QStringList{"p() [12pt Arial]\u00e9\u20ac\u2022\u0153\u00ff\u00e0"};
    QTest::newRow("raw 8-bit bytes are Windows-1252")
        << rtf("\x80\xe7\xa0") << QStringList{"p() [12pt Arial]\u20ac\u00e7\u00a0"};
    QTest::newRow("unicode with its fallback character skipped")
        << rtf("\\u8364?x\\u937 Wy\\u233\\'e9z") << QStringList{"p() [12pt Arial]\u20acx\u03a9y\u00e9z"};
    QTest::newRow("fallback count from uc, and uc0") << rtf("\\uc2\\u8364\\'80\\'80x{\\uc0\\u937 y}\\u937 ??z")
                                                     << QStringList{"p() [12pt Arial]\u20acx\u03a9y\u03a9z"};
    QTest::newRow("negative unicode makes surrogate pairs")
        << rtf("\\u-10179?\\u-8704?")
        << QStringList{QStringLiteral("p() [12pt Arial]") + QString::fromUtf8("\xF0\x9F\x98\x80")};
    QTest::newRow("control symbols") << rtf("\\{\\}\\\\\\~\\-\\_")
                                     << QStringList{"p() [12pt Arial]{}\\\u00a0\u00ad\u2011"};
    QTest::newRow("tab, line break and named characters")
        << rtf("a\\tab b\\line c\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote")
        << QStringList{"p() [12pt Arial]a\tb\u2028c\u2014\u2013\u2022\u2018\u2019\u201c\u201d"};
    QTest::newRow("line ends and control characters in the text are dropped")
        << rtf("a\r\nb\x01\x1f c") << QStringList{"p() [12pt Arial]ab c"};
    QTest::newRow("escaped control characters are kept, NUL and line ends not")
        << rtf("a\\'01b\\u31?c\\'00\\'0a\\'0dd") << QStringList{QStringLiteral("p() [12pt Arial]a\u0001b\u001fcd")};
    QTest::newRow("paragraph properties")
        << rtf("\\pard\\qc\\li720\\ri360\\fi-360\\sb240\\sa120 a\\par\\pard\\qr b\\par\\pard\\qj c\\par\\pard\\ql d")
        << QStringList{"p(center left=48 right=24 first=-24 before=16 after=8) [12pt Arial]a", "p(right) [12pt Arial]b",
               "p(justify) [12pt Arial]c", "p() [12pt Arial]d"};
    QTest::newRow("tab stops") << rtf("\\pard\\fi-284\\li568\\tx568\\tx1440 \\'95\\tab a\\par\\pard b")
                               << QStringList{"p(left=37.87 first=-18.93 tab=18.93 tab=77.07) [12pt Arial]\u2022\ta",
                                      "p() [12pt Arial]b"};
    QTest::newRow("par separates paragraphs, pard resets their properties")
        << rtf("\\qc a\\par b\\par\\pard c\\par")
        << QStringList{"p(center) [12pt Arial]a", "p(center) [12pt Arial]b", "p() [12pt Arial]c", "p() "};
    QTest::newRow("properties set inside a group end with it")
        << rtf("{\\qc\\b a}b\\par c") << QStringList{"p() [b 12pt Arial]a[12pt Arial]b", "p() [12pt Arial]c"};
    QTest::newRow("ignorable and known destinations are skipped")
        << rtf("{\\*\\unknown hidden{\\b x}}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\header h}{\\footer f}"
               "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}}{\\*\\bkmkstart m}.")
        << QStringList{"p() [12pt Arial]shown."};
    QTest::newRow("unknown control words without star keep their text")
        << rtf("{\\foo text}\\bar99 more") << QStringList{"p() [12pt Arial]textmore"};
    QTest::newRow("bin data is skipped, braces in it included")
        << rtf("a\\bin4 {}}\\b") << QStringList{"p() [12pt Arial]ab"};
    QTest::newRow("negative bin length reads nothing") << rtf("a\\bin-5 b") << QStringList{"p() [12pt Arial]ab"};
    QTest::newRow("empty document has one empty paragraph") << QByteArray("{\\rtf1}") << QStringList{"p() "};
}

void TestRtfReader::readsFormatting()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.readData(input, &document), qPrintable(reader.errorString()));
    QCOMPARE(RtfCompare::describe(document), expected);
    QVERIFY(reader.errorString().isEmpty());
}

void TestRtfReader::readsTable()
{
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.read(RtfCompare::fixture("table.rtf"), &document), qPrintable(reader.errorString()));
    const QStringList expected = {
        "p() [10pt Verdana]Abans de la taula",
        "table 2x3",
        "cell 0,0",
        "p() [b 10pt Verdana]Vector",
        "cell 0,1",
        "p() [10pt Verdana]Nota",
        "cell 0,2",
        "p() [10pt Verdana]Comentari",
        "cell 1,0",
        "p() [10pt Verdana]Econ\u00f2mic",
        "cell 1,1",
        "p(center) [10pt Verdana]3",
        "cell 1,2",
        "p() [10pt Verdana]Primera l\u00ednia",
        "p() [10pt Verdana]segona l\u00ednia",
        "end table",
        "p() [10pt Verdana]Despr\u00e9s de la taula",
        "p() ",
    };
    QCOMPARE(RtfCompare::describe(document), expected);

    // Column widths come from \cellx, in twips.
    QTextTable* table = document.rootFrame()->childFrames().isEmpty()
        ? nullptr
        : qobject_cast<QTextTable*>(document.rootFrame()->childFrames().first());
    QVERIFY(table != nullptr);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 3);
    QCOMPARE(widths[0].rawValue(), 2000 / 15.0);
    QCOMPARE(widths[2].rawValue(), 4000 / 15.0);
}

void TestRtfReader::readsLists()
{
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.read(RtfCompare::fixture("lists.rtf"), &document), qPrintable(reader.errorString()));
    const QStringList expected = {
        "p() [10pt Arial]Punts:",
        "p(left=48 first=-24 list=bullet/1) [10pt Arial]primer",
        "p(left=48 first=-24 list=bullet/1) [10pt Arial]segon",
        "p(left=96 first=-24 list=circle/2) [10pt Arial]dins",
        "p() [10pt Arial]Passos:",
        "p(left=48 first=-24 list=decimal/1 marker=1.) [10pt Arial]obrir",
        "p(left=48 first=-24 list=decimal/1 marker=2.) [10pt Arial]tancar",
        "p() [10pt Arial]Antic:",
        "p(left=48 first=-48 list=bullet/1) [10pt Arial]punt antic",
        "p(left=48 first=-48 list=bullet/1) [10pt Arial]un altre",
        "p() [10pt Arial]final",
        "p() ",
    };
    QCOMPARE(RtfCompare::describe(document), expected);

    // Items of one list share one QTextList, so numbering runs on.
    const QTextBlock first = document.findBlockByNumber(5);
    const QTextBlock second = document.findBlockByNumber(6);
    QVERIFY(first.textList() != nullptr);
    QCOMPARE(first.textList(), second.textList());
    QCOMPARE(second.textList()->itemText(second), QStringLiteral("2."));
}

void TestRtfReader::readsPictures()
{
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.read(RtfCompare::fixture("picture.rtf"), &document), qPrintable(reader.errorString()));
    const QStringList expected = {
        "p() [10pt Arial]PNG: <picture 60x40 natural=3x2>[10pt Arial] fi",
        "p() [10pt Arial]JPEG: <picture 2x2 natural=2x2>[10pt Arial] fi",
        "p() [10pt Arial]Metafitxer: fi",
        "p() ",
    };
    QCOMPARE(RtfCompare::describe(document), expected);
}

void TestRtfReader::badInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("text");

    QTest::newRow("not RTF") << QByteArray("hello world") << false << QString();
    QTest::newRow("empty input") << QByteArray() << false << QString();
    QTest::newRow("only the opening") << QByteArray("{\\rtf") << false << QString();
    QTest::newRow("cut short inside a group") << QByteArray("{\\rtf1 abc{\\b de") << false << "abcde";
    QTest::newRow("cut short inside a control word") << QByteArray("{\\rtf1 abc\\") << false << "abc";
    QTest::newRow("cut short inside a hex escape") << QByteArray("{\\rtf1 abc\\'e") << false << "abc";
    QTest::newRow("cut short inside a table row")
        << QByteArray("{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl a\\cell b") << false << "\na\nb\n";
    QTest::newRow("too many closing braces") << QByteArray("{\\rtf1 abc}}} def") << false << "abc";
    QTest::newRow("text after the end") << QByteArray("{\\rtf1 abc} more") << false << "abc";
    QTest::newRow("white space and NUL after the end")
        << QByteArray("  {\\rtf1 abc}\r\n") + QByteArray(2, '\0') << true << "abc";
    QTest::newRow("groups never closed") << QByteArray("{\\rtf1 abc{{{") << false << "abc";
    QTest::newRow("100000 nested groups")
        << QByteArray("{\\rtf1 a" + repeated("{", 100000) + "b" + repeated("}", 100000) + "}") << false << "a";
    QTest::newRow("500 nested groups are fine")
        << QByteArray("{\\rtf1 a" + repeated("{", 500) + "b" + repeated("}", 500) + "}") << true << "ab";
    QTest::newRow("bin length beyond the end") << QByteArray("{\\rtf1 a\\bin999999 xyz}") << false << "a";
    QTest::newRow("endless digits of a parameter")
        << QByteArray("{\\rtf1 a\\fs" + repeated("9", 100000) + " b}") << true << "ab";
    QTest::newRow("endless letters of a control word")
        << QByteArray("{\\rtf1 a\\" + repeated("x", 100000) + " b}") << true << "ab";
    QTest::newRow("picture hex cut short") << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47") << false << "a";
    QTest::newRow("picture with broken data is left out")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip 0102030405}b}") << true << "ab";
    QTest::newRow("row and cell marks without a table") << QByteArray("{\\rtf1 \\row\\row a\\par}") << true << "a\n";

    // Every byte but the three markup characters is text in the code page.
    QByteArray garbage("{\\rtf1 ");
    QString text;
    for (int i = 0; i < 256 * 4; ++i) {
        const auto byte = static_cast<unsigned char>((i * 167 + 13) & 0xFF);
        if (byte == '{' || byte == '}' || byte == '\\')
            continue;
        garbage.append(static_cast<char>(byte));
        if (byte == 0xA0)
            text.append(QLatin1Char(' ')); // toPlainText() gives a no-break space as a space
        else if (byte >= 0x20 || byte == '\t')
            text.append(QChar(Cp1252::toUnicode(byte)));
    }
    garbage.append('}');
    QTest::newRow("binary bytes without markup") << garbage << true << text;
}

void TestRtfReader::badInput()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, complete);
    QFETCH(QString, text);
    QTextDocument document;
    document.setPlainText(QStringLiteral("left from before"));
    RtfReader reader;
    QCOMPARE(reader.readData(input, &document), complete);
    QCOMPARE(reader.errorString().isEmpty(), complete);
    QCOMPARE(document.toPlainText(), text);
}

// Random bytes that include braces and backslashes: whatever they hold, the read ends with a
// document and a result that agree with each other, and the same bytes give the same result.
void TestRtfReader::garbageWithMarkup()
{
    quint32 seed = 12345;
    for (int round = 0; round < 50; ++round) {
        QByteArray input("{\\rtf1 ");
        for (int i = 0; i < 4000; ++i) {
            seed = seed * 1103515245u + 12345u;
            const char pool[] = "{}\\\\'*abcuxbinpictrowcell0123456789- \x80\xff";
            input.append(((seed >> 16) & 3) == 0 ? pool[(seed >> 8) % (sizeof pool - 1)] : char(seed >> 24));
        }
        QTextDocument first;
        QTextDocument second;
        RtfReader reader;
        const bool firstResult = reader.readData(input, &first);
        QCOMPARE(reader.errorString().isEmpty(), firstResult);
        QCOMPARE(reader.readData(input, &second), firstResult);
        QCOMPARE(RtfCompare::describe(second), RtfCompare::describe(first));
        QVERIFY(first.characterCount() <= input.size() + 1);
    }
}

void TestRtfReader::limits_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("text");

    QTest::newRow("text") << "text" << qint64(5) << QByteArray("{\\rtf1 abcdefghij}") << "abcde";
    QTest::newRow("group depth") << "depth" << qint64(3) << QByteArray("{\\rtf1 a{b{c{d}}}}") << "abc";
    QTest::newRow("paragraphs") << "blocks" << qint64(2) << QByteArray("{\\rtf1 a\\par b\\par c\\par d}") << "a\nb\nc";
    QTest::newRow("table cells") << "cells" << qint64(3)
                                 << QByteArray("{\\rtf1 \\trowd\\cellx100\\cellx200 a\\cell b\\cell\\row "
                                               "\\trowd\\cellx100\\cellx200 c\\cell d\\cell\\row}")
                                 << "\na\nb\n";
    QTest::newRow("input size") << "input" << qint64(10) << QByteArray("{\\rtf1 abcdefghij}") << QString();
    QTest::newRow("picture data") << "picture" << qint64(100)
                                  << QByteArray("{\\rtf1 a{\\pict\\pngblip " + repeated("00", 101) + "}b}") << "a";
}

void TestRtfReader::limits()
{
    QFETCH(QString, limit);
    QFETCH(qint64, value);
    QFETCH(QByteArray, input);
    QFETCH(QString, text);

    RtfReader::Limits limits;
    if (limit == "text")
        limits.maxTextCharacters = value;
    else if (limit == "depth")
        limits.maxGroupDepth = static_cast<int>(value);
    else if (limit == "blocks")
        limits.maxBlocks = value;
    else if (limit == "input")
        limits.maxInputBytes = value;
    else if (limit == "cells")
        limits.maxTableCells = value;
    else
        limits.maxPictureBytes = value;

    // The same input within the default limits reads fully.
    QTextDocument unlimited;
    RtfReader defaults;
    QVERIFY(defaults.readData(input, &unlimited));

    QBuffer buffer(&input);
    QTextDocument document;
    RtfReader reader(limits);
    QVERIFY(!reader.read(&buffer, &document));
    QVERIFY(!reader.errorString().isEmpty());
    QCOMPARE(document.toPlainText(), text);
}

void TestRtfReader::runawayCellsStayInOneRow()
{
    QTextDocument document;
    RtfReader reader;
    QVERIFY(reader.readData(
        "{\\rtf1\\trowd" + repeated("\\cellx100", 500) + repeated("\\intbl x\\cell ", 2000) + "\\row}", &document));
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    QCOMPARE(frames.size(), 1);
    auto* table = qobject_cast<QTextTable*>(frames.first());
    QVERIFY(table != nullptr);
    QCOMPARE(table->rows(), 1);
    QCOMPARE(table->columns(), 63);
    // Cells beyond the last column join it rather than being lost.
    QCOMPARE(document.toPlainText().count(QLatin1Char('x')), 2000);
}

void TestRtfReader::deviceErrors()
{
    const QByteArray input("{\\rtf1 first part {\\b and} a second part that the device never delivers}");
    FailingDevice device;
    device.setReadData(input, 17);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QTextDocument document;
    RtfReader reader;
    QVERIFY(!reader.read(&device, &document));
    QVERIFY(!reader.errorString().isEmpty());
    QCOMPARE(document.toPlainText(), QStringLiteral("first part"));

    QTextDocument missing;
    missing.setPlainText(QStringLiteral("old"));
    QVERIFY(!reader.read(QStringLiteral("/nonexistent/folder/doc.rtf"), &missing));
    QVERIFY(reader.errorString().contains(QLatin1String("doc.rtf")));
    QVERIFY(missing.isEmpty());

    QBuffer writeOnly;
    QVERIFY(writeOnly.open(QIODevice::WriteOnly));
    QVERIFY(!reader.read(&writeOnly, &document));
    QVERIFY(!reader.read(static_cast<QIODevice*>(nullptr), &document));
}

void TestRtfReader::surrogateHalves_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("text");

    const QString emoji = QStringLiteral("\U0001F600");
    const QString half(QChar(0xFFFD));
    QTest::newRow("pair in two \\u") << QByteArray("a\\u55357?\\u56832?b") << "a" + emoji + "b";
    QTest::newRow("pair as negative numbers") << QByteArray("a\\u-10179?\\u-8704?b") << "a" + emoji + "b";
    QTest::newRow("pair across two groups") << QByteArray("a{\\u55357?}{\\u56832?}b") << "a" + emoji + "b";
    QTest::newRow("pair across two formats") << QByteArray("a{\\b\\u55357?}\\u56832?b") << "a" + emoji + "b";
    QTest::newRow("first half before text") << QByteArray("a\\u55357?b") << "a" + half + "b";
    QTest::newRow("second half alone") << QByteArray("a\\u56832?b") << "a" + half + "b";
    QTest::newRow("first half twice") << QByteArray("\\u55357?\\u55357?\\u56832?") << half + emoji;
    QTest::newRow("first half ends the paragraph") << QByteArray("a\\u55357?\\par b") << "a" + half + "\nb";
    QTest::newRow("first half ends the document") << QByteArray("a\\u55357?") << "a" + half;
    QTest::newRow("first half ends a cell")
        << QByteArray("\\trowd\\cellx1000\\cellx2000\\intbl a\\u55357?\\cell\\u56832?b\\cell\\row")
        << "\na" + half + "\n" + half + "b\n";
    QTest::newRow("first half before a picture") << "a\\u55357?{\\pict\\pngblip " + pngHex() + "}"
                                                 << "a" + half + QChar(QChar::ObjectReplacementCharacter);
}

// A character outside the BMP comes as two \\u, maybe in two groups; a half without the other
// becomes U+FFFD, and no run of the document holds a half on its own.
void TestRtfReader::surrogateHalves()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, text);
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.readData(rtf(input), &document), qPrintable(reader.errorString()));
    QCOMPARE(document.toPlainText(), text);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            QVERIFY2(!WholeCharacters::hasLoneHalf(it.fragment().text()), qPrintable(block.text()));
    }
}

VEK_REGISTER_TEST(TestRtfReader)
#include "TestRtfReader.moc"
