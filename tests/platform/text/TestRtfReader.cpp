// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/RtfReader.h"

#include "FailingDevice.h"
#include "RtfCompare.h"
#include "TestRegistry.h"

#include "platform/text/Cp1252.h"
#include "platform/text/ListNumbering.h"
#include "platform/text/RtfWriter.h"
#include "platform/text/WholeCharacters.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <cmath>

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

// A fixture's content when `input` names one ("file:table.rtf"), else `input` in rtf().
QByteArray input(const QByteArray& input)
{
    if (!input.startsWith("file:"))
        return rtf(input);
    QFile file(RtfCompare::fixture(QString::fromLatin1(input.mid(5))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using LeftOut = RtfReader::LeftOut;
using LeftOutKinds = RtfReader::LeftOutKinds;

} // namespace

class TestRtfReader : public QObject {
    Q_OBJECT

private slots:
    void readsFormatting_data();
    void readsFormatting();
    void readsTable_data();
    void readsTable();
    void readsLists_data();
    void readsLists();
    void longListNumbersOn();
    void readsPictures();
    void readsOfficeDocuments_data();
    void readsOfficeDocuments();
    void leavesOutWhatItCannotShow_data();
    void leavesOutWhatItCannotShow();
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
    QTest::newRow("a colour table changed after the text began")
        << rtf("{\\cf1 r}x{\\colortbl;\\red0\\green0\\blue255;}{\\cf1 b}")
        << QStringList{"p() [12pt Arial fg#ff0000]r[12pt Arial]x[12pt Arial fg#0000ff]b"};
    QTest::newRow("a font table changed after the text began")
        << rtf("{\\f1 v}x{\\fonttbl{\\f1 Courier New;}}{\\f1 c}")
        << QStringList{"p() [12pt Verdana]v[12pt Arial]x[12pt Courier New]c"};
    QTest::newRow("the default font changed after the text began")
        << rtf("a{\\f1 v}\\deff1 b") << QStringList{"p() [12pt Arial]a[12pt Verdana]vb"};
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
    QTest::newRow("right-to-left text takes the associated bold, italic, font and size")
        << rtf("a{\\rtlch\\ab\\ai\\af1\\afs28 \\u1488?}{\\rtlch\\b b}")
        << QStringList{"p() [12pt Arial]a[b i 14pt Verdana rtl]\u05d0[b 12pt Arial rtl]b"};
    QTest::newRow("East Asian text in the dbch state takes them, its Latin letters not")
        << rtf("{\\dbch\\ab\\af1 \\u20013?A}") << QStringList{"p() [b 12pt Verdana east-asian]\u4e2d[12pt Arial]A"};
    QTest::newRow("ltrch, loch and plain end them; after loch and hich they name no font")
        << rtf("\\rtlch\\ab\\ai\\ltrch a{\\loch\\af1\\hich\\af1 b}{\\rtlch\\ai\\plain c}")
        << QStringList{"p() [12pt Arial]abc"};
    QTest::newRow("a section or page break ends a paragraph that began, and adds none")
        << rtf("a\\par\\sect b\\page c\\par{\\page}d")
        << QStringList{"p() [12pt Arial]a", "p() [12pt Arial]b", "p() [12pt Arial]c", "p() [12pt Arial]d"};
    QTest::newRow("a footnote with its own mark, and one without")
        << rtf("a{\\super *}{\\footnote {\\super *} x\\par}\\par{\\footnote y}b")
        << QStringList{"p() [12pt Arial]a[super 12pt Arial note=1]*", "p() [super 12pt Arial note=2]2[12pt Arial]b",
               "notes", "p(note=1) [super 12pt Arial]*[12pt Arial] x", "p(note=2) [12pt Arial]y", "end notes", "p() "};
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

void TestRtfReader::readsTable_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<double>>("widths"); // of the first table's columns, in twips

    QTest::newRow("rows of cells with their edges")
        << QByteArray("file:table.rtf")
        << QStringList{"p() [10pt Verdana]Abans de la taula", "table 2x3", "cell 0,0", "p() [b 10pt Verdana]Vector",
               "cell 0,1", "p() [10pt Verdana]Nota", "cell 0,2", "p() [10pt Verdana]Comentari", "cell 1,0",
               "p() [10pt Verdana]Econ\u00f2mic", "cell 1,1", "p(center) [10pt Verdana]3", "cell 1,2",
               "p() [10pt Verdana]Primera l\u00ednia", "p() [10pt Verdana]segona l\u00ednia", "end table",
               "p() [10pt Verdana]Despr\u00e9s de la taula", "p() "}
        << QList<double>{2000, 3000, 4000};
    // A row with fewer, wider cells than its neighbours spans their columns, whichever comes first.
    QTest::newRow("rows of 3 then 2 cells")
        << QByteArray("file:rows-3-then-2.rtf")
        << QStringList{"p() [10pt Verdana]Tres i dues", "table 2x3", "cell 0,0", "p() [10pt Verdana]A1", "cell 0,1",
               "p() [10pt Verdana]B1", "cell 0,2", "p() [10pt Verdana]C1", "cell 1,0", "p() [10pt Verdana]A2",
               "cell 1,1 span=1x2", "p() [10pt Verdana]B2 i C2", "end table", "p() [10pt Verdana]Fi", "p() "}
        << QList<double>{3000, 3000, 3000};
    QTest::newRow("rows of 2 then 3 cells")
        << QByteArray("file:rows-2-then-3.rtf")
        << QStringList{"p() [10pt Verdana]Dues i tres", "table 2x4", "cell 0,0 span=1x2", "p() [10pt Verdana]A1",
               "cell 0,2 span=1x2", "p() [10pt Verdana]B1", "cell 1,0", "p() [10pt Verdana]A2", "cell 1,1 span=1x2",
               "p() [10pt Verdana]B2", "cell 1,3", "p() [10pt Verdana]C2", "end table", "p() [10pt Verdana]Fi", "p() "}
        << QList<double>{3000, 1500, 1500, 3000};
    QTest::newRow("merged across and down, as a word processor writes them")
        << QByteArray("file:office/merged.rtf")
        << QStringList{"p() ", "table 3x3", "cell 0,0 span=1x2", "p() [12pt Liberation Serif]Dues columnes", "cell 0,2",
               "p() [12pt Liberation Serif]C1", "cell 1,0 span=2x1", "p() [12pt Liberation Serif]Dues files",
               "cell 1,1", "p() [12pt Liberation Serif]B2", "cell 1,2", "p() [12pt Liberation Serif]C2", "cell 2,1",
               "p() [12pt Liberation Serif]B3", "cell 2,2", "p() [12pt Liberation Serif]C3", "end table",
               "p() [12pt Liberation Serif]Fi.", "p() "}
        << QList<double>{3213, 3212, 3213};
    QTest::newRow("merged across with clmgf and clmrg, the merged cell's text kept")
        << QByteArray("\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\cellx3000\\intbl a\\cell b\\cell c\\cell\\row"
                      "\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl d\\cell e\\cell f\\cell\\row")
        << QStringList{"p() ", "table 2x3", "cell 0,0 span=1x2", "p() [12pt Arial]a", "p() [12pt Arial]b", "cell 0,2",
               "p() [12pt Arial]c", "cell 1,0", "p() [12pt Arial]d", "cell 1,1", "p() [12pt Arial]e", "cell 1,2",
               "p() [12pt Arial]f", "end table", "p() "}
        << QList<double>{1000, 1000, 1000};
    QTest::newRow("a merge down ends at a cell that is not merged")
        << QByteArray("\\trowd\\clvmgf\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row"
                      "\\trowd\\clvmrg\\cellx1000\\cellx2000\\intbl\\cell c\\cell\\row"
                      "\\trowd\\cellx1000\\cellx2000\\intbl d\\cell e\\cell\\row")
        << QStringList{"p() ", "table 3x2", "cell 0,0 span=2x1", "p() [12pt Arial]a", "cell 0,1", "p() [12pt Arial]b",
               "cell 1,1", "p() [12pt Arial]c", "cell 2,0", "p() [12pt Arial]d", "cell 2,1", "p() [12pt Arial]e",
               "end table", "p() "}
        << QList<double>{1000, 1000};
    QTest::newRow("a shorter row leaves the grid's last cell to a filler")
        << QByteArray("\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row"
                      "\\trowd\\cellx1000\\intbl c\\cell\\row")
        << QStringList{"p() ", "table 2x2", "cell 0,0", "p() [12pt Arial]a", "cell 0,1", "p() [12pt Arial]b",
               "cell 1,0", "p() [12pt Arial]c", "cell 1,1 filler", "p() ", "end table", "p() "}
        << QList<double>{1000, 1000};
    QTest::newRow("edges a few twips apart are one")
        << QByteArray("\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row"
                      "\\trowd\\cellx1010\\cellx1995\\intbl c\\cell d\\cell\\row")
        << QStringList{"p() ", "table 2x2", "cell 0,0", "p() [12pt Arial]a", "cell 0,1", "p() [12pt Arial]b",
               "cell 1,0", "p() [12pt Arial]c", "cell 1,1", "p() [12pt Arial]d", "end table", "p() "}
        << QList<double>{1000, 995};
    QTest::newRow("cells without edges, one a column")
        << QByteArray("\\intbl a\\cell b\\cell\\row\\trowd\\cellx1000\\intbl c\\cell\\row")
        << QStringList{"p() ", "table 2x2", "cell 0,0", "p() [12pt Arial]a", "cell 0,1", "p() [12pt Arial]b",
               "cell 1,0", "p() [12pt Arial]c", "cell 1,1", "p() ", "end table", "p() "}
        << QList<double>{};
    QTest::newRow("a nested table is read as paragraphs of its cell")
        << QByteArray("file:office/nested.rtf")
        << QStringList{"p() ", "table 1x2", "cell 0,0", "p() [12pt Liberation Serif]Fora", "cell 0,1",
               "p() [12pt Liberation Serif]Abans", "p() [12pt Liberation Serif]Dins 1",
               "p() [12pt Liberation Serif]Dins 2", "end table", "p() [12pt Liberation Serif]Fi.", "p() "}
        << QList<double>{4819, 4819};
}

void TestRtfReader::readsTable()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    QFETCH(QList<double>, widths);
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.readData(::input(input), &document), qPrintable(reader.errorString()));
    QCOMPARE(RtfCompare::describe(document), expected);

    // Column widths come from the cells' edges, in twips.
    if (widths.isEmpty())
        return;
    QTextTable* table = document.rootFrame()->childFrames().isEmpty()
        ? nullptr
        : qobject_cast<QTextTable*>(document.rootFrame()->childFrames().first());
    QVERIFY(table != nullptr);
    QList<double> read;
    for (const QTextLength& width : table->format().columnWidthConstraints())
        read << std::round(width.rawValue() * 15);
    QCOMPARE(read, widths);
}

