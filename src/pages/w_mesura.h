// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/w_conceptes.h"

/**
 * The page on how the assessment measures. Its heading is a text of its own (literal 56), its
 * document is a tab stop between pb_6 and back, and pb_6 keeps the frame's handler, which
 * closes the page itself.
 */
class w_mesura : public w_conceptes {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_mesura)

public:
    explicit w_mesura(QWidget* parent = nullptr);
    ~w_mesura() override;

protected:
    void openEvent() override;

    void pb_1_clicked() override;
    void pb_2_clicked() override;
    void pb_3_clicked() override;
    void pb_4_clicked() override;
    void pb_5_clicked() override;
    void pb_tornar_clicked() override;
};
