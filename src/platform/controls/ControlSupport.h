// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QPixmap>
#include <QString>

class QWidget;

/** Design properties that several controls share. */
namespace ControlSupport {

/** Border styles of the edits: none, a plain box, or the sunken 3-D frame. */
enum class Border { None, Box, Lowered };

/** FaceName, TextSize (points) and Weight (bold 700, else 400). */
void setDesignFont(QWidget& control, const QString& family, int points, bool bold);

/** Sets a palette role in every colour group, so a disabled control keeps the design colour. */
void setRoleColor(QWidget& control, QPalette::ColorRole role, long colour);

/** BackColor: fills the control with the colour; transparent leaves what lies beneath. */
void setBackground(QWidget& control, QPalette::ColorRole role, long colour);

/**
 * Sets the control's accessible name to its caption (button text, static text, group box
 * title), else to the text of the static text that labels it (StaticText::setLabelFor), else
 * to its tooltip. Controls call it when their caption changes; watchToolTip() covers tooltip
 * changes.
 */
void refreshAccessibleName(QWidget& control);

/** Keeps the accessible name current when the tooltip (PowerTipText) changes. */
void watchToolTip(QWidget& control);

/** Loads a picture by its design or program-folder name; a null pixmap when there is none. */
QPixmap loadPicture(const QString& pictureName);

/** The characters (Unicode code points, as VARCHAR(n) counts them) of `text`. */
qsizetype characterCount(const QString& text);

/** The first `characters` code points of `text`, never half of a surrogate pair; empty for 0 or less. */
QString leftCharacters(const QString& text, qsizetype characters);

/** `text` without NUL characters, which no database column can keep. */
QString withoutNul(QString text);

} // namespace ControlSupport
