// SPDX-License-Identifier: GPL-3.0-or-later
// Window sizes under a real window manager: a design size is the outer size, frame included, and a
// response window offers neither minimising nor maximising. The windows run in frame_probe on an X
// server and window manager of this test's own, so the other tests never see a window manager.
#include "platform/controls/units.h"
#include "platform/windows/ResponseWindow.h"
#include "platform/windows/Window.h"

#include "ManagedDisplay.h"
#include "RequiredProgram.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QTest>

namespace {

struct Framed {
    QSize outer;
    QSize client;
    QSize design;
    QString actions;
    QList<uint> hints;
};

/** Parses "kind outer WxH client WxH design WxH actions ..." lines. */
QMap<QString, Framed> parse(const QString& output)
{
    QMap<QString, Framed> result;
    static const QRegularExpression line(
        QStringLiteral(R"(^(\w+) outer (\d+)x(\d+) client (\d+)x(\d+) design (\d+)x(\d+) actions (\S*) hints (\S*)$)"),
        QRegularExpression::MultilineOption);
    auto it = line.globalMatch(output);
    while (it.hasNext()) {
        const auto m = it.next();
        QList<uint> hints;
        for (const QString& value : m.captured(9).split(QLatin1Char(','), Qt::SkipEmptyParts))
            hints.append(value.toUInt(nullptr, 16));
        result.insert(m.captured(1),
            {QSize(m.captured(2).toInt(), m.captured(3).toInt()), QSize(m.captured(4).toInt(), m.captured(5).toInt()),
                QSize(m.captured(6).toInt(), m.captured(7).toInt()), m.captured(8), hints});
    }
    return result;
}

} // namespace

class TestWindowFrame : public QObject {
    Q_OBJECT

private slots:
    void withoutAWindowManagerTheNominalFrameIsTaken()
    {
        // The tests' X server has no window manager: the client area is the design less the nominal frame.
        Window window;
        window.setDesignSize(2505, 1100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QMargins frame = WindowBase::nominalFrame();
        QCOMPARE(
            window.size(), QSize(ux(2505) - frame.left() - frame.right(), uy(1100) - frame.top() - frame.bottom()));
    }

    void designSizesAreOuterSizesUnderAWindowManager()
    {
        VEK_REQUIRE_PROGRAM(xvfb, "Xvfb");
        VEK_REQUIRE_PROGRAM(openbox, "openbox");
        VEK_REQUIRE_PROGRAM(xprop, "xprop");
        ManagedDisplay display;
        QVERIFY2(display.start(xvfb, openbox, xprop), qPrintable(display.errorString()));
        QString output;
        QString errors;
        const bool finished = display.run(QStringLiteral(VEK_FRAME_PROBE), {}, 90000, &output, &errors);
        QVERIFY2(finished, qPrintable(output + errors));

        const QMap<QString, Framed> windows = parse(output);
        QVERIFY2(windows.contains(QStringLiteral("window")) && windows.contains(QStringLiteral("dialog")),
            qPrintable(output + errors));
        for (const QString& kind : {QStringLiteral("window"), QStringLiteral("dialog")}) {
            const Framed& framed = windows[kind];
            QCOMPARE(framed.design, QSize(ux(2505), uy(1100)));
            // The frame, title bar included, lies within the design size.
            QVERIFY2(framed.client.width() < framed.outer.width() && framed.client.height() < framed.outer.height(),
                qPrintable(kind + QStringLiteral(": no frame, ") + output));
            QCOMPARE(framed.outer, framed.design);
        }
        // A design wider than the screen takes the screen's width, frame included.
        const Framed& wide = windows.value(QStringLiteral("wide"));
        QCOMPARE(wide.design, QSize(ux(4713), uy(2880)));
        QVERIFY2(wide.outer.width() <= 1024 && wide.outer.height() <= 768, qPrintable(output));
        QVERIFY2(wide.outer.width() >= 1000, qPrintable(output));

        // The main window can be minimised and maximised.
        const QString& main = windows[QStringLiteral("window")].actions;
        QVERIFY2(main.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE"))
                && main.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE_HORZ")),
            qPrintable(main));
        // The response window asks for a title bar with its menu and close box and no minimise or
        // maximise box (motif decorations: title 0x8, menu 0x10, minimise 0x20, maximise 0x40, all 0x1),
        // and can be neither maximised nor resized. Openbox keeps minimising as a function of every
        // window, whatever the hints say, so that one is not checked on the allowed actions.
        const Framed& dialog = windows[QStringLiteral("dialog")];
        QVERIFY2(dialog.hints.size() >= 3 && (dialog.hints.at(0) & 0x2u), qPrintable(output));
        const uint decorations = dialog.hints.at(2);
        QVERIFY2((decorations & 0x18u) == 0x18u && !(decorations & 0x61u), qPrintable(output));
        QVERIFY2(dialog.actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(dialog.actions));
        QVERIFY2(!dialog.actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE"))
                && !dialog.actions.contains(QLatin1String("_NET_WM_ACTION_RESIZE")),
            qPrintable(dialog.actions));
    }
};

VEK_REGISTER_TEST(TestWindowFrame)
#include "TestWindowFrame.moc"
