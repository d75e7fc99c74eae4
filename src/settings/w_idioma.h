// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/ResponseWindow.h"

#include <array>

class GroupBox;
class PictureButton;
class RadioButton;

/**
 * The first-start language window: the only window of a run that found no language. It opens
 * before the database, so its title, captions and colours are fixed. Saving writes the chosen
 * language (0 when none) to vekdalu.ini as PARAMETRES/Idioma and starts the program again; when
 * the file cannot be written or the program cannot be started, the user is told and the window
 * stays. Exit closes it (and the main window, which is not open at first start).
 */
class w_idioma : public ResponseWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_idioma)

public:
    explicit w_idioma(QWidget* parent = nullptr);
    ~w_idioma() override;

protected:
    void openEvent() override;

private:
    void createControls();
    void connectSignals();

    void pb_tornar_clicked();
    void pb_sortir_clicked();
    void pb_help_clicked();

    PictureButton* pb_tornar = nullptr;
    PictureButton* pb_help = nullptr;
    PictureButton* pb_sortir = nullptr;
    /** rb_1 .. rb_5: Català, Español, Euskara, Galego, English (languages 1 to 5). */
    std::array<RadioButton*, 5> rb{};
    GroupBox* gb_1 = nullptr;
};
