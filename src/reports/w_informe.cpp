// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/w_informe.h"

#include "platform/PictureButton.h"
#include "platform/WindowRegistry.h"
#include "startup/globals.h"

w_informe::w_informe(QWidget* parent)
    : w_avaluacio(parent)
{
    pb_5->setEnabled(false);
}

w_informe::~w_informe() = default;

void w_informe::openEvent()
{
    w_avaluacio::openEvent();
    setMaximized();
    setWindowTitle(gs_literal[39]);
    pb_tornar->setToolTip(gs_literal[62]);
}

void w_informe::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_informe::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_informe::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_informe::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_informe::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_informe::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

void w_informe::pb_tornar_clicked()
{
    navigationStub(Button::pb_tornar);
}

VEK_REGISTER_WINDOW(w_informe)
