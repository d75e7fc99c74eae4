// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/w_avaluacio.h"

class DataWindowControl;
class Picture;
class StaticText;

/**
 * The evaluation-item list: the names of all items, in key order. A click on a name stores its
 * position in gi_row_items and its document name in gs_docname, then opens the item detail, or
 * the company form for the item whose window_sn is 1 and whose window is "w_empresa" (another
 * window name opens nothing), and closes the list.
 *
 * dw_1 shows the names (d_w_items); the hidden dw_2 holds the full rows (d_items). Both read in
 * the same order, so row k of one is row k of the other. Every opening reads the table afresh
 * and resets the choice to the first item. Its own section button pb_2 is disabled; back closes.
 */
class w_items : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_items)

public:
    explicit w_items(QWidget* parent = nullptr);
    ~w_items() override;

protected:
    void openEvent() override;

    void pb_1_clicked() override;
    void pb_2_clicked() override;
    void pb_3_clicked() override;
    void pb_4_clicked() override;
    void pb_5_clicked() override;
    void pb_6_clicked() override;
    void pb_tornar_clicked() override;

private:
    void createControls();
    void connectSignals();
    void dw_1_clicked(int xpos, int ypos, long row, const QString& objectName);

    DataWindowControl* dw_1 = nullptr;
    StaticText* st_items1 = nullptr;
    DataWindowControl* dw_2 = nullptr;
    Picture* p_1 = nullptr;
};
