// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureButton.h"

#include "platform/Color.h"
#include "platform/ControlSupport.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

/** Pixels between an icon and the caption beside it. */
constexpr int iconGap = 4;

/** The smallest size a caption takes to fit its button. */
constexpr int minimumCaptionPoints = 7;

/** An icon is at most half again as wide as it is high; a wider picture is a face. */
bool isIcon(const QSize& picture)
{
    return picture.width() * 2 <= picture.height() * 3;
}

} // namespace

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

PictureButton::FaceLayout PictureButton::faceLayout() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    FaceLayout layout;
    QRect inner = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown())
        inner.translate(1, 1);
    layout.inner = inner;
    layout.caption = inner;
    if (!m_picture.isNull()) {
        QRect target(QPoint(0, 0), m_picture.size().scaled(inner.size(), Qt::KeepAspectRatio));
        target.moveCenter(inner.center());
        // A wide picture is the button's face and lies behind the caption; one about as high as
        // it is wide is an icon, and the caption takes the room beside it, so the two never overlap.
        if (!text().isEmpty() && isIcon(m_picture.size())) {
            target.moveLeft(inner.left());
            layout.caption.setLeft(target.right() + 1 + iconGap);
        }
        layout.picture = target;
    }
    // A caption that does not fit its room in the design font takes a smaller size, down to
    // minimumCaptionPoints, rather than being cut at the button's edge.
    layout.font = font();
    if (!text().isEmpty()) {
        const int flags = captionFlags();
        for (int points = layout.font.pointSize(); points > minimumCaptionPoints; --points) {
            const QRect needed
                = QFontMetrics(layout.font)
                      .boundingRect(QRect(layout.caption.topLeft(), QSize(layout.caption.width(), QWIDGETSIZE_MAX / 2)),
                          flags, text());
            if (needed.width() <= layout.caption.width() && needed.height() <= layout.caption.height())
                break;
            layout.font.setPointSize(points - 1);
        }
    }
    return layout;
}

QFont PictureButton::captionFont() const
{
    return faceLayout().font;
}

QRect PictureButton::captionRect() const
{
    return text().isEmpty() ? QRect() : faceLayout().caption;
}

QRect PictureButton::pictureRect() const
{
    return faceLayout().picture;
}

int PictureButton::captionFlags() const
{
    return int(m_textAlignment) | Qt::TextWordWrap;
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const FaceLayout layout = faceLayout();
    if (!m_picture.isNull()) {
        const QPixmap shown
            = isEnabled() ? m_picture : style()->generatedIconPixmap(QIcon::Disabled, m_picture, &option);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(layout.picture, shown);
    }
    if (!text().isEmpty()) {
        // Disabled, the caption keeps its colour: the greyed picture shows the state, and a grey
        // caption on the grey face could not be read.
        painter.setFont(layout.font);
        painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        painter.drawText(layout.caption, captionFlags(), text());
    }
    if (m_focusRectangle && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = layout.inner;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
