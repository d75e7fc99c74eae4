// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionnaire/w_detall_preguntes.h"

#include "platform/WindowRegistry.h"

w_detall_preguntes::w_detall_preguntes(QWidget* parent)
    : w_avaluacio(parent)
{
}

w_detall_preguntes::~w_detall_preguntes() = default;

VEK_REGISTER_WINDOW(w_detall_preguntes)
