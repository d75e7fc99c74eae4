// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>

/**
 * A static text: plain text (never rich text), word-wrapped, top-aligned. Its colours hold in
 * every state, so a static text the design disables (no focus, no clicks) looks the same.
 */
class StaticText : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StaticText)

public:
    explicit StaticText(QWidget* parent = nullptr);
    ~StaticText() override;

    /** Text = text; also the accessible name, and that of the control it labels. */
    void setText(const QString& text);

    /**
     * Makes this text the label of `control`, which it stands beside or above: a control without
     * a caption of its own takes this text as its accessible name, so a screen reader names it as
     * a sighted user reads it. Nothing shown changes.
     */
    void setLabelFor(QWidget* control);
    /** The control this text labels, or nullptr. */
    QWidget* labelFor() const { return m_labelFor; }

    /** TextColor = colour long. */
    void setTextColor(long colour);
    long textColor() const { return m_textColor; }

    /** BackColor = colour long; transparent shows the window beneath. */
    void setBackColor(long colour);
    long backColor() const { return m_backColor; }

    /** FaceName, TextSize in points, bold or normal weight. */
    void setDesignFont(const QString& family, int points, bool bold);

private:
    long m_textColor;
    long m_backColor;
    QPointer<QWidget> m_labelFor;
};
