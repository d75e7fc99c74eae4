// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowBase.h"

#include "platform/controls/units.h"
#include "platform/desktop/PictureCache.h"
#include "platform/desktop/ProgramPath.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

WindowBase::WindowBase(QWidget* host)
    : m_host(host)
{
    // The window paints its back colour itself (paintBackColor), so that its controls keep their
    // own palettes: a window's palette would pass its colours on to every child without one.
    m_host->setAutoFillBackground(false);
}

WindowBase::~WindowBase()
{
    // The host outlives this part of the window for a moment: its events must not reach it.
    delete m_frameWatcher;
}

void WindowBase::setBackColor(long colour)
{
    m_backColor = colour;
    m_host->update();
}

void WindowBase::paintBackColor(QPainter& painter, const QRect& area) const
{
    // A top-level window has nothing beneath it: transparent shows the desktop's window colour.
    const QColor colour = Color::isTransparent(m_backColor) ? QGuiApplication::palette().color(QPalette::Window)
                                                            : Color::toQColor(m_backColor);
    painter.fillRect(area, colour);
}

void WindowBase::setIconName(const QString& pictureName)
{
    m_iconName = pictureName;
    m_host->setWindowIcon(pictureName.isEmpty() ? QIcon() : PictureCache::icon(ProgramPath::resolve(pictureName)));
}

void WindowBase::setMaximized()
{
    m_host->setWindowState((m_host->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

/** Watches the host's show events: the window manager reports its frame only after the map. */
class WindowBase::FrameWatcher : public QObject {
public:
    FrameWatcher(WindowBase& window, QWidget* host)
        : QObject(host)
        , m_window(window)
    {
        host->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_window.watchFrame();
        else if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            m_window.takeReportedFrame();
        return QObject::eventFilter(watched, event);
    }

private:
    WindowBase& m_window;
};

void WindowBase::setDesignSize(int width, int height)
{
    if (!m_frameWatcher)
        m_frameWatcher = new FrameWatcher(*this, m_host);
    m_designSize = QSize(ux(width), uy(height));
    applyDesignSize(m_frame);
}

void WindowBase::applyDesignSize(const QMargins& frame)
{
    m_frame = frame;
    if (m_designSize.isEmpty())
        return;
    // A design larger than the screen's work area gets the work area: no part of it lies off screen.
    QSize outer = m_designSize;
    if (const QScreen* screen = m_host->screen())
        outer = outer.boundedTo(screen->availableGeometry().size());
    const QSize client
        = (outer - QSize(frame.left() + frame.right(), frame.top() + frame.bottom())).expandedTo(QSize(1, 1));
    if (m_resizable) {
        m_host->resize(client);
    } else {
        m_host->setFixedSize(client);
    }
}

void WindowBase::takeReportedFrame()
{
    if (m_designSize.isEmpty() || !m_host->isVisible()
        || (m_host->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QRect outer = m_host->frameGeometry();
    const QRect inner = m_host->geometry();
    const QMargins reported(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom());
    // No frame reported: no window manager, or it has not reported yet; the nominal frame stays.
    if (reported.isNull() || reported == m_frame)
        return;
    applyDesignSize(reported);
    placeOnScreen();
}

void WindowBase::watchFrame()
{
    takeReportedFrame();
    for (int delay : {50, 200, 600})
        QTimer::singleShot(delay, m_host, [this] { takeReportedFrame(); });
}

void WindowBase::setResizable(bool resizable)
{
    m_resizable = resizable;
    if (resizable) {
        m_host->setMinimumSize(0, 0);
        m_host->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (!m_designSize.isEmpty())
            applyDesignSize(m_frame);
    } else {
        m_host->setFixedSize(m_host->size());
    }
}

void WindowBase::setTitleBarButtons(bool controlMenu, bool minBox, bool maxBox)
{
    Qt::WindowFlags flags
        = (m_host->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (maxBox)
        flags |= Qt::WindowMaximizeButtonHint;
    const bool wasVisible = m_host->isVisible();
    m_host->setWindowFlags(flags);
    if (wasVisible)
        m_host->show();
}

void WindowBase::placeOnScreen()
{
    // Moving a window that opens maximised would take the maximised state away under X.
    if (!m_centered || (m_host->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    QScreen* screen = m_host->screen();
    if (!screen)
        return;
    // move() places the frame's corner, so the outer size is what is centred.
    const QSize client = m_host->size();
    QRect frame(QPoint(0, 0), client + QSize(m_frame.left() + m_frame.right(), m_frame.top() + m_frame.bottom()));
    frame.moveCenter(screen->availableGeometry().center());
    m_host->move(frame.topLeft());
}