void TestRtfReader::readsLists_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("bullets, numbers and old-style lists")
        << QByteArray("file:lists.rtf")
        << QStringList{"p() [10pt Arial]Punts:", "p(left=48 first=-24 list=bullet/1) [10pt Arial]primer",
               "p(left=48 first=-24 list=bullet/1) [10pt Arial]segon",
               "p(left=96 first=-24 list=circle/2) [10pt Arial]dins",
               "p() [10pt Arial]Passos:", "p(left=48 first=-24 list=decimal/1 marker=1.) [10pt Arial]obrir",
               "p(left=48 first=-24 list=decimal/1 marker=2.) [10pt Arial]tancar",
               "p() [10pt Arial]Antic:", "p(left=48 first=-48 list=bullet/1) [10pt Arial]punt antic",
               "p(left=48 first=-48 list=bullet/1) [10pt Arial]un altre", "p() [10pt Arial]final", "p() "};
    // From 7, "a)", no number, sub-lists that start again under each item, and an empty last item
    // with the empty paragraph after it, which is no item.
    QTest::newRow("the list table of a word processor")
        << QByteArray("file:office/lists.rtf")
        << QStringList{"p(tab=0 list=own/1 marker=7.) [12pt Liberation Serif]set",
               "p(tab=0 list=own/1 marker=8.) [12pt Liberation Serif]vuit",
               "p(tab=0 list=lower-alpha/1 marker=a)) [12pt Liberation Serif]primera",
               "p(tab=0 list=lower-alpha/1 marker=b)) [12pt Liberation Serif]segona",
               "p(tab=0 list=own/1 marker=) [12pt Liberation Serif]sense n\u00famero",
               "p(tab=0 list=decimal/1 marker=1.) [12pt Liberation Serif]u",
               "p(tab=0 list=lower-alpha/2 marker=a.) [12pt Liberation Serif]u.a",
               "p(tab=0 list=lower-alpha/2 marker=b.) [12pt Liberation Serif]u.b",
               "p(tab=0 list=decimal/1 marker=2.) [12pt Liberation Serif]dos",
               "p(tab=0 list=lower-alpha/2 marker=a.) [12pt Liberation Serif]dos.a",
               "p(tab=0 list=bullet/1) [12pt Liberation Serif]punt", "p(tab=0 list=bullet/1) ", "p(tab=0) "};
    const QByteArray table = "{\\*\\listtable{\\list{\\listlevel\\levelnfc2\\levelstartat4{\\leveltext\\'03(\\'00);}}"
                             "{\\listlevel\\levelnfc0{\\leveltext\\'04\\'00.\\'01.;}}\\listid5}}"
                             "{\\*\\listoverridetable{\\listoverride\\listid5\\ls1}}";
    QTest::newRow("roman from 4 in brackets, and the parent's number in the sub-level's")
        << table
            + "\\pard\\ls1\\ilvl0 a\\par\\pard\\ls1\\ilvl1 b\\par c\\par\\pard\\ls1\\ilvl0 d\\par\\pard\\ls1\\ilvl1 e"
        << QStringList{"p(list=own/1 marker=(iv)) [12pt Arial]a", "p(list=own/2 marker=iv.1.) [12pt Arial]b",
               "p(list=own/2 marker=iv.2.) [12pt Arial]c", "p(list=own/1 marker=(v)) [12pt Arial]d",
               "p(list=own/2 marker=v.1.) [12pt Arial]e"};
    QTest::newRow("the last empty paragraph is an item when it has its list text")
        << table + "\\pard\\ls1\\ilvl0 a\\par{\\listtext (v)\\tab}"
        << QStringList{"p(list=own/1 marker=(iv)) [12pt Arial]a", "p(list=own/1 marker=(v)) "};
}

