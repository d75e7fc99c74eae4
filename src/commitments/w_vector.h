// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/w_avaluacio.h"

class DataWindowControl;
class Picture;
class PictureButton;
class RadarChart;

/**
 * The commitment list of the current vector gi_vector: its commitments with their value and
 * not-applicable mark, beside the radar chart of the commitments of all three vectors, and three
 * buttons that switch to another vector.
 *
 * Every opening reads the commitments again (in key order), rewrites grafic_2/data.xml from them
 * and fills the list, so list row k is the k-th commitment of the vector: the position a click
 * hands on in gi_row_preguntes. A click left of the indicator picture opens the commitment detail,
 * a click on the picture the commitment summary. The window writes nothing to the database.
 *
 * A vector button closes the window first and then opens the class again without a parent, so a
 * new window paints the new vector from its design values.
 */
class w_vector : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_vector)

public:
    explicit w_vector(QWidget* parent = nullptr);
    ~w_vector() override;

protected:
    void openEvent() override;

    void pb_1_clicked() override;
    void pb_2_clicked() override;
    void pb_3_clicked() override;
    void pb_5_clicked() override;
    void pb_6_clicked() override;
    void pb_tornar_clicked() override;

private:
    void createControls();
    void connectSignals();
    void applyColours();
    void writeChartFile();
    /** Fills the list with the commitments of gi_vector and sets its header texts. */
    void carrega_dades();

    void pb_7_clicked();
    void pb_8_clicked();
    void pb_9_clicked();
    void openVector(int vector);
    void dw_1_clicked(int xpos, int ypos, long row, const QString& objectName);

    PictureButton* pb_7 = nullptr;
    PictureButton* pb_8 = nullptr;
    PictureButton* pb_9 = nullptr;
    RadarChart* ole_1 = nullptr;
    DataWindowControl* dw_1 = nullptr;
    Picture* p_fons = nullptr;
};
