// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startup/w_avaluacio.h"

/**
 * The indicator detail of the indicator whose key is gi_kindicador. For now it shows only the
 * assessment frame, with the frame's title.
 */
class w_detall_indicador : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_detall_indicador)

public:
    explicit w_detall_indicador(QWidget* parent = nullptr);
    ~w_detall_indicador() override;
};