void TestRtfReader::readsLists()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.readData(::input(input), &document), qPrintable(reader.errorString()));
    QCOMPARE(RtfCompare::describe(document), expected);

    // Items of one list share one QTextList, so numbering runs on.
    for (QTextBlock block = document.begin(); block.next().isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (block.textList() != nullptr && next.textList() != nullptr && block.blockFormat().leftMargin() > 0
            && block.text() == QLatin1String("obrir"))
            QCOMPARE(next.textList(), block.textList());
    }
}

// A long list is read in parts (Qt takes list items in a time that grows with the list); the
// numbers run on across them, and so they do after a save.
void TestRtfReader::longListNumbersOn()
{
    const QByteArray table = "{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat7{\\leveltext\\'02\\'00.;}}"
                             "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}";
    const QByteArray input = rtf(table + "\\pard\\ls1 " + repeated("item\\par ", 1200) + "last");
    QTextDocument document;
    RtfReader reader;
    QVERIFY(reader.readData(input, &document));
    QTextDocument again;
    QVERIFY(reader.readData(RtfWriter::toRtf(document), &again));
    for (const QTextDocument* read : {&document, &again}) {
        ListNumbering numbering;
        QCOMPARE(read->blockCount(), 1201);
        QCOMPARE(numbering.itemText(read->findBlockByNumber(0)), QStringLiteral("7."));
        QCOMPARE(numbering.itemText(read->findBlockByNumber(499)), QStringLiteral("506."));
        QCOMPARE(numbering.itemText(read->findBlockByNumber(500)), QStringLiteral("507."));
        QCOMPARE(numbering.itemText(read->findBlockByNumber(1200)), QStringLiteral("1207."));
    }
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

void TestRtfReader::readsOfficeDocuments_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<LeftOutKinds>("leftOut");

    QTest::newRow("footnotes") << "office/footnotes.rtf"
                               << QStringList{"p() [12pt Liberation Serif]La cooperativa[super 12pt Liberation Serif "
                                              "note=1]1[12pt Liberation Serif] reparteix el romanent[super 12pt "
                                              "Liberation Serif note=2]2[12pt Liberation Serif].",
                                      "p() [12pt Liberation Serif]Segon par\u00e0graf.", "p() ", "notes",
                                      "p(left=22.67 first=-22.67 note=1) [super 12pt Liberation Serif]1[10pt "
                                      "Liberation Serif]\tFundada el 1984.",
                                      "p(left=22.67 first=-22.67 note=2) [super 12pt Liberation Serif]2[10pt "
                                      "Liberation Serif]\tSegons els estatuts.",
                                      "p(left=22.67 first=-22.67 note=2) [10pt Liberation Serif]Article 12.",
                                      "end notes", "p() "}
                               << LeftOutKinds();
    QTest::newRow("a text box") << "office/textbox.rtf"
                                << QStringList{"p() [12pt Liberation Serif]Abans del quadre.", "box",
                                       "p() [12pt Liberation Serif]Dins del quadre.",
                                       "p() [12pt Liberation Serif]Segona l\u00ednia del quadre.", "end box",
                                       "p() [12pt Liberation Serif]El quadre \u00e9s aqu\u00ed.",
                                       "p() [12pt Liberation Serif]Despr\u00e9s del quadre.", "p() "}
                                << LeftOutKinds();
    QTest::newRow("bold Chinese, italic Hebrew and Arabic")
        << "office/scripts.rtf"
        << QStringList{"p() [b 12pt Liberation Serif]Negreta[12pt Liberation Serif] i [b 12pt DejaVu Sans "
                       "east-asian]\u4e2d\u6587\u7c97\u4f53[12pt Liberation Serif].",
               "p() [i 12pt DejaVu Sans rtl]\u05e2\u05d1\u05e8\u05d9\u05ea \u05e0\u05d8\u05d5\u05d9\u05d4[12pt "
               "Liberation Serif] i [i 12pt DejaVu Sans rtl]\u0627\u0644\u0639\u0631\u0628\u064a\u0629[12pt "
               "Liberation Serif].",
               "p() "}
        << LeftOutKinds();
    QTest::newRow("a field without a result, and a page number with one")
        << "office/fields.rtf"
        << QStringList{"p() [12pt Liberation Serif]Nom: .", "p() [12pt Liberation Serif]P\u00e0gina 1.", "p() "}
        << LeftOutKinds(LeftOut::FieldWithoutResult);
    QTest::newRow("hidden text and a tracked deletion")
        << "office/revisions.rtf"
        << QStringList{"p() [12pt Liberation Serif]Text que queda.", "p() [12pt Liberation Serif]Text visible.", "p() "}
        << (LeftOut::HiddenText | LeftOut::DeletedText);
    QTest::newRow("a header and a footer")
        << "office/header.rtf" << QStringList{"p() [12pt Liberation Serif]Cos del document.", "p() "}
        << LeftOutKinds(LeftOut::HeaderFooter);
    // The metafile and the floating picture are left out; the metafile beside the PNG is not.
    QTest::newRow("pictures") << "office/pictures.rtf"
                              << QStringList{"p() [12pt Liberation Serif]Metafitxer:  fi.",
                                     "p() [12pt Liberation Serif]PNG: <picture 56.67x37.8 natural=3x2>[12pt Liberation "
                                     "Serif] fi.",
                                     "p() [12pt Liberation Serif]Imatge flotant.", "p() "}
                              << LeftOutKinds(LeftOut::Picture);
    QTest::newRow("lists") << "office/lists.rtf" << QStringList() << LeftOutKinds();
    QTest::newRow("merged cells") << "office/merged.rtf" << QStringList() << LeftOutKinds();
    QTest::newRow("a nested table") << "office/nested.rtf" << QStringList() << LeftOutKinds(LeftOut::NestedTable);
}

