// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startup/w_avaluacio.h"

/**
 * The report window. For now it carries the frame and its title; the introduction text and the
 * report come later. Its own section button pb_5 is disabled; back closes it.
 */
class w_informe : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_informe)

public:
    explicit w_informe(QWidget* parent = nullptr);
    ~w_informe() override;

protected:
    void openEvent() override;

    void pb_1_clicked() override;
    void pb_2_clicked() override;
    void pb_3_clicked() override;
    void pb_4_clicked() override;
    void pb_5_clicked() override;
    void pb_6_clicked() override;
    void pb_tornar_clicked() override;
};
