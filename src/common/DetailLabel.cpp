// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DetailLabel.h"

#include "platform/controls/Color.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"

StaticText* createDetailLabel(
    QWidget* window, const char* name, int x, int y, int width, int height, const QString& text)
{
    auto* control = new StaticText(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, x, y, width, height);
    control->setDesignFont(QStringLiteral("Verdana"), 10, true);
    control->setTextColor(Color::WindowText);
    control->setBackColor(Color::White);
    if (!text.isEmpty())
        control->setText(text);
    control->raise();
    return control;
}
