// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons' states as they are painted, in both palettes: keyboard focus shows a mark
// of at least 3:1 against what it covers, and the frame's disabled section button has a face that
// plainly differs from an enabled one, a caption at 4.5:1, and is announced as disabled.
#include "common/globals.h"
#include "platform/controls/PictureButton.h"
#include "platform/windows/WindowRegistry.h"

#include "PaintedImage.h"
#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

constexpr double markContrast = 3.0;
constexpr double textContrast = 4.5;

QImage grabOf(QWidget* window, const QWidget* control)
{
    QApplication::processEvents();
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return shot.copy(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

} // namespace

class TestPictureButtonRender : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QPointer<QWidget> m_window;

    /** Opens the item list (the frame disables its section button, pb_2) in a palette. */
    bool openItems(int altContrast)
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(1);
        QString error;
        if (!m_fixture->isValid() || !m_fixture->copyShipped(QStringLiteral("ICONES"), &error)
            || !m_fixture->copyShipped(QStringLiteral("IMATGES"), &error)
            || !m_fixture->copyShipped(QStringLiteral("LOGOS"), &error)) {
            qWarning("%s %s", qPrintable(m_fixture->errorString()), qPrintable(error));
            return false;
        }
        gi_altcontrast = altContrast;
        gi_row_items = 1;
        QWidget* menu = WindowRegistry::open(QStringLiteral("w_menu"));
        testsupport::beginWindowTest();
        m_window = WindowRegistry::open(QStringLiteral("w_items"), menu);
        if (!m_window || !QTest::qWaitForWindowExposed(m_window))
            return false;
        m_window->activateWindow();
        return QTest::qWaitForWindowActive(m_window);
    }

    PictureButton* button(const char* name) const
    {
        return m_window ? m_window->findChild<PictureButton*>(QLatin1String(name)) : nullptr;
    }

private slots:
    void cleanup()
    {
        testsupport::endWindowTest();
        m_fixture.reset();
        gi_altcontrast = 0;
    }

    void focusShowsAMarkOfThreeToOne_data()
    {
        QTest::addColumn<int>("altContrast");
        QTest::addColumn<QString>("name");
        for (int contrast : {0, 1}) {
            const char* palette = contrast ? "high contrast" : "normal palette";
            for (const char* name : {"pb_help", "pb_sortir", "pb_tornar", "pb_3"})
                QTest::addRow("%s, %s", palette, name) << contrast << QString::fromLatin1(name);
        }
    }

    void focusShowsAMarkOfThreeToOne()
    {
        QFETCH(int, altContrast);
        QFETCH(QString, name);
        QVERIFY(openItems(altContrast));
        PictureButton* focused = button(qPrintable(name));
        PictureButton* elsewhere = button(name == QLatin1String("pb_3") ? "pb_4" : "pb_3");
        QVERIFY(focused && elsewhere);
        elsewhere->setFocus(Qt::TabFocusReason);
        const QImage before = grabOf(m_window, focused);
        focused->setFocus(Qt::TabFocusReason);
        QVERIFY(focused->hasFocus());
        const QImage after = grabOf(m_window, focused);
        QCOMPARE(after.size(), before.size());

        // The mark: the pixels focus changed by 3:1 or more, enough of them to go round the button.
        int marked = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (painted::contrast(QColor(after.pixel(x, y)), QColor(before.pixel(x, y))) >= markContrast)
                    ++marked;
            }
        }
        const int around = 2 * (focused->width() + focused->height());
        QVERIFY2(marked >= around, qPrintable(QStringLiteral("%1 of %2 pixels at 3:1").arg(marked).arg(around)));
    }

    void disabledSectionButtonLooksAndReadsDisabled_data()
    {
        QTest::addColumn<int>("altContrast");
        QTest::newRow("normal palette") << 0;
        QTest::newRow("high contrast") << 1;
    }

    void disabledSectionButtonLooksAndReadsDisabled()
    {
        QFETCH(int, altContrast);
        QVERIFY(openItems(altContrast));
        PictureButton* current = button("pb_2");
        PictureButton* other = button("pb_3"); // the same design, enabled
        QVERIFY(current && other);
        QVERIFY(!current->isEnabled() && other->isEnabled());
        QCOMPARE(current->size(), other->size());
        QVERIFY(current->hasPicture());
        m_window->setFocus();
        const QImage disabled = grabOf(m_window, current);
        const QImage enabled = grabOf(m_window, other);

        // The face beside the captions (the two differ) is plainly lighter or darker than the enabled
        // one: its mean colour differs by 1.5:1 or more.
        const QRect face = current->pictureRect() & current->rect().adjusted(3, 3, -3, -3);
        const auto textBounds = [](const PictureButton* button) {
            return QFontMetrics(button->captionFont())
                .boundingRect(button->captionRect(), button->captionFlags(), button->text())
                .adjusted(-2, -2, 2, 2);
        };
        const QRegion plain = QRegion(face) - textBounds(current) - textBounds(other);
        double sums[2][3] = {};
        int pixels = 0;
        for (const QRect& part : plain) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    ++pixels;
                    for (int i = 0; const QColor& c : {QColor(disabled.pixel(x, y)), QColor(enabled.pixel(x, y))}) {
                        sums[i][0] += c.red();
                        sums[i][1] += c.green();
                        sums[i++][2] += c.blue();
                    }
                }
            }
        }
        QVERIFY(pixels > 0);
        const auto mean = [&](int i) {
            return QColor(int(sums[i][0] / pixels), int(sums[i][1] / pixels), int(sums[i][2] / pixels));
        };
        const double change = painted::contrast(mean(0), mean(1));
        QVERIFY2(change >= 1.5,
            qPrintable(QStringLiteral("disabled face %1, enabled face %2: %3:1")
                           .arg(painted::name(mean(0)), painted::name(mean(1)))
                           .arg(change, 0, 'f', 2)));
        if (const QString folder = qEnvironmentVariable("VEK_RENDER_SAVE"); !folder.isEmpty()) {
            disabled.save(folder + QStringLiteral("/disabled-%1.png").arg(altContrast));
            enabled.save(folder + QStringLiteral("/enabled-%1.png").arg(altContrast));
        }

        // The caption stays readable on the disabled face.
        const QRect caption = current->captionRect();
        QVERIFY(!caption.isEmpty());
        const QColor back = painted::dominant(disabled, QRegion(caption));
        const painted::Ink ink = painted::inkOf(disabled, QRegion(caption), back);
        QVERIFY2(ink.contrast >= textContrast,
            qPrintable(QStringLiteral("caption %1 on %2: %3:1")
                           .arg(painted::name(ink.colour), painted::name(back))
                           .arg(ink.contrast, 0, 'f', 2)));

        // A screen reader hears it as unavailable, and the enabled one as available.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(current);
        QVERIFY(iface);
        QVERIFY(iface->state().disabled);
        QVERIFY(!QAccessible::queryAccessibleInterface(other)->state().disabled);
    }
};

VEK_REGISTER_TEST(TestPictureButtonRender)
#include "TestPictureButtonRender.moc"
