// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a main window and a response window with design sizes on the X display it is given, waits
// until the window manager has framed each, and prints one line per window:
//   <kind> outer <w>x<h> client <w>x<h> design <w>x<h> actions <_NET_WM_ALLOWED_ACTIONS> hints <_MOTIF_WM_HINTS>
// TestWindowFrame runs it under a window manager of its own.
#include "platform/windows/ResponseWindow.h"
#include "platform/windows/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

/** The value of one property of the window, as xprop prints it after its '='. */
QString property(const QWidget& window, const char* name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()), QLatin1String(name)});
    xprop.waitForFinished(5000);
    const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
    return out.section(QLatin1Char('='), 1).remove(QLatin1Char(' '));
}

void report(const char* kind, QWidget& window, WindowBase& base)
{
    window.show();
    // Generous waits: on a busy machine the window manager can take seconds to frame a window,
    // and each wait ends as soon as its condition holds.
    if (!QTest::qWaitForWindowExposed(&window, 20000))
        std::fprintf(stderr, "%s was not exposed\n", kind);
    // The window manager reports its frame after the map; the window then takes the size that puts
    // its frame at the design size, or at the screen's work area where the design is larger. What
    // is printed is read once that holds, or after 20 s when it never does.
    const QSize outer = base.designSize().boundedTo(window.screen()->availableGeometry().size());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000
        && (window.frameGeometry().size() == window.size() || window.frameGeometry().size() != outer
            || property(window, "_NET_WM_ALLOWED_ACTIONS").isEmpty()))
        QTest::qWait(50);
    std::printf("%s outer %dx%d client %dx%d design %dx%d actions %s hints %s\n", kind, window.frameGeometry().width(),
        window.frameGeometry().height(), window.width(), window.height(), base.designSize().width(),
        base.designSize().height(), qPrintable(property(window, "_NET_WM_ALLOWED_ACTIONS")),
        qPrintable(property(window, "_MOTIF_WM_HINTS")));
    std::fflush(stdout);
    // The main window stays, as the dialogs' owner.
    if (window.parentWidget())
        window.hide();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window main;
    main.setDesignSize(2505, 1100);
    report("window", main, main);
    ResponseWindow dialog(&main);
    dialog.setDesignSize(2505, 1100);
    report("dialog", dialog, dialog);
    // Wider than the test's 1024-pixel screen, as the accessibility criteria window is.
    ResponseWindow wide(&main);
    wide.setDesignSize(4713, 2880);
    report("wide", wide, wide);
    return 0;
}
