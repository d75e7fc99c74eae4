// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charts/RadarChart.h"

#include "TestRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace {

const QString goldenDir = QStringLiteral(VEK_SOURCE_DIR "/tests/platform/charts/fixtures/chart/");

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder whose chart folder `Grafic_1` holds `bytes` as its data file (no movie).
struct ChartFolder {
    QTemporaryDir dir;

    bool put(const QByteArray& bytes)
    {
        if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("Grafic_1")))
            return false;
        QFile file(dir.path() + QStringLiteral("/Grafic_1/DATA.XML"));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    // The path as the windows pass it: `\` and another case.
    QString movie() const { return dir.path() + QStringLiteral("/grafic_1\\Circumplex.swf"); }
};

// One line per group and per section: "group <colour>", "<label> <value> <colour or -> <text>".
QStringList describe(const RadarChartData& chart)
{
    QStringList lines;
    for (const RadarGroup& group : chart.groups) {
        lines << QStringLiteral("group ") + group.color.name().mid(1);
        for (const RadarSection& s : group.sections)
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(s.label, QString::number(s.value),
                             s.color.isValid() ? s.color.name().mid(1) : QStringLiteral("-"), s.hoverCapText);
    }
    return lines;
}

// A chart for the render checks: few wide wedges, values to the rim, beyond it and none.
const QByteArray renderChart = "<graph numCircularDivLines='2' wedgeFillAlpha='55'>\r\n<primary>\r\n"
                               "\t<group label='' color='005ae6' showSectionLabels='1'>\r\n"
                               "\t\t<section label='1' value='99' color='' link='' hoverCapText='ninety-nine'/>\r\n"
                               "\t\t<section label='2' value='100' color='ffffff' link='' hoverCapText='n/a' />\r\n"
                               "\t</group>\r\n"
                               "\t<group label='' color='bdbc46' showSectionLabels='1'>\r\n"
                               "\t\t<section label='3' value='66' color='' link='' hoverCapText='sixty-six' />\r\n"
                               "\t</group>\r\n"
                               "\t<group label='' color='fe860c' showSectionLabels='1'>\r\n"
                               "\t\t<section label='4' value='150' color='' link='' hoverCapText='over' />\r\n"
                               "\t\t<section label='5' value='0' color='' link='' hoverCapText='none' />\r\n"
                               "\t</group>\r\n</primary>\r\n</graph>\r\n";

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

int colouredPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)).hsvSaturation() > 40)
                ++count;
        }
    }
    return count;
}

