// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/ResponseWindow.h"

#include <QVariant>

class DataWindowControl;
class MultiLineEdit;
class PictureButton;
class RadioButton;

/**
 * The high-contrast window (modal). Its one option shows the flag stored in row 2 of
 * t_parametres; a click flips it and shows the explanation (row 2 of t_textes). Confirming saves
 * the flag in one update and commits; only when the flag changed and the commit succeeded does
 * the program start again and the main window close. A failed save is rolled back and told, and
 * the window stays with the option as the user set it; a failed restart is told and nothing
 * restarts.
 */
class w_accessibilitat_1 : public ResponseWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_accessibilitat_1)

public:
    explicit w_accessibilitat_1(QWidget* parent = nullptr);
    ~w_accessibilitat_1() override;

    /** The runtime's Integer() on a stored flag: trimmed decimal digits, anything else 0. */
    static int flagOf(const QString& text);

protected:
    void openEvent() override;

private:
    void createControls();
    void connectSignals();

    void rb_1_clicked();
    void pb_tornar_clicked();
    void pb_sortir_clicked();
    void pb_help_clicked();

    /** Writes `flag` into row 2 and commits; false (rolled back, user told) on failure. */
    bool saveFlag(int flag);

    PictureButton* pb_help = nullptr;
    PictureButton* pb_sortir = nullptr;
    MultiLineEdit* mle_1 = nullptr;
    DataWindowControl* dw_1 = nullptr;
    PictureButton* pb_tornar = nullptr;
    RadioButton* rb_1 = nullptr;
    /** Key of the row read as row 2 at open; a save writes only to that row. */
    QVariant m_flagKey;
    QVariantList m_shown; // the row as the opening read it: a save writes only over what the user saw
};
