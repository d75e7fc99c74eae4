// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it appears on screen, grabbed under the X server and checked against its
// design colours and a committed control render.
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/units.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QImage>
#include <QPointer>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

const QString reference = QStringLiteral(VEK_SOURCE_DIR "/tests/startup/fixtures/w_menu-normal.png");
constexpr QSize grabSize(1080, 1000);
constexpr int downscale = 4;

QColor colourOf(long colour)
{
    return Color::toQColor(colour);
}

bool near(QRgb pixel, const QColor& colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

/** How many pixels of `area` are within `tolerance` of `colour`. */
int countNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 24)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += near(image.pixel(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
}

int pixelsIn(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    return inside.width() * inside.height();
}

} // namespace

class TestMainWindowRender : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;

    /** The client area of w_menu (below its menu bar) with the shipped pictures, as painted. */
    QImage grabMainWindow(int altContrast)
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(1);
        if (!m_fixture->isValid())
            return {};
        for (const char* folder : {"ICONES", "IMATGES", "LOGOS"}) {
            if (!m_fixture->copyShipped(QLatin1String(folder)))
                return {};
        }
        gi_altcontrast = altContrast;
        QPointer<QWidget> menu = WindowRegistry::open(QStringLiteral("w_menu"));
        if (!menu || !QTest::qWaitForWindowExposed(menu))
            return {};
        testsupport::growToItsControls(menu);
        auto* client = menu->findChild<QWidget*>(QStringLiteral("w_menu_client"));
        if (!client)
            return {};
        const QRect area = QRect(client->mapTo(menu, QPoint(0, 0)), grabSize).intersected(menu->rect());
        return menu->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase() { vek_dalu_d::create(); }

    void cleanup()
    {
        WindowRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
    }

    void normalModeShowsItsDesignColours()
    {
        const QImage shot = grabMainWindow(0);
        QVERIFY2(!shot.isNull(), m_fixture ? qPrintable(m_fixture->errorString()) : "no fixture");
        QCOMPARE(shot.size(), grabSize);
        const QColor base = colourOf(Color::rgb(0, 131, 215)); // palette entry 1

        // The button frames: the strip above each button is the frame's fill.
        for (const QRect& strip : {unitRect(520, 2124, 880, 32), unitRect(1940, 2124, 890, 32)})
            QCOMPARE(countNear(shot, strip, base, 8), pixelsIn(shot, strip));

        // The heading: entry-1 text on a white band.
        const QRect title = unitRect(123, 1168, 3392, 208);
        QVERIFY(countNear(shot, title, base) > 200);
        QVERIFY(countNear(shot, title, Qt::white, 4) > pixelsIn(shot, title) / 2);

        // Each band and the logo show their pictures, not a blank area.
        for (const QRect& band : {QRect(0, 0, 1000, 248), QRect(0, uy(1732), 1000, 248), QRect(0, uy(2624), 1000, 200),
                 QRect(0, uy(3520), 1000, shot.height() - uy(3520))}) {
            QVERIFY2(shot.rect().contains(band) && band.height() >= 40,
                qPrintable(QStringLiteral("band at y %1 lies outside the grab").arg(band.y())));
            QVERIFY2(countNear(shot, band, Qt::white, 4) < pixelsIn(shot, band) * 9 / 10,
                qPrintable(QStringLiteral("band at y %1").arg(band.y())));
        }
        const QRect logo = unitRect(3625, 992, 873, 740);
        QVERIFY(countNear(shot, logo, Qt::white, 4) < pixelsIn(shot, logo) * 9 / 10);

        // Against the control render, downscaled so that small font differences do not count.
        const QImage small = shot.copy(QRect(QPoint(0, 0), grabSize).intersected(shot.rect()))
                                 .scaled(shot.width() / downscale, shot.height() / downscale, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
        if (qEnvironmentVariableIsSet("VEK_WRITE_REFERENCE")) {
            QVERIFY(small.save(reference));
            qInfo("wrote %s", qPrintable(reference));
        }
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(), qPrintable(reference));
        const QSize common = expected.size().boundedTo(small.size());
        QVERIFY(common.width() >= expected.width() - 2 && common.height() >= expected.height() - 8);
        qint64 difference = 0;
        int far = 0;
        for (int y = 0; y < common.height(); ++y) {
            for (int x = 0; x < common.width(); ++x) {
                const QRgb a = small.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                const int d
                    = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                difference += d;
                far += d > 120 ? 1 : 0;
            }
        }
        const double mean = double(difference) / (3.0 * common.width() * common.height());
        const double farShare = double(far) / (common.width() * common.height());
        QVERIFY2(mean < 6.0 && farShare < 0.02,
            qPrintable(QStringLiteral("mean difference %1, %2% of pixels far off").arg(mean).arg(farShare * 100)));
    }

    void highContrastHidesThreeBandsOnBlack()
    {
        const QImage shot = grabMainWindow(1);
        QVERIFY2(!shot.isNull(), m_fixture ? qPrintable(m_fixture->errorString()) : "no fixture");

        // The top band and the one behind the buttons are gone: the window's black shows.
        const QRect top(0, 0, 700, 240);
        QCOMPARE(countNear(shot, top, Qt::black, 4), pixelsIn(shot, top));
        const QRect behindButtons(0, uy(1732), 100, 200);
        QCOMPARE(countNear(shot, behindButtons, Qt::black, 4), pixelsIn(shot, behindButtons));
        // White heading text on black; the frames take the high-contrast entry 1, black.
        const QRect title = unitRect(123, 1168, 3392, 208);
        QVERIFY(countNear(shot, title, Qt::white) > 200);
        QVERIFY(countNear(shot, title, Qt::black, 4) > pixelsIn(shot, title) / 2);
        const QRect strip = unitRect(520, 2124, 880, 32);
        QCOMPARE(countNear(shot, strip, Qt::black, 4), pixelsIn(shot, strip));
        // The lowest band stays.
        const QRect lowest(0, uy(3520), 1000, 90);
        QVERIFY(shot.rect().contains(lowest));
        QVERIFY(countNear(shot, lowest, Qt::black, 4) < pixelsIn(shot, lowest) / 2);
    }
};

VEK_REGISTER_TEST(TestMainWindowRender)
#include "TestMainWindowRender.moc"
