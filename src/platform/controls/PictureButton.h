// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPixmap>
#include <QPushButton>

class QPainter;

/**
 * A picture button: a push button whose face shows a picture, scaled to fit with its
 * proportions kept, and the caption at the caption alignment (centred by default). A wide picture
 * (more than half again as wide as high) is the face and lies behind the caption; a squarer one is
 * an icon at the left, and the caption takes the room to its right. A caption too long for its
 * room in the design font is drawn a size or two smaller, never cut. Disabled, the picture is drawn
 * grey and flat, in a lightness that keeps the caption readable, and the caption keeps its colour.
 * The focused button shows a dark and a light ring inside its edge. A click takes the focus first, so a
 * pending edit reports its change before clicked() runs. In a dialog it is never the default
 * button, so Enter presses nothing.
 */
class PictureButton : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureButton)

public:
    explicit PictureButton(QWidget* parent = nullptr);
    ~PictureButton() override;

    /** PictureName = name: design-relative or absolute, resolved as a program-folder path. */
    void setPictureName(const QString& pictureName);
    QString pictureName() const { return m_pictureName; }
    /** True when the picture file was found and read. */
    bool hasPicture() const { return !m_picture.isNull(); }

    /** Text = caption; also the accessible name. */
    void setText(const QString& text);

    /** HTextAlign and VTextAlign of the caption over the picture. */
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const { return m_textAlignment; }

    /** TextColor of the caption. */
    void setTextColor(long colour);

    /** FaceName, TextSize in points, bold or normal weight. */
    void setDesignFont(const QString& family, int points, bool bold);

    /** FocusRectangle: whether the focused button shows a focus frame. */
    void setFocusRectangle(bool shown);

    /** Where the caption is drawn (empty without a caption), and with which QPainter::drawText flags. */
    QRect captionRect() const;
    int captionFlags() const;
    /** The caption's font: the design font, or a smaller size of it where the caption would not fit. */
    QFont captionFont() const;
    /** Where the picture is drawn; empty without a picture. */
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct FaceLayout {
        QRect inner;
        QRect caption;
        QRect picture;
        QFont font;
    };
    FaceLayout faceLayout() const;
    /** The caption's colour, enabled or not. */
    QColor captionColour() const;
    /** The keyboard focus mark: a dark and a light ring just inside the button's edge. */
    void paintFocusMark(QPainter& painter) const;

    QString m_pictureName;
    QPixmap m_picture;
    Qt::Alignment m_textAlignment = Qt::AlignCenter;
    bool m_focusRectangle = true;
};
