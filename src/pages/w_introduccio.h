// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/w_conceptes.h"

/** The introduction page: the information section's first page. */
class w_introduccio : public w_conceptes {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_introduccio)

public:
    explicit w_introduccio(QWidget* parent = nullptr);
    ~w_introduccio() override;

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
