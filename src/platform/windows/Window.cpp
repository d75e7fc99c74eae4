// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/Window.h"

#include "platform/controls/DrawingControl.h"
#include "platform/windows/WindowRegistry.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

Window::Window(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , WindowBase(this)
{
    setBackColor(Color::WindowBackground);
}

Window::~Window() = default;

void Window::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    paintBackColor(painter, event->rect());
    DrawingControl::paintAll(*this, painter);
}

void Window::closeEvent(QCloseEvent* event)
{
    // The title bar's close box, or the application or the session closing its windows: first
    // the question about unsaved edits, of this window and of those that close with it.
    if (!WindowRegistry::mayClose(this)) {
        event->ignore();
        return;
    }
    WindowRegistry::close(this);
    event->accept();
}

void Window::present()
{
    show();
    raise();
    activateWindow();
}

void Window::dismiss()
{
    hide();
}
