// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/ResponseWindow.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <array>
#include <optional>

class DataStore;
class DataWindowControl;
class EditMask;
class GroupBox;
class MultiLineEdit;
class Picture;
class PictureButton;
class RadioButton;
class SingleLineEdit;
class StaticText;

/**
 * The value dialog (modal): one dated value row of the indicator gi_kindicador, the stored row at
 * position gi_row_valors among the indicator's rows (in date order, then key order), or a new one
 * when gi_row_valors is 0. It shows up to five value fields, as many as the indicator's column
 * count, or a traffic light when the count is 0.
 *
 * Its state lives in class-wide variables (si_cols, si_grafic, sd_data, si_valor), one copy for
 * every opening. A dialog for a new value starts from empty fields and values at 0, never from
 * what an earlier opening left.
 *
 * Save and delete are each one transaction. An edited or deleted row is first read again and
 * checked: it must still have the key the dialog loaded and, for a save, the values it loaded;
 * otherwise nothing is written and the user is told. A refused write is rolled back and told
 * with the database's text, and the dialog stays open with what was typed. So do a date that is
 * no real date, a value field whose text is no number in the edition's form (or one too large
 * for a double), a traffic light with no colour chosen, a zero first value of a percentage
 * (format 6) indicator and an indicator that could not be read. A value field keeps its text as
 * typed; an empty first value is 0, an empty later value is not written. A stored row gets only
 * the fields whose text differs from the text the dialog showed, so a value shown rounded to 15
 * digits is left as stored when it is not touched. Only after a commit does the dialog close and
 * the indicator detail open again, showing the stored rows. A new row's key is one above the
 * largest stored key, in 32 bits, and is never given twice.
 *
 * The exit button and the close box first ask about unsaved edits; cancel leaves without them.
 * When the opening read fails the user is told, and the dialog stores nothing.
 */
class w_valors_ind : public ResponseWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_valors_ind)

public:
    explicit w_valors_ind(QWidget* parent = nullptr);
    ~w_valors_ind() override;

    /** The date, a value or the light differs from what the dialog showed when it opened. */
    bool hasUnsavedEdits() const override;
    /** The save button's save; true once it stored the row and the dialog closed. */
    bool saveUnsavedEdits() override;

protected:
    void openEvent() override;

private:
    /** What the dialog loaded of a stored row, to find it again and to see whether it changed. */
    struct LoadedRow {
        qint64 key = 0;
        QVariant data;
        std::array<QVariant, 5> values;
    };

    void createControls();
    void connectSignals();
    void dressDialog();
    void readIndicator();
    void loadRow();
    void showLamp(int code);

    void pb_1_clicked();
    void pb_2_clicked();
    void pb_3_clicked();
    void pb_help_clicked();
    void pb_sortir_clicked();
    void em_1_modified();
    void valueModified(int k);

    /** False, after telling the user, when a shown value field holds a text that is no number a double holds. */
    bool shownValuesAreNumbers();
    /** The traffic-light code of the checked radio button, nullopt when none is checked. */
    std::optional<int> checkedCode() const;
    /** Reads the indicator's rows again; row gi_row_valors when it is still the row loaded, else 0; -1 when the read
     * failed. */
    long findLoadedRow(DataStore& rows, bool sameValues) const;
    /** findLoadedRow(), telling the user when the read failed or the row changed: then 0. */
    long loadedRowOrSay(DataStore& rows, bool sameValues);
    /** Sets the row's date and the values the column count covers. */
    void setRowItems(DataStore& rows, long row) const;
    /** Closes the dialog and the detail and opens the detail again on the stored rows. */
    void showStoredRows();

    // The dialog's class-wide variables: column count and chart format (null when stored so),
    // the row's date, and the five values (null when the stored column is).
    static inline std::optional<qint64> si_cols;
    static inline std::optional<qint64> si_grafic;
    static inline QDate sd_data;
    static inline std::array<std::optional<double>, 5> si_valor{0.0, 0.0, 0.0, 0.0, 0.0};

    std::optional<LoadedRow> m_loaded;
    bool m_indicatorFound = false;
    /** The fields as the opening showed them: the date, the five values and the light. */
    QStringList shownState() const;
    QStringList m_shownState;
    bool m_readFailed = false; // the opening read failed: nothing is stored

    PictureButton* pb_help = nullptr;
    PictureButton* pb_sortir = nullptr;
    MultiLineEdit* mle_11 = nullptr;
    RadioButton* rb_sema3 = nullptr;
    RadioButton* rb_sema2 = nullptr;
    RadioButton* rb_sema1 = nullptr;
    Picture* p_1 = nullptr;
    PictureButton* pb_3 = nullptr;
    PictureButton* pb_2 = nullptr;
    EditMask* em_1 = nullptr;
    MultiLineEdit* mle_1 = nullptr;
    StaticText* st_vi9 = nullptr;
    StaticText* st_vi8 = nullptr;
    StaticText* st_vi6 = nullptr;
    SingleLineEdit* sle_6 = nullptr;
    DataWindowControl* dw_2 = nullptr;
    SingleLineEdit* sle_5 = nullptr;
    SingleLineEdit* sle_4 = nullptr;
    SingleLineEdit* sle_3 = nullptr;
    SingleLineEdit* sle_2 = nullptr;
    DataWindowControl* dw_1 = nullptr;
    StaticText* st_vi5 = nullptr;
    StaticText* st_vi4 = nullptr;
    StaticText* st_vi3 = nullptr;
    StaticText* st_vi2 = nullptr;
    StaticText* st_vi1 = nullptr;
    PictureButton* pb_1 = nullptr;
    GroupBox* gb_1 = nullptr;
};
