// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/Window.h"

class Picture;
class PictureButton;
class Rectangle;
class StaticText;

/**
 * The assessment frame: the abstract ancestor of the evaluation's section windows. It gives them
 * the header band with its text and six section buttons, the back, exit and help buttons, the
 * logo places and the footer band, and the navigation between sections. It is never opened by
 * itself, so it registers no class name.
 *
 * How descendants extend it:
 * - create: the frame's constructor builds its sixteen controls; the descendant's constructor
 *   then changes the design (move r_peu, disable its own section button, move the small buttons)
 *   through the protected control pointers and appends its own controls.
 * - open: an override of openEvent() calls w_avaluacio::openEvent() first.
 * - buttons: each inherited button has a virtual handler; the frame's handler is the one of the
 *   base class (pb_tornar's does nothing). An override runs the frame's handler first, by a
 *   qualified call or through navigationStub(), which is the usual form: the frame's handler,
 *   then closing this window.
 *
 * The frame's section handlers open their target by class name with w_menu as parent and never
 * close the window they belong to.
 */
class w_avaluacio : public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_avaluacio)

public:
    /** The inherited buttons, for navigationStub(). */
    enum class Button { pb_1, pb_2, pb_3, pb_4, pb_5, pb_6, pb_tornar, pb_help, pb_sortir };

    ~w_avaluacio() override;

protected:
    explicit w_avaluacio(QWidget* parent = nullptr);

    /** Paints the frame: maximised, p_logo3 hidden, colours 1 and 2, captions, tooltips, title 2. */
    void openEvent() override;

    /** Evaluation introduction: opens w_intro_avaluacio. */
    virtual void pb_1_clicked();
    /** Evaluation items: opens w_items. */
    virtual void pb_2_clicked();
    /** Questionnaire: sets gi_vector to 1, opens w_preguntes. */
    virtual void pb_3_clicked();
    /** Vectors and commitments: sets gi_vector to 1, opens w_vector. */
    virtual void pb_4_clicked();
    /** Reports: opens w_informe. */
    virtual void pb_5_clicked();
    /** Information pages: opens w_introduccio. */
    virtual void pb_6_clicked();
    /** Back: the frame has no action of its own; a descendant gives it one. */
    virtual void pb_tornar_clicked();
    /** Help: shows the current language's help file; the window stays open. */
    virtual void pb_help_clicked();
    /** Exit: closes w_menu, which ends the program, once each window with unsaved edits was asked about. */
    virtual void pb_sortir_clicked();

    /**
     * The navigation stub: once the question about unsaved edits let the window go
     * (WindowRegistry::mayClose), runs the frame's handler of `button` (not an override of it), then
     * closes this window. When the frame's handler already closed it, the second close does
     * nothing.
     */
    void navigationStub(Button button);

    /** Runs the frame's handler of `button`, whatever overrides it. */
    void frameClicked(Button button);

    /** The main window, the parent of every section window; nullptr when it is not open. */
    static QWidget* mainWindow();

    // The frame's controls in creation order; descendants may move, resize, disable or recolour
    // them in their design.
    PictureButton* pb_1 = nullptr;
    PictureButton* pb_help = nullptr;
    PictureButton* pb_tornar = nullptr;
    PictureButton* pb_sortir = nullptr;
    Picture* p_logo2 = nullptr;
    Picture* p_logo1 = nullptr;
    Picture* p_logo3 = nullptr;
    PictureButton* pb_6 = nullptr;
    PictureButton* pb_5 = nullptr;
    PictureButton* pb_4 = nullptr;
    PictureButton* pb_3 = nullptr;
    PictureButton* pb_2 = nullptr;
    StaticText* st_cap = nullptr;
    Rectangle* r_cap = nullptr;
    Rectangle* r_peu = nullptr;
    Rectangle* r_boto8 = nullptr;

private:
    void createControls();
    void connectSignals();
};
