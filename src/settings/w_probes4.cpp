// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_probes4.h"

#include "platform/WindowRegistry.h"

w_probes4::w_probes4(QWidget* parent)
    : Window(parent)
{
    setWindowTitle(QStringLiteral("Untitled"));
}

w_probes4::~w_probes4() = default;

VEK_REGISTER_WINDOW(w_probes4)