// Documents that a word processor wrote: text and structure (empty: a table above checks them), and
// what is left out.
void TestRtfReader::readsOfficeDocuments()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, expected);
    QFETCH(LeftOutKinds, leftOut);
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.read(RtfCompare::fixture(fixture), &document), qPrintable(reader.errorString()));
    if (!expected.isEmpty())
        QCOMPARE(RtfCompare::describe(document), expected);
    QCOMPARE(reader.leftOut(), leftOut);
}

void TestRtfReader::leavesOutWhatItCannotShow_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<LeftOutKinds>("leftOut");

    const QByteArray png = pngHex();
    QTest::newRow("plain text") << QByteArray("a{\\b b}") << "ab" << LeftOutKinds();
    QTest::newRow("a footer") << QByteArray("a{\\footerr f}") << "a" << LeftOutKinds(LeftOut::HeaderFooter);
    QTest::newRow("an embedded object shows its picture")
        << "a{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result{\\pict\\pngblip " + png + "}}}"
        << "a" + QString(QChar::ObjectReplacementCharacter) << LeftOutKinds(LeftOut::EmbeddedObject);
    QTest::newRow("a comment, the text it is on kept")
        << QByteArray("{\\*\\atrfstart 1}a{\\*\\atrfend 1}{\\*\\atnid x}{\\*\\atnauthor x}\\chatn{\\*\\annotation c}b")
        << "ab" << LeftOutKinds(LeftOut::Comment);
    QTest::newRow("an EMF picture") << QByteArray("a{\\pict\\emfblip 0100000058000000}b") << "ab"
                                    << LeftOutKinds(LeftOut::Picture);
    QTest::newRow("a metafile beside the PNG it stands for")
        << "a{\\*\\shppict{\\pict\\pngblip " + png + "}}{\\nonshppict{\\pict\\wmetafile8 0100}}"
        << "a" + QString(QChar::ObjectReplacementCharacter) << LeftOutKinds();
    QTest::newRow("a floating picture") << "a{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\pngblip " + png
            + "}}}}{\\shprslt x}}b"
                                        << "ab" << LeftOutKinds(LeftOut::Picture);
    QTest::newRow("a drawing") << QByteArray("a{\\*\\do\\dobxcolumn\\dprect}b") << "ab"
                               << LeftOutKinds(LeftOut::Picture);
    QTest::newRow("a MACROBUTTON with an empty result")
        << QByteArray("a{\\field{\\*\\fldinst MACROBUTTON NoMacro [x]}{\\fldrslt }}b") << "ab"
        << LeftOutKinds(LeftOut::FieldWithoutResult);
    QTest::newRow("a page number never updated")
        << QByteArray("a{\\field{\\*\\fldinst PAGE}}b") << "ab" << LeftOutKinds(LeftOut::FieldWithoutResult);
    QTest::newRow("a field with its result")
        << QByteArray("{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}") << "3" << LeftOutKinds();
    QTest::newRow("hidden text, until v0")
        << QByteArray("a\\v hidden\\v0 b{\\v c}d") << "abd" << LeftOutKinds(LeftOut::HiddenText);
    QTest::newRow("a tracked deletion, a tracked insertion kept")
        << QByteArray("a{\\deleted gone}{\\revised new}b") << "anewb" << LeftOutKinds(LeftOut::DeletedText);
    QTest::newRow("a nested table") << QByteArray("\\intbl a\\nestcell b\\cell\\row") << "\na\nb\n"
                                    << LeftOutKinds(LeftOut::NestedTable);
    QTest::newRow("a table in a footnote")
        << QByteArray("a{\\footnote \\trowd\\cellx100\\intbl n\\cell\\row}") << "a\nn\n"
        << LeftOutKinds(LeftOut::NestedTable);
    QTest::newRow("a footnote in a footnote") << QByteArray("a{\\footnote n{\\footnote m}}") << "a\nn\n"
                                              << LeftOutKinds(LeftOut::NestedStory);
    QTest::newRow("a text box with a footnote in it") << QByteArray("{\\shp{\\*\\shpinst{\\shptxt t{\\footnote m}}}}a")
                                                      << "\nt\na" << LeftOutKinds(LeftOut::NestedStory);
}

// What the document cannot show is left out and counted, so that a save can ask first; a text
// box and a footnote are shown, and a picture's stand-in for other readers is no loss.
void TestRtfReader::leavesOutWhatItCannotShow()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, text);
    QFETCH(LeftOutKinds, leftOut);
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.readData(rtf(input), &document), qPrintable(reader.errorString()));
    QCOMPARE(document.toPlainText(), text);
    QCOMPARE(reader.leftOut(), leftOut);
    QVERIFY(reader.readData(rtf("a"), &document));
    QCOMPARE(reader.leftOut(), LeftOutKinds());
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
