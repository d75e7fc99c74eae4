// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;
class StaticText;

/**
 * A field caption of the detail windows: at x, y with the given size (design units), Verdana 10
 * bold, window text on white, raised over what lies beneath; `text` when given is its caption.
 */
StaticText* createDetailLabel(
    QWidget* window, const char* name, int x, int y, int width, int height, const QString& text = {});
