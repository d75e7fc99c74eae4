// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_about.h"

#include "platform/WindowRegistry.h"
#include "startup/globals.h"

w_about::w_about(QWidget* parent)
    : ResponseWindow(parent)
{
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
}

w_about::~w_about() = default;

void w_about::openEvent()
{
    ResponseWindow::openEvent();
    setWindowTitle(gs_literal[78]);
}

VEK_REGISTER_WINDOW(w_about)
