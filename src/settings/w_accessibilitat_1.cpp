// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_accessibilitat_1.h"

#include "platform/WindowRegistry.h"
#include "startup/globals.h"

w_accessibilitat_1::w_accessibilitat_1(QWidget* parent)
    : ResponseWindow(parent)
{
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
}

w_accessibilitat_1::~w_accessibilitat_1() = default;

void w_accessibilitat_1::openEvent()
{
    ResponseWindow::openEvent();
    setWindowTitle(gs_literal[75]);
}

VEK_REGISTER_WINDOW(w_accessibilitat_1)
