// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_idioma1.h"

#include "platform/WindowRegistry.h"
#include "startup/globals.h"

w_idioma1::w_idioma1(QWidget* parent)
    : Window(parent)
{
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
}

w_idioma1::~w_idioma1() = default;

void w_idioma1::openEvent()
{
    Window::openEvent();
    setWindowTitle(gs_literal[91]);
}

VEK_REGISTER_WINDOW(w_idioma1)
