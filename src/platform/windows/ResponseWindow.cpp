// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/ResponseWindow.h"

#include "platform/controls/DrawingControl.h"
#include "platform/windows/WindowRegistry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

ResponseWindow::ResponseWindow(QWidget* parent)
    : QDialog(parent)
    , WindowBase(this)
{
    setModal(true);
    setSizeGripEnabled(false);
    setTitleBarButtons(true, false, false);
    setResizable(false);
    setBackColor(Color::ButtonFace);
}

ResponseWindow::~ResponseWindow() = default;

void ResponseWindow::done(int result)
{
    m_result = result;
    WindowRegistry::close(this);
}

void ResponseWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    paintBackColor(painter, event->rect());
    DrawingControl::paintAll(*this, painter);
}

void ResponseWindow::closeEvent(QCloseEvent* event)
{
    // The title bar's close box: first the question about unsaved edits.
    if (!WindowRegistry::mayClose(this)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ResponseWindow::keyPressEvent(QKeyEvent* event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ResponseWindow::present()
{
    exec();
}

void ResponseWindow::dismiss()
{
    QDialog::done(m_result);
}
