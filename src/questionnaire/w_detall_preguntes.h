// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startup/w_avaluacio.h"

/**
 * The question detail, where the question at position gi_row_preguntes is answered. For now it
 * shows only the assessment frame.
 */
class w_detall_preguntes : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_detall_preguntes)

public:
    explicit w_detall_preguntes(QWidget* parent = nullptr);
    ~w_detall_preguntes() override;
};
