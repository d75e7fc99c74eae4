// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Picture.h"

#include "platform/controls/ControlSupport.h"

#include <QMouseEvent>
#include <QPainter>

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    ControlSupport::watchToolTip(*this);
}

Picture::~Picture() = default;

void Picture::setPictureName(const QString& pictureName)
{
    m_pictureName = pictureName;
    m_picture = ControlSupport::loadPicture(pictureName);
    fitToPicture();
    update();
}

void Picture::setOriginalSize(bool originalSize)
{
    m_originalSize = originalSize;
    fitToPicture();
    update();
}

void Picture::fitToPicture()
{
    if (m_originalSize && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
}

void Picture::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
