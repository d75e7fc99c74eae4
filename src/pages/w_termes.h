// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/w_conceptes.h"

/** The page on the terms of the assessment. */
class w_termes : public w_conceptes {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_termes)

public:
    explicit w_termes(QWidget* parent = nullptr);
    ~w_termes() override;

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
