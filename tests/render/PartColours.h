// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>

/**
 * The background colours that the windows' designs and open events give their controls in the
 * normal palette, written down from the designs (never read from a control). The render test
 * checks that each is what is painted behind the control.
 *
 * A window class that is added to the program gets its rows in PartColours.cpp; a class without
 * rows still has its high-contrast texts, marks and captions checked.
 */
namespace partcolours {

struct Expected {
    /** The window class. */
    QString window;
    /** The control's name; empty for the window's own background. */
    QString control;
    QColor colour;
};

/** Every row, for every window class. */
const QList<Expected>& table();

/** The window classes that have rows. */
QList<QString> windowsWithRows();

} // namespace partcolours
