// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_accessibilitat_2.h"

#include "platform/WindowRegistry.h"
#include "startup/globals.h"

w_accessibilitat_2::w_accessibilitat_2(QWidget* parent)
    : ResponseWindow(parent)
{
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
}

w_accessibilitat_2::~w_accessibilitat_2() = default;

void w_accessibilitat_2::openEvent()
{
    ResponseWindow::openEvent();
    setWindowTitle(gs_literal[79]);
}

VEK_REGISTER_WINDOW(w_accessibilitat_2)
