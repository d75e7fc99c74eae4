// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/w_quees.h"

#include "platform/controls/PictureButton.h"
#include "platform/windows/WindowRegistry.h"

w_quees::w_quees(QWidget* parent)
    : w_conceptes(parent)
{
    setDesignSize(5230, 3004);
    pb_2->setEnabled(false);
    createDocumentArea();
}

w_quees::~w_quees() = default;

void w_quees::openEvent()
{
    w_conceptes::openEvent();
    showPage(5, 5, QStringLiteral("quees.rtf"));
    setFocus();
}

void w_quees::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}
void w_quees::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}
void w_quees::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}
void w_quees::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}
void w_quees::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}
void w_quees::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}
void w_quees::pb_tornar_clicked()
{
    navigationStub(Button::pb_tornar);
}

VEK_REGISTER_WINDOW(w_quees)
