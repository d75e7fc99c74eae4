// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/w_dades_empresa.h"

#include "common/SaveSequence.h"
#include "common/UnsavedEdits.h"
#include "common/globals.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"

namespace {

// The column of d_empresa that field k (1 to 10) shows; column number k + 1.
const std::array<const char*, w_dades_empresa::fieldCount> fieldColumns{"nom", "direccio", "localitat", "naturalesa",
    "forma_juridica", "numero_treballadors", "telefon", "fax", "mail", "web"};

} // namespace

w_dades_empresa::w_dades_empresa(QWidget* parent)
    : w_avaluacio(parent)
{
    createControls();
}

w_dades_empresa::~w_dades_empresa() = default;

void w_dades_empresa::createControls()
{
    pb_2->setEnabled(false);
    r_peu->place(0, 2740, 7209, 1092);
    placeInUnits(pb_tornar, 4256, 848, 247, 216);
    placeInUnits(pb_sortir, 4256, 1120, 247, 216);
    placeInUnits(pb_help, 4256, 1400, 247, 216);

    // The labels are made from the ninth up to the first, then the tenth.
    for (int k : {9, 8, 7, 6, 5, 4, 3, 2, 1, 10}) {
        auto* label = new StaticText(this);
        label->setObjectName(QStringLiteral("st_dempresa%1").arg(k));
        placeInUnits(label, 503, 856 + 148 * (k - 1), 891, 64);
        label->setDesignFont(QStringLiteral("Verdana"), 10, true);
        label->setTextColor(Color::White);
        label->setBackColor(Color::ButtonFace);
        label->setText(QStringLiteral("e%1").arg(k));
        label->setFocusPolicy(Qt::NoFocus);
        label->raise();
        st_dempresa[static_cast<std::size_t>(k - 1)] = label;
    }
    for (int k = 1; k <= fieldCount; ++k) {
        auto* edit = new SingleLineEdit(this);
        edit->setObjectName(QStringLiteral("sle_dempresa%1").arg(k));
        placeInUnits(edit, 1650, 848 + 148 * (k - 1), 1801, 92);
        edit->setDesignFont(QStringLiteral("Verdana"), 10, false);
        edit->setTextColor(Color::WindowText);
        edit->setBorder(ControlSupport::Border::Lowered);
        edit->setLimit(fieldWidth);
        edit->setText(QStringLiteral("none"));
        edit->raise();
        sle_dempresa[static_cast<std::size_t>(k - 1)] = edit;
        // A screen reader names each field by the label beside it.
        st_dempresa[static_cast<std::size_t>(k - 1)]->setLabelFor(edit);
    }

    dw_1 = new DataWindowControl(this);
    dw_1->setObjectName(QStringLiteral("dw_1"));
    placeInUnits(dw_1, 526, 2200, 686, 400);
    dw_1->setDataObject(QStringLiteral("d_empresa"));
    dw_1->raise();

    p_1 = new Picture(this);
    p_1->setObjectName(QStringLiteral("p_1"));
    placeInUnits(p_1, 4160, 2288, 457, 400);
    p_1->setOriginalSize(true);
    p_1->setPictureName(QStringLiteral("IMATGES\\VEK-fonsBlauVEK.jpg"));
    p_1->setFocusPolicy(Qt::NoFocus);

    // Keyboard order: the ten edits, the section buttons, then back, exit and help.
    setTabOrder(sle_dempresa[0], sle_dempresa[1]);
    for (std::size_t i = 1; i + 1 < sle_dempresa.size(); ++i)
        setTabOrder(sle_dempresa[i], sle_dempresa[i + 1]);
    setTabOrder(sle_dempresa.back(), pb_1);
    setTabOrder(pb_1, pb_2);
    setTabOrder(pb_2, pb_3);
    setTabOrder(pb_3, pb_4);
    setTabOrder(pb_4, pb_5);
    setTabOrder(pb_5, pb_6);
    setTabOrder(pb_6, pb_tornar);
    setTabOrder(pb_tornar, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_dades_empresa::openEvent()
{
    w_avaluacio::openEvent();

    for (StaticText* label : st_dempresa)
        label->setBackColor(gl_color[31]);
    setBackColor(gl_color[31]);
    for (StaticText* label : st_dempresa)
        label->setTextColor(gl_color[48]);
    for (int k = 1; k <= fieldCount; ++k)
        st_dempresa[static_cast<std::size_t>(k - 1)]->setText(gs_literal[39 + k]);

    pb_tornar->setToolTip(gs_literal[62]);
    pb_help->setToolTip(gs_literal[76]);

    dw_1->hide();
    DataStore& company = dw_1->store();
    company.setTransObject(sqlca);
    m_readFailed = company.retrieve() < 0;
    if (m_readFailed)
        UnsavedEdits::showReadFailure(this, company.lastError());
    company.setRow(1);
    m_key = company.getItem(1, QStringLiteral("codigo"));
    m_shown = company.rowValues(1);

    // With no row, or a failed read, every edit is empty.
    for (int k = 1; k <= fieldCount; ++k)
        sle_dempresa[static_cast<std::size_t>(k - 1)]->setText(
            company.getItemString(company.getRow(), QLatin1String(fieldColumns[static_cast<std::size_t>(k - 1)])));

    pb_tornar->setFocus();
}

void w_dades_empresa::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_dades_empresa::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_dades_empresa::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_dades_empresa::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_dades_empresa::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_dades_empresa::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

void w_dades_empresa::pb_tornar_clicked()
{
    if (!save())
        return;
    WindowRegistry::open(QStringLiteral("w_items"), mainWindow());
    WindowRegistry::close(this);
}

bool w_dades_empresa::hasUnsavedEdits() const
{
    if (m_readFailed)
        return false;
    for (int k = 1; k <= fieldCount; ++k) {
        const QVariant read = m_shown.value(k);
        const QString stored = read.isNull() ? QString() : read.toString();
        if (sle_dempresa[static_cast<std::size_t>(k - 1)]->text() != stored)
            return true;
    }
    return false;
}

bool w_dades_empresa::save()
{
    if (m_readFailed) {
        UnsavedEdits::showNotStored(this);
        return false;
    }
    DataStore& company = dw_1->store();
    if (!SaveSequence::reread(company.retrieve(), company, this))
        return false;

    // Only the record that was shown is overwritten; a form that showed none adds it.
    const QVariant key = company.getItem(1, QStringLiteral("codigo"));
    if (key != m_key) {
        SaveSequence::showRowChanged(this);
        return false;
    }
    if (!key.isValid()) {
        const long added = company.insertRow(0);
        company.setItem(added, 1, qlonglong{1});
    } else {
        company.setOriginalValues(1, m_shown);
    }
    company.setRow(1);

    for (int k = 1; k <= fieldCount; ++k)
        company.setItem(company.getRow(), k + 1, sle_dempresa[static_cast<std::size_t>(k - 1)]->text());

    if (!SaveSequence::run(company, this))
        return false;
    // What is stored now is what the window shows, so a later save from it compares with that.
    m_shown = company.rowValues(1);
    return true;
}

VEK_REGISTER_WINDOW(w_dades_empresa)
