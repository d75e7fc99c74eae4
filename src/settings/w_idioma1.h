// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/Window.h"

#include <array>

class GroupBox;
class PictureButton;
class RadioButton;

/**
 * The language window of the main menu (not modal). It shows the running language checked;
 * confirming writes the checked language (0 when none) to vekdalu.ini as PARAMETRES/Idioma,
 * starts the program again and closes the main window, whether or not the language changed.
 * When the file cannot be written or the program cannot be started, the user is told, nothing
 * restarts and the window stays. Exit ends the program without writing anything.
 */
class w_idioma1 : public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_idioma1)

public:
    explicit w_idioma1(QWidget* parent = nullptr);
    ~w_idioma1() override;

protected:
    void openEvent() override;

private:
    void createControls();
    void connectSignals();

    void pb_tornar_clicked();
    void pb_sortir_clicked();
    void pb_help_clicked();

    PictureButton* pb_help = nullptr;
    PictureButton* pb_tornar = nullptr;
    PictureButton* pb_sortir = nullptr;
    /** rb_1 .. rb_5: Català, Español, Euskara, Galego, English (languages 1 to 5). */
    std::array<RadioButton*, 5> rb{};
    GroupBox* gb_1 = nullptr;
};
