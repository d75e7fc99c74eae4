// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startup/w_avaluacio.h"

/**
 * The commitment summary of the commitment at position gi_row_preguntes of vector gi_vector. For
 * now it shows only the assessment frame, with the frame's title.
 */
class w_resum_ind : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_resum_ind)

public:
    explicit w_resum_ind(QWidget* parent = nullptr);
    ~w_resum_ind() override;
};
