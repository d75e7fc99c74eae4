// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/w_informe3.h"

#include "platform/PictureButton.h"
#include "platform/WindowRegistry.h"
#include "startup/globals.h"

w_informe3::w_informe3(QWidget* parent)
    : w_avaluacio(parent)
{
}

w_informe3::~w_informe3() = default;

void w_informe3::openEvent()
{
    w_avaluacio::openEvent();
    setWindowTitle(gs_literal[39]);
    pb_tornar->setToolTip(gs_literal[62]);
}

void w_informe3::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_informe3::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_informe3::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_informe3::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_informe3::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_informe3::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

void w_informe3::pb_tornar_clicked()
{
    WindowRegistry::open(QStringLiteral("w_informe"), mainWindow());
    WindowRegistry::close(this);
}

VEK_REGISTER_WINDOW(w_informe3)
