// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/w_introduccio.h"

#include "platform/WindowRegistry.h"
#include "startup/globals.h"

w_introduccio::w_introduccio(QWidget* parent)
    : Window(parent)
{
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
}

w_introduccio::~w_introduccio() = default;

void w_introduccio::openEvent()
{
    Window::openEvent();
    setMaximized();
    setWindowTitle(gs_literal[4]);
}

VEK_REGISTER_WINDOW(w_introduccio)