QImage grab(RadarChart& chart)
{
    chart.resize(456, 456);
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestRadarChart : public QObject {
    Q_OBJECT

private slots:
    void readsGoldenFile_data()
    {
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("commitments: not applicable white, labels with gaps") << "commitments-rows.xml"
                                                                             << QStringList{
                                                                                    "group 005ae6",
                                                                                    "1 66 - Applicable two",
                                                                                    "2 100 ffffff Not applicable three",
                                                                                    "group bdbc46",
                                                                                    "3 100 ffffff Null aplica",
                                                                                    "4 100 ffffff N/A null value",
                                                                                    "group fe860c",
                                                                                    "7 100 ffffff Aplica two",
                                                                                    "8 99 - D'acord & <bé>",
                                                                                };
        QTest::newRow("questions: entities and Windows-1252 decoded")
            << "questions-texts.xml"
            << QStringList{
                   "group 005ae6",
                   "1 99 - L'empresa & <socis> diu \"sí\"",
                   "group bdbc48",
                   "2 33 - Àrea: é à ç ñ · ü € œ",
                   "group fe860c",
                   "3 66 - Fora: ? ? ? fi",
                   "4 0 - tab\there, line\r\nbreak, bell? end",
               };
        QTest::newRow("questions: no rows")
            << "questions-empty.xml" << QStringList{"group 005ae6", "group bdbc48", "group fe860c"};
    }

    void readsGoldenFile()
    {
        QFETCH(QString, golden);
        QFETCH(QStringList, expected);
        ChartFolder folder;
        QVERIFY(folder.put(readFile(goldenDir + golden)));

        RadarChart chart;
        chart.navigate(folder.movie());
        QCOMPARE(chart.dataFilePath(), folder.dir.path() + QStringLiteral("/Grafic_1/DATA.XML"));
        QVERIFY2(chart.errorString().isEmpty(), qPrintable(chart.errorString()));
        QVERIFY(chart.chart().valid);
        QCOMPARE(describe(chart.chart()), expected);
    }

    void readsGraphSettings()
    {
        ChartFolder folder;
        QVERIFY(folder.put(readFile(goldenDir + QStringLiteral("commitments-rows.xml"))));
        RadarChart chart;
        chart.navigate(folder.movie());
        const RadarChartData& c = chart.chart();
        QCOMPARE(c.centerCircleBg, QColor(0xf1, 0xf1, 0xf1));
        QCOMPARE(c.labelNameFontSize, 14.0);
        QCOMPARE(c.numCircularDivLines, 2);
        QCOMPARE(c.circularDivLinesColor, QColor(0x99, 0x99, 0x99));
        QCOMPARE(c.hoverCapBorder, QColor(0xff, 0, 0));
        QCOMPARE(c.canvasShadowXOffset, 4.0);

        // The hover caption: label, text and value with the file's prefix and suffix.
        QCOMPARE(chart.hoverText(5), QStringLiteral("8, D'acord & <bé>,  99%"));
        QCOMPARE(chart.hoverText(6), QString());
    }

    void brokenFileShowsEmptyChart_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray golden = readFile(goldenDir + QStringLiteral("questions-texts.xml"));
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("truncated file") << golden.left(golden.size() * 2 / 3);
        QTest::newRow("unescaped apostrophe") << QByteArray(golden).replace("L&apos;empresa", "L'empresa");
        QTest::newRow("other root element") << QByteArray("<html><primary><group/></primary></html>\r\n");
        QTest::newRow("two documents") << golden + golden;
        QTest::newRow("binary") << QByteArray("\x00\x01\xff<graph\x00", 9);
    }

    void brokenFileShowsEmptyChart()
    {
        QFETCH(QByteArray, bytes);
        ChartFolder folder;
        QVERIFY(folder.put(readFile(goldenDir + QStringLiteral("commitments-rows.xml"))));
        RadarChart chart;
        chart.navigate(folder.movie());
        QVERIFY(chart.chart().valid);

        // The chart shown before must not survive a bad file.
        if (QTest::currentDataTag() == QByteArray("missing file"))
            QVERIFY(QFile::remove(chart.dataFilePath()));
        else
            QVERIFY(folder.put(bytes));
        chart.navigate(folder.movie());
        QVERIFY(!chart.chart().valid);
        QVERIFY(chart.chart().groups.isEmpty());
        QVERIFY(!chart.errorString().isEmpty());
        QCOMPARE(chart.sectionAt(QPointF(228, 228)), -1);
        QCOMPARE(colouredPixels(grab(chart)), 0);
    }

    void drawsWedgesInTheirColours()
    {
        ChartFolder folder;
        QVERIFY(folder.put(renderChart));
        RadarChart chart;
        chart.navigate(folder.movie());
        QCOMPARE(chart.chart().sectionCount(), 5);
        const QImage image = grab(chart);
        const auto pixel
            = [&](int index, double fraction) { return image.pixel(chart.sectionPoint(index, fraction).toPoint()); };

        // Value 99, group colour 005ae6 (hue 216) filled half transparent: same hue, paler.
        const QColor blue(pixel(0, 0.5));
        QVERIFY2(qAbs(blue.hsvHue() - QColor(0x00, 0x5a, 0xe6).hsvHue()) <= 8, qPrintable(blue.name()));
        QVERIFY(blue.hsvSaturation() > 80);
        QVERIFY(isWhite(pixel(1, 0.5))); // not applicable: white
        // Value 66 reaches two thirds of the radius, no further.
        const QColor olive(pixel(2, 0.5));
        QVERIFY2(qAbs(olive.hsvHue() - QColor(0xbd, 0xbc, 0x46).hsvHue()) <= 8, qPrintable(olive.name()));
        QVERIFY(isWhite(pixel(2, 0.85)));
        // Value 150 stops at the rim; value 0 has no wedge.
        QVERIFY(QColor(pixel(3, 0.9)).hsvSaturation() > 80);
        QVERIFY(isWhite(pixel(3, 1.28)));
        QVERIFY(isWhite(pixel(4, 0.5)));

        // Hit test and hover caption of a wedge.
        QCOMPARE(chart.sectionAt(chart.sectionPoint(2, 0.5)), 2);
        QCOMPARE(chart.sectionAt(chart.sectionPoint(2, 1.1)), -1);
        QCOMPARE(chart.hoverText(0), QStringLiteral("1, ninety-nine, 99"));
    }

    void chartWithoutSectionsHasNoColour()
    {
        ChartFolder folder;
        QVERIFY(folder.put(readFile(goldenDir + QStringLiteral("questions-empty.xml"))));
        RadarChart chart;
        chart.navigate(folder.movie());
        QVERIFY(chart.chart().valid);
        const QImage image = grab(chart);
        QCOMPARE(colouredPixels(image), 0);
        // The canvas is drawn all the same, in greys: rim, shadow and circular division lines.
        int grey = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                grey += isWhite(image.pixel(x, y)) ? 0 : 1;
        }
        QVERIFY2(grey > 1000, qPrintable(QString::number(grey)));
    }

    void showsHoverCaption()
    {
        ChartFolder folder;
        QVERIFY(folder.put(renderChart));
        RadarChart chart;
        chart.navigate(folder.movie());
        chart.resize(456, 456);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));

        const QPoint inside = chart.sectionPoint(2, 0.5).toPoint();
        QHelpEvent over(QEvent::ToolTip, inside, chart.mapToGlobal(inside));
        QApplication::sendEvent(&chart, &over);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("3, sixty-six, 66"));

        QHelpEvent outside(QEvent::ToolTip, QPoint(2, 2), chart.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&chart, &outside);
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

VEK_REGISTER_TEST(TestRadarChart)
#include "TestRadarChart.moc"
