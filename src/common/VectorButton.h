// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PictureButton;
class QWidget;

/**
 * One of the three vector buttons pb_7 to pb_9 that the question list and the commitment list
 * show above their lists: at x with the given width in the row at y 544, 128 high, Verdana 12
 * bold over the vector's picture.
 */
PictureButton* createVectorButton(QWidget* window, const char* name, int x, int width, const QString& picture);
