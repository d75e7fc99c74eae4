// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charts/RadarChart.h"
#include "platform/controls/units.h"
#include "platform/data/DataWindowControl.h"
#include "startup/vek_dalu_d.h"

#include "QuestionListFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QImage>
#include <QSet>
#include <QTest>

#include <limits>

namespace {

// Share of the pixels of `area` in `image` that have exactly the colour `rgb`.
double shareOf(const QImage& image, const QRect& area, QRgb rgb)
{
    // An area the grab does not hold whole has no share: every comparison with it fails.
    if (!image.rect().contains(area))
        return std::numeric_limits<double>::quiet_NaN();
    const QRect& clipped = area;
    qint64 same = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            same += (image.pixel(x, y) & 0xffffff) == (rgb & 0xffffff) ? 1 : 0;
    }
    return static_cast<double>(same) / (static_cast<double>(clipped.width()) * clipped.height());
}

bool bluish(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 60 && qBlue(pixel) > 150;
}

bool nearWhite(QRgb pixel)
{
    return qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230;
}

} // namespace

/** The question list as it shows on screen, checked against renders of its own parts. */
class TestQuestionListRender : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vek_dalu_d::create(); }

    void showsTheListAndTheChart()
    {
        QuestionListFixture f;
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(f.list));
        // The window covers every control, whatever the screen's size.
        QWidget* window = f.list;
        testsupport::growToItsControls(window);
        const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!shot.isNull());

        // Not blank: the page between the list and the button row shows palette entry 31.
        QCOMPARE(shot.pixel(ux(2400), uy(2380)) & 0xffffff, qRgb(178, 218, 243) & 0xffffff);
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3) {
            for (int x = 0; x < shot.width(); x += 3)
                colours.insert(shot.pixel(x, y));
        }
        QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));

        // The grid's header band is palette entry 1 behind its white texts.
        auto* grid = f.control<DataWindowControl>("dw_1");
        for (const char* header : {"vector_t", "pregunta_t", "valor_t"}) {
            const QRect band = grid->objectRect(0, QLatin1String(header)).translated(grid->mapTo(window, QPoint()));
            QVERIFY2(shareOf(shot, band, qRgb(0, 131, 215)) > 0.6, header);
        }
        // A row: palette entry 6 behind the cells.
        const QRect cell = grid->objectRect(1, QStringLiteral("pregunta")).translated(grid->mapTo(window, QPoint()));
        QVERIFY(shareOf(shot, cell, qRgb(128, 193, 235)) > 0.5);

        // The radar chart shows on screen as it renders by itself.
        auto* chart = f.control<RadarChart>("ole_1");
        QVERIFY(chart->chart().valid);
        const QImage control = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = chart->mapTo(window, QPoint());
        qint64 same = 0;
        for (int y = 0; y < control.height(); ++y) {
            for (int x = 0; x < control.width(); ++x)
                same += shot.pixel(at.x() + x, at.y() + y) == control.pixel(x, y) ? 1 : 0;
        }
        QVERIFY(same > qint64(control.width()) * control.height() * 95 / 100);

        // Question 2 (answered 2) has a wedge in the colour of vector 1; question 4 (answered 0) none.
        const QPoint answered = chart->sectionPoint(0, 0.5).toPoint() + at;
        const QPoint unanswered = chart->sectionPoint(1, 0.5).toPoint() + at;
        QVERIFY2(bluish(shot.pixel(answered)), qPrintable(QString::number(shot.pixel(answered), 16)));
        QVERIFY2(nearWhite(shot.pixel(unanswered)), qPrintable(QString::number(shot.pixel(unanswered), 16)));
    }
};

VEK_REGISTER_TEST(TestQuestionListRender)
#include "TestQuestionListRender.moc"
