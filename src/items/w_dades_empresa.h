// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/w_avaluacio.h"

#include <QVariant>

#include <array>

class DataWindowControl;
class Picture;
class SingleLineEdit;
class StaticText;

/**
 * The company data form: the enterprise's record, row 1 of t_empresa, in ten labelled edits
 * (name, address, town, nature, legal form, number of workers, telephone, fax, e-mail, web).
 * It reads no selection global, so every item that leads here shows the same record.
 *
 * Edit k shows column k + 1 of d_empresa and takes at most the column's 50 characters. Back
 * writes the ten texts into the record and commits, then returns to the item list; when the write
 * fails the transaction is rolled back, the user is told and the form stays open with what was
 * typed. The record written is the one the form showed (by its key): when another record stands
 * first now, or the record is gone, nothing is written. An empty table gets its record, codigo 1.
 * The section buttons, the exit button and the close box leave without writing, after asking
 * about unsaved edits. A record that could not be read is said so and never written over.
 */
class w_dades_empresa : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_dades_empresa)

public:
    explicit w_dades_empresa(QWidget* parent = nullptr);
    ~w_dades_empresa() override;

    /** Number of company fields, and the width of each of their columns. */
    static constexpr int fieldCount = 10;
    static constexpr int fieldWidth = 50;

    /** An edit differs from the record as the opening read it (or the last save wrote it). */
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
    /** Writes the ten edits into the record and commits; false (told, rolled back) otherwise. */
    bool save();

    // st_dempresa[k - 1] and sle_dempresa[k - 1] are st_dempresak and sle_dempresak.
    std::array<StaticText*, fieldCount> st_dempresa{};
    std::array<SingleLineEdit*, fieldCount> sle_dempresa{};
    DataWindowControl* dw_1 = nullptr;
    Picture* p_1 = nullptr;

    // codigo of the record the open event showed; null when it showed none.
    QVariant m_key;
    QVariantList m_shown; // the row as the opening read it: a save writes only over what the user saw
    bool m_readFailed = false; // the opening read failed: nothing is written over the record
};
