// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startup/w_avaluacio.h"

/**
 * The questionnaire report window. For now it carries the frame and its title; the chart and
 * the export come later. Back opens the report window w_informe and closes this one.
 */
class w_informe3 : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_informe3)

public:
    explicit w_informe3(QWidget* parent = nullptr);
    ~w_informe3() override;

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
