// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_accessibilitat_2.h"

#include "common/OpeningReads.h"
#include "common/ProgramHelp.h"
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/WindowRegistry.h"

namespace {

constexpr long criteriaRow = 3;

PictureButton* makeButton(QWidget* parent, const char* name, int y, const char* picture)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, 4261, y, 256, 224);
    button->setPictureName(QLatin1String(picture));
    return button;
}

Rectangle* makeBand(QWidget* parent, const char* name, int y, int width)
{
    auto* band = new Rectangle(parent);
    band->setObjectName(QLatin1String(name));
    band->place(0, y, width, 96);
    band->setLineThickness(4);
    band->setLineColor(Color::WindowText);
    band->setFillColor(Color::WindowBackground);
    return band;
}

} // namespace

w_accessibilitat_2::w_accessibilitat_2(QWidget* parent)
    : ResponseWindow(parent)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setDesignSize(4713, 2880);
    setCentered(true);
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setBackColor(Color::ButtonFace);
    createControls();
    connectSignals();
}

w_accessibilitat_2::~w_accessibilitat_2() = default;

void w_accessibilitat_2::createControls()
{
    pb_help = makeButton(this, "pb_help", 812, "ICONES\\ico_ajuda.gif");

    st_1 = new StaticText(this);
    st_1->setObjectName(QStringLiteral("st_1"));
    placeInUnits(st_1, 334, 132, 3694, 76);
    st_1->setDesignFont(QStringLiteral("Verdana"), 12, true);
    st_1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    st_1->setText(QStringLiteral("none"));

    dw_1 = new DataWindowControl(this);
    dw_1->setObjectName(QStringLiteral("dw_1"));
    placeInUnits(dw_1, 3246, 1188, 686, 400);
    static_cast<void>(dw_1->setDataObject(QStringLiteral("d_textes")));
    dw_1->setFocusPolicy(Qt::NoFocus);

    pb_sortir = makeButton(this, "pb_sortir", 532, "ICONES\\ico_sortir.gif");
    pb_tornar = makeButton(this, "pb_tornar", 252, "ICONES\\ico_tornar.gif");

    mle_1 = new MultiLineEdit(this);
    mle_1->setObjectName(QStringLiteral("mle_1"));
    placeInUnits(mle_1, 334, 252, 3790, 2356);
    mle_1->setDesignFont(QStringLiteral("Verdana"), 10, false);
    mle_1->setDisplayOnly(true);
    mle_1->setVScrollBar(true);
    mle_1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mle_1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mle_1->setBorder(ControlSupport::Border::None);
    mle_1->setFocusPolicy(Qt::ClickFocus);
    mle_1->setText(QStringLiteral("CRITERIS D'ACCESSIBILITAT"));

    r_cap = makeBand(this, "r_cap", 0, 4933);
    r_peu = makeBand(this, "r_peu", 2720, 5257);

    setTabOrder(pb_tornar, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_accessibilitat_2::connectSignals()
{
    connect(pb_tornar, &PictureButton::clicked, this, &w_accessibilitat_2::pb_tornar_clicked);
    connect(pb_sortir, &PictureButton::clicked, this, &w_accessibilitat_2::pb_sortir_clicked);
    connect(pb_help, &PictureButton::clicked, this, &w_accessibilitat_2::pb_help_clicked);
}

void w_accessibilitat_2::openEvent()
{
    ResponseWindow::openEvent();
    setWindowTitle(gs_literal[79]);
    setBackColor(gl_color[50]);
    mle_1->setBackColor(gl_color[50]);
    mle_1->setTextColor(gl_color[49]);
    st_1->setBackColor(gl_color[50]);
    st_1->setTextColor(gl_color[49]);
    r_peu->setFillColor(gl_color[1]);
    r_cap->setFillColor(gl_color[1]);
    r_peu->setLineColor(gl_color[1]);
    r_cap->setLineColor(gl_color[1]);
    st_1->setText(gs_literal[79]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_help->setToolTip(gs_literal[76]);
    pb_tornar->setToolTip(gs_literal[62]);
    dw_1->setVisible(false);

    dw_1->store().setTransObject(sqlca);
    OpeningReads reads;
    dw_1->store().retrieve();
    mle_1->setText(dw_1->store().getItemString(criteriaRow, QStringLiteral("textes")));
    reads.tell(this);
}

void w_accessibilitat_2::pb_tornar_clicked()
{
    WindowRegistry::close(this);
}

void w_accessibilitat_2::pb_sortir_clicked()
{
    (void)WindowRegistry::leave(QStringLiteral("w_menu"));
}

void w_accessibilitat_2::pb_help_clicked()
{
    ProgramHelp::show(this);
}

VEK_REGISTER_WINDOW(w_accessibilitat_2)
