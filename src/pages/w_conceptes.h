// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/Window.h"

class Picture;
class PictureButton;
class Rectangle;
class RichTextEdit;
class StaticText;

/**
 * The information-page frame: the abstract ancestor of the five information pages. It gives them
 * the header band with the section's name, six section buttons (five pages and the evaluation),
 * the logo places, the page heading st_1, the back, exit and help buttons, the border and the
 * footer band. It is never opened by itself, so it registers no class name.
 *
 * How pages extend it:
 * - create: the frame's constructor builds its twenty controls; the page's constructor then
 *   adapts the design (its own section button disabled, the heading moved down) and adds its
 *   document area with createDocumentArea().
 * - open: an override of openEvent() calls w_conceptes::openEvent() first, then showPage().
 * - buttons: each inherited button has a virtual handler, the frame's one being the base
 *   class's (pb_tornar's does nothing). A page overrides them with navigationStub(): the frame's
 *   handler, then closing the page.
 *
 * pb_1 .. pb_5 only open their page with w_menu as parent; pb_6 opens the evaluation
 * introduction and then closes the window it belongs to.
 */
class w_conceptes : public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_conceptes)

public:
    /** The inherited buttons, for navigationStub(). */
    enum class Button { pb_1, pb_2, pb_3, pb_4, pb_5, pb_6, pb_tornar, pb_help, pb_sortir };

    ~w_conceptes() override;

protected:
    explicit w_conceptes(QWidget* parent = nullptr);

    /**
     * Paints the frame: maximised, p_logo3 hidden, palette colours 1, 34 and 50, captions and
     * tooltips of the section buttons, title literal 3, the black-and-white pictures when
     * gi_altcontrast is exactly 1, and the focus on the window.
     */
    void openEvent() override;

    /** Opens w_introduccio. */
    virtual void pb_1_clicked();
    /** Opens w_quees. */
    virtual void pb_2_clicked();
    /** Opens w_termes. */
    virtual void pb_3_clicked();
    /** Opens w_metodologia. */
    virtual void pb_4_clicked();
    /** Opens w_mesura. */
    virtual void pb_5_clicked();
    /** Opens w_intro_avaluacio, then closes this window, whether or not the open succeeded. */
    virtual void pb_6_clicked();
    /** Back: the frame has no action of its own; a page gives it one. */
    virtual void pb_tornar_clicked();
    /** Help: shows the current language's help file; the window stays open. */
    virtual void pb_help_clicked();
    /** Exit: closes w_menu, which ends the program. */
    virtual void pb_sortir_clicked();

    /** Runs the frame's handler of `button` (not an override of it), then closes this window. */
    void navigationStub(Button button);

    /** Runs the frame's handler of `button`, whatever overrides it. */
    void frameClicked(Button button);

    /**
     * The page's document area rte_m1 below the heading: display only, vertical scroll bar, no
     * border, no tab stop, above the frame's controls. Also moves the heading to its page place.
     */
    RichTextEdit* createDocumentArea();

    /**
     * The page's own open steps after the frame's: heading text `headingLiteral`, title
     * `titleLiteral`, back and exit tooltips, colours, and the document `fileName` of the
     * language's docs folder (a missing or unreadable file leaves the area empty, with no message).
     */
    void showPage(int titleLiteral, int headingLiteral, const QString& fileName);

    /** The stored path of a page document of the current language. */
    static QString documentPath(const QString& fileName);

    /** The main window, the parent of every page; nullptr when it is not open. */
    static QWidget* mainWindow();

    // The frame's controls in creation order.
    PictureButton* pb_1 = nullptr;
    Picture* p_1 = nullptr;
    Picture* p_cenefa2 = nullptr;
    Picture* p_cenefa1 = nullptr;
    PictureButton* pb_help = nullptr;
    PictureButton* pb_tornar = nullptr;
    PictureButton* pb_sortir = nullptr;
    PictureButton* pb_2 = nullptr;
    Picture* p_logo3 = nullptr;
    Picture* p_logo2 = nullptr;
    Picture* p_logo1 = nullptr;
    StaticText* st_1 = nullptr;
    PictureButton* pb_5 = nullptr;
    PictureButton* pb_4 = nullptr;
    PictureButton* pb_3 = nullptr;
    Rectangle* r_cap = nullptr;
    Rectangle* r_peu = nullptr;
    StaticText* st_cap = nullptr;
    PictureButton* pb_6 = nullptr;
    Rectangle* r_boto7 = nullptr;

    /** The page's document area; nullptr until createDocumentArea(). */
    RichTextEdit* rte_m1 = nullptr;

private:
    void createControls();
    void connectSignals();
};
