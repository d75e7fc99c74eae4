// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/units.h"

#include <QWidget>

void placeInUnits(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(unitRect(x, y, width, height));
}
