// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_wvekdal.h"

#include "platform/WindowRegistry.h"

w_wvekdal::w_wvekdal(QWidget* parent)
    : Window(parent)
{
    setWindowTitle(QStringLiteral("VEKDalu"));
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
}

w_wvekdal::~w_wvekdal() = default;

VEK_REGISTER_WINDOW(w_wvekdal)
