// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/w_avaluacio.h"

#include <QVariant>

#include <optional>

class CheckBox;
class DataWindowControl;
class GroupBox;
class MultiLineEdit;
class Picture;
class PictureButton;
class RadioButton;
class SingleLineEdit;
class StaticText;

/**
 * The commitment detail: the commitment at position gi_row_preguntes among the commitments of
 * vector gi_vector (in key order), with its value 0 to 3, its not-applicable mark, its name,
 * description and good practices to read and the user's notes to write.
 *
 * Only the back button and the indicators button save, each in one transaction. A save first
 * reads the vector's commitments again and checks that the row at the position still has the key
 * the window showed; when it has not, or the row is gone, it writes nothing and says so. When the
 * database refuses the update the transaction is rolled back, the user is told with the
 * database's error text, and the window stays open with what was typed. Only after a commit does
 * the next window open.
 *
 * The good practices are display-only: a save writes back exactly the value that was read, and
 * the notes are written back as read (null or line endings included) unless the user changed them.
 * Cancel leaves without saving; the section buttons, the exit button and the close box leave
 * without saving once the user was asked about unsaved edits. A commitment that could not be read
 * is said so and never written over.
 */
class w_detall_compromis : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_detall_compromis)

public:
    explicit w_detall_compromis(QWidget* parent = nullptr);
    ~w_detall_compromis() override;

    /** The value, the not-applicable mark or the notes differ from what the opening read. */
    bool hasUnsavedEdits() const override;
    /** The back button's save. */
    bool saveUnsavedEdits() override { return save(true); }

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
    void applyVectorLook();
    void showCommitment();
    void setValueGroupEnabled(bool enabled);
    /** Writes the window's values into the commitment's row; true once committed. */
    bool save(bool withPractices);
    QVariant notesToSave() const;

    void cbx_1_clicked();
    void pb_8_clicked();
    void pb_9_clicked();

    // The value, mark and notes of the commitment shown; one copy for the class, set by every
    // opening before the user can act. A null column reads as nullopt.
    static inline std::optional<qint32> si_valor;
    static inline std::optional<qint32> si_aplica;
    static inline QString ss_notes;

    /** Key of the commitment shown; nullopt when the position names no commitment. */
    std::optional<qint64> m_key;
    QVariantList m_shown; // the row as the opening read it: a save writes only over what the user saw
    /** prac_cat and notas as read. */
    QVariant m_practices;
    QVariant m_notes;
    /** What mle_2 gave back right after the notes were put in. */
    QString m_notesShown;
    bool m_readFailed = false; // the opening read failed: nothing is written over the commitment

    StaticText* st_10 = nullptr;
    CheckBox* cbx_1 = nullptr;
    StaticText* st_9 = nullptr;
    MultiLineEdit* mle_3 = nullptr;
    StaticText* st_3 = nullptr;
    StaticText* st_2 = nullptr;
    MultiLineEdit* mle_2 = nullptr;
    MultiLineEdit* mle_1 = nullptr;
    StaticText* st_1 = nullptr;
    SingleLineEdit* sle_1 = nullptr;
    DataWindowControl* dw_1 = nullptr;
    PictureButton* pb_8 = nullptr;
    SingleLineEdit* sle_2 = nullptr;
    StaticText* st_8 = nullptr;
    PictureButton* pb_9 = nullptr;
    StaticText* st_7 = nullptr;
    StaticText* st_6 = nullptr;
    StaticText* st_5 = nullptr;
    StaticText* st_4 = nullptr;
    RadioButton* rb_4 = nullptr;
    RadioButton* rb_3 = nullptr;
    RadioButton* rb_2 = nullptr;
    RadioButton* rb_1 = nullptr;
    StaticText* st_valor = nullptr;
    GroupBox* gb_1 = nullptr;
    Picture* p_peu = nullptr;
};
