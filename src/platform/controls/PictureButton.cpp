// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/PictureButton.h"

#include "platform/controls/Color.h"
#include "platform/controls/ControlSupport.h"

#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>
#include <utility>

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

/** Width of each of the focus mark's two rings. */
constexpr int focusRingWidth = 2;

/** Relative luminance (WCAG 2) of a colour. */
double luminance(const QColor& colour)
{
    const auto channel
        = [](double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

/**
 * A disabled button's picture: grey and flattened into a narrow band of lightness that keeps
 * away from the caption's, mid grey under a dark caption and dark grey under a light one. So the
 * face plainly differs from an enabled one, in either palette, while the caption keeps more than
 * 4.5:1 against it.
 */
QImage disabledPicture(const QPixmap& picture, const QColor& caption)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const int base = luminance(caption) < 0.18 ? 120 : 40;
    constexpr int band = 40;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int value = base + qGray(line[x]) * band / 255;
            line[x] = qRgba(value, value, value, qAlpha(line[x]));
        }
    }
    return image;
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

QColor PictureButton::captionColour() const
{
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

void PictureButton::paintFocusMark(QPainter& painter) const
{
    // Two rings, dark outside and light inside (or the other way round on a dark face), so the
    // mark stands out against the face, the picture and the window around the button alike.
    const QColor face = palette().color(QPalette::Button);
    const bool darkFace = luminance(face) < 0.18;
    const QColor outer = darkFace ? QColor(Qt::white) : QColor(Qt::black);
    const QColor inner = darkFace ? QColor(Qt::black) : QColor(Qt::white);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect ring = rect().adjusted(1, 1, -1, -1);
    for (const auto& [colour, inset] : {std::pair{outer, 0}, std::pair{inner, focusRingWidth}}) {
        QPainterPath path;
        path.addRect(ring.adjusted(inset, inset, -inset, -inset));
        path.addRect(ring.adjusted(
            inset + focusRingWidth, inset + focusRingWidth, -inset - focusRingWidth, -inset - focusRingWidth));
        painter.fillPath(path, colour);
    }
    painter.restore();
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
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (isEnabled())
            painter.drawPixmap(layout.picture, m_picture);
        else
            painter.drawImage(layout.picture, disabledPicture(m_picture, captionColour()));
    }
    if (!text().isEmpty()) {
        // Disabled, the caption keeps its colour: the greyed picture shows the state, and a grey
        // caption on the grey face could not be read.
        painter.setFont(layout.font);
        painter.setPen(captionColour());
        painter.drawText(layout.caption, captionFlags(), text());
    }
    if (m_focusRectangle && hasFocus())
        paintFocusMark(painter);
}
