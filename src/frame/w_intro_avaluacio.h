// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/w_avaluacio.h"

class Picture;
class RichTextEdit;
class StaticText;

/**
 * The evaluation introduction page: inside the assessment frame, a heading and the read-only
 * introduction document of the current language, with two border strips beneath. Its own
 * section button pb_1 is disabled. Every button but help runs the frame's handler and then
 * closes the page.
 */
class w_intro_avaluacio : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_intro_avaluacio)

public:
    explicit w_intro_avaluacio(QWidget* parent = nullptr);
    ~w_intro_avaluacio() override;

    /** The document's stored path: gs_dir + "docs\" + gs_ruta + "\Intro_avaluacio.rtf". */
    static QString documentPath();

protected:
    void openEvent() override;

    void pb_1_clicked() override;
    void pb_2_clicked() override;
    void pb_3_clicked() override;
    void pb_4_clicked() override;
    void pb_5_clicked() override;
    void pb_6_clicked() override;
    void pb_tornar_clicked() override;
    void pb_sortir_clicked() override;

private:
    void createControls();

    RichTextEdit* rte_m1 = nullptr;
    StaticText* st_1 = nullptr;
    Picture* p_cenefa1 = nullptr;
    Picture* p_cenefa2 = nullptr;
};
