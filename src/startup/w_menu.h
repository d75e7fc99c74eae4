// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/Window.h"

class m_menu;
class Picture;
class PictureButton;
class Rectangle;
class StaticText;

/**
 * The main window: maximised, with the menu m_menu, a title band, four background bands, the
 * funding logos and the product logo, and the buttons to the information pages, the evaluation,
 * the help and the exit. Its open event loads the literal table and the palette, once per run.
 * Closing it ends the program.
 *
 * The bands lie on a layer of their own beneath the layer of the other controls, so the button
 * frames (rectangles, painted in their layer's background) show over the bands.
 */
class w_menu : public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_menu)

public:
    explicit w_menu(QWidget* parent = nullptr);
    ~w_menu() override;

    /** The window's normal-mode background, a design colour outside the palette. */
    static constexpr long designBackColor = Color::rgb(255, 255, 255); // as behind the band pictures

    /** The pictures the window shows, its icon among them, as design names. */
    static QStringList pictureNames();

protected:
    void openEvent() override;

private:
    void createControls();
    void connectSignals();

    void pb_1_clicked();
    void pb_2_clicked();
    void p_logo_menu_clicked();
    void pb_help_clicked();
    void pb_sortir_clicked();

    m_menu* m_menuBar = nullptr;
    QWidget* m_bandLayer = nullptr;
    QWidget* m_controlLayer = nullptr;

    QWidget* mdi_1 = nullptr;
    Picture* p_5 = nullptr;
    Picture* p_4 = nullptr;
    Picture* p_3 = nullptr;
    Picture* p_2 = nullptr;
    StaticText* st_subtitulo = nullptr;
    StaticText* st_titulo = nullptr;
    PictureButton* pb_sortir = nullptr;
    PictureButton* pb_2 = nullptr;
    PictureButton* pb_help = nullptr;
    PictureButton* pb_1 = nullptr;
    Rectangle* r_boto1 = nullptr;
    Picture* p_fonsp = nullptr;
    Picture* p_logo_menu = nullptr;
    Picture* p_fons = nullptr;
    Rectangle* r_boto2 = nullptr;
};
