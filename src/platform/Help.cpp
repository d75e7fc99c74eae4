// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Help.h"

#include "platform/HelpViewer.h"
#include "platform/ProgramPath.h"

#include <QApplication>
#include <QPointer>

namespace {
bool s_recording = false;
QStringList s_recorded;
QPointer<HelpViewer> s_viewer;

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
