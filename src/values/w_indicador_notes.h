// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/ResponseWindow.h"

#include <QString>

class DataWindowControl;
class MultiLineEdit;
class PictureButton;

/**
 * The notes dialog (modal): the notes of the indicator gi_kindicador, carried in gs_notes. Its
 * save puts the text into gs_notes first, then writes it into the indicator's row in one
 * transaction and closes; a text left untouched is the one shown, byte for byte, and is written
 * only when it differs from the notes the detail read (gv_notes_read). The write is refused, and
 * the dialog stays open with the text, when the database refuses it (rolled back, the user told
 * with the database's text; gs_notes keeps the text for the detail's back button) or when the
 * stored notes are no longer those the detail read, or the row or another of its columns changed
 * (told, nothing written, and gs_notes back to the text shown, so that the refused text is never
 * written later). The close box and the exit button first ask about unsaved edits; leaving
 * without them keeps gs_notes and the stored notes as they were.
 */
class w_indicador_notes : public ResponseWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_indicador_notes)

public:
    explicit w_indicador_notes(QWidget* parent = nullptr);
    ~w_indicador_notes() override;

    /** The text differs from the notes the dialog opened with. */
    bool hasUnsavedEdits() const override;
    /** The save button's save; true once it stored the notes and the dialog closed. */
    bool saveUnsavedEdits() override;

protected:
    void openEvent() override;

private:
    void createControls();
    void connectSignals();

    void pb_1_clicked();
    void pb_help_clicked();
    void pb_sortir_clicked();

    /** gs_notes as the dialog opened, and the edit's text right after it showed them. */
    QString m_shown;
    QString m_shownInEdit;

    DataWindowControl* dw_2 = nullptr;
    PictureButton* pb_help = nullptr;
    PictureButton* pb_sortir = nullptr;
    PictureButton* pb_1 = nullptr;
    MultiLineEdit* mle_1 = nullptr;
};
