// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/w_resum_ind.h"

#include "platform/WindowRegistry.h"

w_resum_ind::w_resum_ind(QWidget* parent)
    : w_avaluacio(parent)
{
}

w_resum_ind::~w_resum_ind() = default;

VEK_REGISTER_WINDOW(w_resum_ind)
