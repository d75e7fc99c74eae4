// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "capture/n_bitmap.h"
#include "frame/w_avaluacio.h"

class DataWindowControl;
class Picture;
class PictureButton;
class RadarChart;

/**
 * The questionnaire report window: the questionnaire's radar chart and the export of the
 * questionnaire to the word processor. Every opening reads the questions into the hidden dw_1
 * and rewrites grafic_1/data.xml from those rows before the chart reads it, so the chart always
 * shows the current database's answers. The export writes the title, the chart's picture and
 * every question of dw_1 in the order read, then opens the evaluation introduction page and
 * closes this window. Back opens the report window w_informe and closes this one.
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

private:
    void createControls();
    /** The export to the word processor; shows literal 98 and keeps the window when the document cannot be shown. */
    void pb_7_clicked();

    RadarChart* ole_1 = nullptr;
    DataWindowControl* dw_1 = nullptr;
    Picture* p_peu = nullptr;
    PictureButton* pb_7 = nullptr;
    n_bitmap in_bitmap;
};
