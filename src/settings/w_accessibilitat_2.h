// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/ResponseWindow.h"

class DataWindowControl;
class MultiLineEdit;
class PictureButton;
class Rectangle;
class StaticText;

/**
 * The accessibility-criteria window (modal): the criteria text, row 3 of t_textes, read afresh at
 * each opening, display only, under the heading literal 79. It writes nothing. A missing row 3
 * leaves the text empty.
 */
class w_accessibilitat_2 : public ResponseWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_accessibilitat_2)

public:
    explicit w_accessibilitat_2(QWidget* parent = nullptr);
    ~w_accessibilitat_2() override;

protected:
    void openEvent() override;

private:
    void createControls();
    void connectSignals();

    void pb_tornar_clicked();
    void pb_sortir_clicked();
    void pb_help_clicked();

    PictureButton* pb_help = nullptr;
    StaticText* st_1 = nullptr;
    DataWindowControl* dw_1 = nullptr;
    PictureButton* pb_sortir = nullptr;
    PictureButton* pb_tornar = nullptr;
    MultiLineEdit* mle_1 = nullptr;
    Rectangle* r_cap = nullptr;
    Rectangle* r_peu = nullptr;
};
