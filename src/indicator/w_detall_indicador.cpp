// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/w_detall_indicador.h"

#include "platform/WindowRegistry.h"

w_detall_indicador::w_detall_indicador(QWidget* parent)
    : w_avaluacio(parent)
{
}

w_detall_indicador::~w_detall_indicador() = default;

VEK_REGISTER_WINDOW(w_detall_indicador)
