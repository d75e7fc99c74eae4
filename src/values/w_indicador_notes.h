// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ResponseWindow.h"

#include <QVariant>

#include <optional>

class DataWindowControl;
class MultiLineEdit;
class PictureButton;

/**
 * The notes dialog (modal): the notes of the indicator gi_kindicador, carried in gs_notes. Its
 * save puts the text into gs_notes first, then writes it into the indicator's row in one
 * transaction and closes. The write is refused, and the dialog stays open with the text, when
 * the database refuses it (rolled back, the user told with the database's text) or when the
 * stored notes are no longer those the dialog found as it opened, or the row is gone (told, and
 * nothing written). The close box and the exit button first ask about unsaved edits; leaving
 * without them keeps gs_notes and the stored notes as they were. A failed opening read is said.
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

    /** The stored notes as the dialog opened; nullopt when the indicator's row was not found. */
    std::optional<QVariant> m_storedNotes;
    /** What mle_1 gave back right after the notes were put in. */
    QString m_notesShown;

    DataWindowControl* dw_2 = nullptr;
    PictureButton* pb_help = nullptr;
    PictureButton* pb_sortir = nullptr;
    PictureButton* pb_1 = nullptr;
    MultiLineEdit* mle_1 = nullptr;
};
