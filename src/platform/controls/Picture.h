// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

/**
 * A picture control. By default the picture is stretched to the control's rectangle; with
 * OriginalSize the control takes the picture's own size (from where it stands) whenever the
 * picture changes. A missing picture leaves the area empty. clicked() runs on a left click.
 */
class Picture : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Picture)

public:
    explicit Picture(QWidget* parent = nullptr);
    ~Picture() override;

    /** PictureName = name: design-relative or absolute, resolved as a program-folder path. */
    void setPictureName(const QString& pictureName);
    QString pictureName() const { return m_pictureName; }
    /** True when the picture file was found and read. */
    bool hasPicture() const { return !m_picture.isNull(); }
    QPixmap picture() const { return m_picture; }

    /** OriginalSize: the control takes the picture's own size instead of stretching it. */
    void setOriginalSize(bool originalSize);
    bool isOriginalSize() const { return m_originalSize; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToPicture();

    QString m_pictureName;
    QPixmap m_picture;
    bool m_originalSize = false;
    bool m_pressed = false;
};
