// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/w_avaluacio.h"

#include <QString>
#include <QVariant>

#include <optional>

class DataWindowControl;
class GroupBox;
class MultiLineEdit;
class Picture;
class PictureButton;
class RadioButton;
class StaticText;

/**
 * The question detail: the question at position gi_row_preguntes of d_preguntes (key order),
 * painted in the theme of the question's own vector, with its answer 0 to 3 and the user's notes.
 *
 * Only the back button saves, in one transaction. The save reads the questions again and first
 * checks that the row at the position still has the key the window showed; when it has not, or
 * the row is gone, it writes nothing and says so. When the database refuses the update the
 * transaction is rolled back, the user is told with the database's error text, and the window
 * stays open with the chosen answer and the typed notes. The question list opens only after the
 * commit. Cancel leaves without saving; the section buttons, the exit button and the close box
 * leave without saving once the user was asked about unsaved edits. A question that could not
 * be read is said so and never written over.
 *
 * A stored answer outside 0..3, or null, checks no radio button and is written back unchanged
 * when none is chosen; notes the user did not touch are written back as they were read.
 */
class w_detall_preguntes : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_detall_preguntes)

public:
    explicit w_detall_preguntes(QWidget* parent = nullptr);
    ~w_detall_preguntes() override;

    /** The chosen answer or the notes differ from what the opening read. */
    bool hasUnsavedEdits() const override;
    bool saveUnsavedEdits() override { return save(); }

protected:
    void openEvent() override;

    void pb_1_clicked() override;
    void pb_2_clicked() override;
    void pb_3_clicked() override;
    void pb_4_clicked() override;
    void pb_5_clicked() override;
    void pb_6_clicked() override;
    void pb_tornar_clicked() override;

private:
    void createControls();
    void connectSignals();
    void applyVectorTheme(std::optional<qint64> vector);
    void showAnswer();
    /** Writes the notes and the answer into the question's row; true once committed. */
    bool save();
    QVariant notesToSave() const;

    void pb_8_clicked();

    // The notes and the answer of the question shown; one copy for the class, set by every
    // opening before the user can act. A null answer reads as nullopt.
    static inline QString ss_notes;
    static inline std::optional<qint32> si_valor;

    /** Key of the question shown; nullopt when the position names no question. */
    std::optional<qint64> m_key;
    QVariantList m_shown; // the row as the opening read it: a save writes only over what the user saw
    /** The notes column as read, null included. */
    QVariant m_notes;
    /** What mle_2 gave back right after the notes were put in. */
    QString m_notesShown;
    bool m_readFailed = false; // the opening read failed: nothing is written over the question

    StaticText* st_3 = nullptr;
    StaticText* st_2 = nullptr;
    StaticText* st_1 = nullptr;
    StaticText* st_7 = nullptr;
    StaticText* st_6 = nullptr;
    StaticText* st_5 = nullptr;
    StaticText* st_4 = nullptr;
    DataWindowControl* dw_1 = nullptr;
    MultiLineEdit* mle_2 = nullptr;
    MultiLineEdit* mle_1 = nullptr;
    RadioButton* rb_4 = nullptr;
    RadioButton* rb_3 = nullptr;
    RadioButton* rb_2 = nullptr;
    RadioButton* rb_1 = nullptr;
    MultiLineEdit* mle_3 = nullptr;
    GroupBox* gb_1 = nullptr;
    StaticText* st_valor = nullptr;
    PictureButton* pb_8 = nullptr;
    Picture* p_peu = nullptr;
};
