// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/VectorButton.h"

#include "platform/controls/PictureButton.h"
#include "platform/controls/units.h"

PictureButton* createVectorButton(QWidget* window, const char* name, int x, int width, const QString& picture)
{
    auto* button = new PictureButton(window);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, x, 544, width, 128);
    button->setPictureName(picture);
    button->setDesignFont(QStringLiteral("Verdana"), 12, true);
    button->raise();
    return button;
}
