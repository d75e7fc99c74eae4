// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the program on a fixture on the X display it is given (one with a window manager), then,
// for each modal window class named on the command line: opens it over w_menu, presses its help
// button, and while it stays open clicks a contents entry of the help and presses keys in it
// through the window system. Prints one line per class:
//   <class> click <0|1> keys <0|1> above <0|1> open-after <0|1>
// TestHelpFromModalWindows runs it under a window manager of its own.
#include "common/globals.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/HelpViewer.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <cstdio>

namespace {

/** The ids of the managed windows, bottom to top, as the window manager stacks them. */
QList<WId> stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(5000);
    const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    QList<WId> ids;
    for (const QString& part : out.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(part.trimmed().toULongLong(nullptr, 16));
    return ids;
}

/** Whether the window manager shows the window (ICCCM state Normal). */
bool mappedNormal(const QWidget& window)
{
    QProcess xprop;
    xprop.start(
        QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("WM_STATE")});
    xprop.waitForFinished(5000);
    return xprop.readAllStandardOutput().contains("Normal");
}

bool waitFor(const std::function<bool()>& condition, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms)
        QTest::qWait(20);
    return condition();
}

/** The first contents entry, from the top, whose page is not the one shown. */
QTreeWidgetItem* otherEntry(HelpViewer& viewer)
{
    const QString shown = viewer.browser()->source().path();
    for (QTreeWidgetItemIterator it(viewer.contentsTree()); *it; ++it) {
        const QString path = (*it)->data(0, Qt::UserRole).toString();
        if (!path.isEmpty() && ChmBrowser::urlFor(path).path() != shown)
            return *it;
    }
    return nullptr;
}

struct Outcome {
    bool click = false;
    bool keys = false;
    bool above = false;
    bool openAfter = false;
};

void useHelp(QWidget* dialog, Outcome& outcome)
{
    auto* help = dialog->findChild<QAbstractButton*>(QStringLiteral("pb_help"));
    if (!help) {
        std::fprintf(stderr, "%s has no help button\n", qPrintable(dialog->objectName()));
        return;
    }
    QTest::mouseClick(help, Qt::LeftButton);
    auto* viewer = qobject_cast<HelpViewer*>(Help::viewer());
    if (!viewer || !QTest::qWaitForWindowExposed(viewer, 5000) || !viewer->errorText().isEmpty()) {
        std::fprintf(stderr, "no help shown %s\n", viewer ? qPrintable(viewer->errorText()) : "");
        return;
    }
    QWindow* window = viewer->windowHandle();
    // The window manager stacks and focuses the viewer after it is mapped. A viewer that the modal
    // dialog blocks never becomes the active window (the dialog takes the activation back and is
    // raised over it), so the viewer counts as above once it is active and stacked above.
    outcome.above = waitFor([&] {
        const QList<WId> ids = stacking();
        return viewer->isActiveWindow() && ids.contains(dialog->winId())
            && ids.indexOf(viewer->winId()) > ids.indexOf(dialog->winId());
    });

    QTreeWidget* tree = viewer->contentsTree();
    if (QTreeWidgetItem* entry = otherEntry(*viewer)) {
        const QUrl before = viewer->browser()->source();
        const QPoint at = tree->viewport()->mapTo(viewer, tree->visualItemRect(entry).center());
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        outcome.click = viewer->browser()->source() != before && viewer->browser()->source().isValid();
    }
    // Keys: the next entry, then Enter opens its page.
    if (viewer->isActiveWindow() || QTest::qWaitForWindowActive(viewer, 3000)) {
        const QUrl before = viewer->browser()->source();
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Return);
        outcome.keys = viewer->browser()->source() != before;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vek_dalu_d::create();
    ProgramFolderFixture fixture(1);
    QString error;
    if (!fixture.isValid() || !fixture.copyShipped(QStringLiteral("ICONES"), &error)
        || !fixture.copyShipped(QStringLiteral("grafic_i_1"), &error)
        || !QFile::copy(QStringLiteral(VEK_HELP_CHM), fixture.path(QStringLiteral("HELP/cat/ajuda.chm")))) {
        std::fprintf(stderr, "fixture: %s %s\n", qPrintable(fixture.errorString()), qPrintable(error));
        return 1;
    }
    QPointer<QWidget> menu = WindowRegistry::open(QStringLiteral("w_menu"));
    if (!menu || !QTest::qWaitForWindowExposed(menu, 5000)) {
        std::fprintf(stderr, "w_menu did not show\n");
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        const QString className = QString::fromLocal8Bit(argv[i]);
        gi_kindicador = 8;
        gi_vector = 1;
        gi_row_valors = 0;
        Outcome outcome;
        QPointer<QWidget> dialog;
        QTimer::singleShot(0, [&] {
            if (!waitFor([&] {
                    dialog = WindowRegistry::find(className);
                    return dialog && dialog->isVisible();
                })
                || !QTest::qWaitForWindowExposed(dialog, 5000)) {
                std::fprintf(stderr, "%s did not show\n", qPrintable(className));
                return;
            }
            useHelp(dialog, outcome);
            if (dialog)
                dialog->close();
        });
        WindowRegistry::open(className, menu);
        // The viewer must outlive the dialog: it is read once the dialog has been deleted, since
        // whatever the dialog takes along goes then at the latest.
        QPointer<QWidget> viewer = Help::viewer();
        const bool dialogGone = waitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !dialog;
        });
        outcome.openAfter = dialogGone && viewer && viewer == Help::viewer()
            && waitFor([&] { return viewer && viewer->isVisible() && mappedNormal(*viewer); });
        std::printf("%s click %d keys %d above %d open-after %d\n", qPrintable(className), int(outcome.click),
            int(outcome.keys), int(outcome.above), int(outcome.openAfter));
        std::fflush(stdout);
    }
    WindowRegistry::close(menu);
    return 0;
}
