// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Color.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace Color {

namespace {

// Desktop colour numbers 0..24 in the order of the classic desktop colour table.
constexpr std::array<QPalette::ColorRole, 25> kSystemRoles = {
    QPalette::Button, // 0 scroll bar
    QPalette::Dark, // 1 desktop
    QPalette::Highlight, // 2 active caption
    QPalette::Mid, // 3 inactive caption
    QPalette::Window, // 4 menu
    QPalette::Base, // 5 window
    QPalette::Shadow, // 6 window frame
    QPalette::WindowText, // 7 menu text
    QPalette::Text, // 8 window text
    QPalette::HighlightedText, // 9 caption text
    QPalette::Button, // 10 active border
    QPalette::Button, // 11 inactive border
    QPalette::Dark, // 12 application workspace
    QPalette::Highlight, // 13 highlight
    QPalette::HighlightedText, // 14 highlighted text
    QPalette::Button, // 15 button face
    QPalette::Dark, // 16 button shadow
    QPalette::PlaceholderText, // 17 grey text
    QPalette::ButtonText, // 18 button text
    QPalette::WindowText, // 19 inactive caption text
    QPalette::Light, // 20 button highlight
    QPalette::Shadow, // 21 dark shadow
    QPalette::Midlight, // 22 light
    QPalette::ToolTipText, // 23 tooltip text
    QPalette::ToolTipBase, // 24 tooltip background
};

QPalette themePalette()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette() : QPalette();
}

} // namespace

QColor toQColor(long colour)
{
    switch (colour) {
    case WindowText:
        return themePalette().color(QPalette::WindowText);
    case ButtonFace:
        return themePalette().color(QPalette::Button);
    case Transparent:
        return QColor(Qt::transparent);
    case WindowBackground:
        // The desktop's "window background" is the background of an edit, not of a dialog.
        return themePalette().color(QPalette::Base);
    case ApplicationWorkspace:
        return themePalette().color(QPalette::Dark);
    default:
        break;
    }
    if (colour >= SystemBase && colour < SystemBase + long(kSystemRoles.size()))
        return themePalette().color(kSystemRoles[std::size_t(colour - SystemBase)]);
    if (colour < 0 || colour > White)
        return themePalette().color(QPalette::Window);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace Color
