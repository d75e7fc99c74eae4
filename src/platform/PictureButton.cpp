// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureButton.h"

#include "platform/Color.h"
#include "platform/ControlSupport.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

PictureButton::PictureButton(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setDefault(false);
    ControlSupport::watchToolTip(*this);
}

PictureButton::~PictureButton() = default;

void PictureButton::setPictureName(const QString& pictureName)
{
    m_pictureName = pictureName;
    m_picture = ControlSupport::loadPicture(pictureName);
    update();
}

void PictureButton::setText(const QString& text)
{
    QPushButton::setText(text);
    ControlSupport::refreshAccessibleName(*this);
}

void PictureButton::setTextAlignment(Qt::Alignment alignment)
{
    m_textAlignment = alignment;
    update();
}

void PictureButton::setTextColor(long colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, Color::toQColor(colour));
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, Color::toQColor(colour));
    setPalette(palette);
}

void PictureButton::setDesignFont(const QString& family, int points, bool bold)
{
    ControlSupport::setDesignFont(*this, family, points, bold);
}

void PictureButton::setFocusRectangle(bool shown)
{
    m_focusRectangle = shown;
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect inner = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown())
        inner.translate(1, 1);

    if (!m_picture.isNull()) {
        const QPixmap shown
            = isEnabled() ? m_picture : style()->generatedIconPixmap(QIcon::Disabled, m_picture, &option);
        QRect target(QPoint(0, 0), shown.size().scaled(inner.size(), Qt::KeepAspectRatio));
        target.moveCenter(inner.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, shown);
    }
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(inner, int(m_textAlignment) | Qt::TextWordWrap, text());
    }
    if (m_focusRectangle && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inner;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
