// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowBase.h"

#include "platform/PictureCache.h"
#include "platform/ProgramPath.h"
#include "platform/units.h"

#include <QIcon>
#include <QScreen>
#include <QWidget>

WindowBase::WindowBase(QWidget* host)
    : m_host(host)
{
    m_host->setAutoFillBackground(true);
}

WindowBase::~WindowBase() = default;

void WindowBase::setBackColor(long colour)
{
    m_backColor = colour;
    QPalette palette = m_host->palette();
    palette.setColor(QPalette::Window, Color::toQColor(colour));
    m_host->setPalette(palette);
    m_host->setAutoFillBackground(!Color::isTransparent(colour));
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

void WindowBase::setDesignSize(int width, int height)
{
    const QSize size(ux(width), uy(height));
    if (m_resizable) {
        m_host->resize(size);
    } else {
        m_host->setFixedSize(size);
    }
}

void WindowBase::setResizable(bool resizable)
{
    m_resizable = resizable;
    if (resizable) {
        m_host->setMinimumSize(0, 0);
        m_host->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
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
    QRect frame(QPoint(0, 0), m_host->size());
    frame.moveCenter(screen->availableGeometry().center());
    m_host->move(frame.topLeft());
}
