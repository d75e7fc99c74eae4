// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Help.h"

#include "platform/desktop/HelpViewer.h"
#include "platform/desktop/ProgramPath.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

namespace {
bool s_recording = false;
QStringList s_recorded;
QPointer<HelpViewer> s_viewer;

void followModalWindow(HelpViewer* viewer);

/**
 * Keeps the help open when the modal window it serves closes: the viewer goes on to the next
 * modal window, or to none, once that window is hidden.
 */
class ModalWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [] {
                    if (s_viewer && s_viewer->isVisible())
                        followModalWindow(s_viewer);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

/**
 * A modal window blocks input to every window that is not its own, so while one is open the
 * viewer is a transient of the modal window on top: it takes clicks and keys beside it, and the
 * window manager keeps it above it. With no modal window open the viewer is a window of its own
 * again. The window manager reads the transient parent when the viewer is mapped, so a viewer on
 * screen is mapped again where it was.
 */
void followModalWindow(HelpViewer* viewer)
{
    viewer->winId();
    QWindow* handle = viewer->windowHandle();
    QWidget* modalWidget = QApplication::activeModalWidget();
    QWindow* modal = modalWidget ? modalWidget->windowHandle() : nullptr;
    if (!handle || modal == handle)
        return;
    if (modalWidget) {
        auto* watcher = viewer->findChild<ModalWatcher*>(QString(), Qt::FindDirectChildrenOnly);
        modalWidget->installEventFilter(watcher ? watcher : new ModalWatcher(viewer));
    }
    if (handle->transientParent() == modal)
        return;
    const bool shown = viewer->isVisible();
    const QRect geometry = viewer->geometry();
    if (shown)
        viewer->hide();
    handle->setTransientParent(modal);
    if (shown) {
        viewer->setGeometry(geometry);
        viewer->show();
    }
}

HelpViewer* viewerFor(QWidget* parent)
{
    if (s_viewer)
        return s_viewer;
    // Parentless, so that the help outlives the window that asked for it.
    s_viewer = new HelpViewer;
    s_viewer->setAttribute(Qt::WA_DeleteOnClose);
    s_viewer->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, s_viewer, &QObject::deleteLater);
    if (parent) {
        const QWidget* over = parent->window();
        s_viewer->move(over->geometry().center() - s_viewer->rect().center());
    }
    return s_viewer;
}

} // namespace

void Help::show(QWidget* parent, const QString& chmPath)
{
    const QString resolved = ProgramPath::resolve(chmPath);
    if (s_recording) {
        s_recorded.append(resolved);
        return;
    }
    HelpViewer* viewer = viewerFor(parent);
    if (viewer->fileName() != resolved || !viewer->errorText().isEmpty())
        (void)viewer->load(resolved);
    followModalWindow(viewer);
    viewer->show();
    viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
    viewer->raise();
    viewer->activateWindow();
}

QWidget* Help::viewer()
{
    return s_viewer;
}

void Help::setRecording(bool on)
{
    s_recording = on;
}

bool Help::isRecording()
{
    return s_recording;
}

QStringList Help::recorded()
{
    return s_recorded;
}

void Help::clearRecorded()
{
    s_recorded.clear();
}
