// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/w_avaluacio.h"

class DataWindowControl;
class Picture;
class PictureButton;
class RadarChart;

/**
 * The question list: all questions of the three vectors with the vector's name, the question
 * text and the stored answer, beside the questionnaire's radar chart, and three buttons to the
 * commitment lists of the vectors.
 *
 * Every opening reads the questions again, rewrites grafic_1/data.xml from them and fills the
 * list, so list row k is question k of that read: the position a click hands to the question
 * detail in gi_row_preguntes. The window writes nothing to the database.
 */
class w_preguntes : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_preguntes)

public:
    explicit w_preguntes(QWidget* parent = nullptr);
    ~w_preguntes() override;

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
    void loadQuestions();

    void pb_7_clicked();
    void pb_8_clicked();
    void pb_9_clicked();
    void dw_1_clicked(int xpos, int ypos, long row, const QString& objectName);
    void openVector(int vector);

    PictureButton* pb_7 = nullptr;
    PictureButton* pb_8 = nullptr;
    PictureButton* pb_9 = nullptr;
    RadarChart* ole_1 = nullptr;
    DataWindowControl* dw_1 = nullptr;
    Picture* p_1 = nullptr;
};
