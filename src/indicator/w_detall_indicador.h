// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/w_avaluacio.h"

#include <QVariant>

#include <optional>

class CheckBox;
class DataWindowControl;
class Graph;
class MultiLineEdit;
class Picture;
class PictureButton;
class SingleLineEdit;
class StaticText;

/**
 * The indicator detail of the indicator whose key is gi_kindicador: the names of its vector and
 * commitment, its name and description, its not-applicable mark and attachment path, its GRI and
 * social-economy lists when its flags are 1, and its value rows as a read-only grid beside a
 * traffic light or a chart in the indicator's format (IndicatorFormatSteps).
 *
 * The window reads the database only while it opens and writes nothing then. When the record is
 * not found (no such key, or its vector or commitment is missing) every field stays empty, no
 * list, grid row, light or chart is shown, recordFound() is false, and the new-value button and
 * the grid offer no value dialog.
 *
 * Leaving the window through the back or a section button, and opening the value dialog from the
 * grid or the new-value button, first stores the not-applicable mark and the attachment path
 * (the back button also the notes in gs_notes) in one transaction, each only when the user
 * changed it: an untouched value stays as it was read, NULL included. The next window opens only
 * after the commit, and a refused save keeps the detail open with what the user entered. Cancel
 * closes without storing. The attachment is opened only through the desktop, never by a command
 * line; the notes dialog stores the notes itself.
 *
 * A section button stores the mark and the path but not the notes, so it asks about notes not yet
 * stored; the exit button and the close box ask about all three. When the opening read fails the
 * user is told, and an edited mark or path is not stored over the record: the leaving that would
 * store it says so and keeps the window open.
 */
class w_detall_indicador : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_detall_indicador)

public:
    explicit w_detall_indicador(QWidget* parent = nullptr);
    ~w_detall_indicador() override;

    /** Does nothing, as designed; kept for the window's callers. */
    void carrega_dades_cap();

    /** True when the open event found the indicator's record. */
    bool recordFound() const { return m_recordFound; }
    /** The chart format read when the window opened; nullopt for a null or no record. */
    std::optional<int> chartFormat() const { return m_format; }

    /** The mark, the path or gs_notes differ from what is stored. */
    bool hasUnsavedEdits() const override;
    /** The back button's save: the mark, the path and the notes. */
    bool saveUnsavedEdits() override { return saveFlags(true); }

protected:
    void openEvent() override;

    void pb_1_clicked() override;
    void pb_2_clicked() override;
    void pb_3_clicked() override;
    void pb_4_clicked() override;
    void pb_5_clicked() override;
    void pb_6_clicked() override;
    /** Back: to the commitment summary. */
    void pb_tornar_clicked() override;

    /** Value grid clicked on `row` (0: no row). */
    virtual void dw_1_clicked(int xpos, int ypos, long row, const QString& objectName);
    /** New value. */
    virtual void pb_8_clicked();
    /** Open the attachment. */
    virtual void pb_9_clicked();
    /** Choose the attachment. */
    virtual void pb_10_clicked();
    /** Cancel: closes the detail, nothing saved. */
    virtual void pb_11_clicked();
    /** Notes. */
    virtual void pb_12_clicked();
    /** The not-applicable mark: hides the new-value button and disables the grid while ticked. */
    virtual void cbx_3_clicked();

private:
    void createControls();
    void connectSignals();
    void setTexts();
    void applyVectorLook();
    void showRecord();
    void setNotApplicableState(bool notApplicable);

    /**
     * The indicator flag save: reads the indicator's row again and stores the not-applicable mark
     * and the attachment path (with `withNotes` also gs_notes) that the user changed, in one
     * transaction; with nothing changed nothing is written. Nothing is written, and the user is
     * told, when the row is gone or another copy of the program changed any column of it since
     * this window read it (the notes: since gv_notes_read); a refused update is rolled back and
     * told. True once committed, or when there was nothing to store.
     */
    bool saveFlags(bool withNotes);
    /** The mark or the path (with `withNotes` also gs_notes) differ from what the window found stored. */
    bool editsDiffer(bool withNotes) const;
    /** The section button's save, then the frame's handler of `button` and the close. */
    void leaveForSection(Button button);

    bool m_recordFound = false;
    bool m_readFailed = false; // the opening read failed: nothing is stored over the record
    std::optional<int> m_format;
    /** The indicator's row as the window read it or its last save stored it. */
    QVariantList m_read;
    /** The mark and the path as the window showed them from m_read. */
    bool m_markRead = false;
    QString m_pathRead;

    // Own controls in creation order.
    StaticText* st_4 = nullptr;
    StaticText* st_3 = nullptr;
    SingleLineEdit* sle_3 = nullptr;
    SingleLineEdit* sle_2 = nullptr;
    CheckBox* cbx_2 = nullptr;
    CheckBox* cbx_1 = nullptr;
    DataWindowControl* dw_1 = nullptr;
    MultiLineEdit* mle_21 = nullptr;
    StaticText* st_2 = nullptr;
    StaticText* st_1 = nullptr;
    DataWindowControl* dw_2 = nullptr;
    CheckBox* cbx_3 = nullptr;
    DataWindowControl* dw_3 = nullptr;
    Picture* p_1 = nullptr;
    PictureButton* pb_8 = nullptr;
    SingleLineEdit* sle_4 = nullptr;
    PictureButton* pb_9 = nullptr;
    StaticText* st_5 = nullptr;
    DataWindowControl* dw_4 = nullptr;
    PictureButton* pb_10 = nullptr;
    PictureButton* pb_11 = nullptr;
    MultiLineEdit* mle_11 = nullptr;
    DataWindowControl* dw_5 = nullptr;
    PictureButton* pb_12 = nullptr;
    Graph* gr_1 = nullptr;
    Picture* p_peu = nullptr;
};
