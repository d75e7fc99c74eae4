// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/w_metodologia.h"

#include "platform/controls/PictureButton.h"
#include "platform/windows/WindowRegistry.h"

w_metodologia::w_metodologia(QWidget* parent)
    : w_conceptes(parent)
{
    setDesignSize(5230, 3064);
    pb_4->setEnabled(false);
    createDocumentArea();
}

w_metodologia::~w_metodologia() = default;

void w_metodologia::openEvent()
{
    w_conceptes::openEvent();
    showPage(7, 7, QStringLiteral("metodologia.rtf"));
}

void w_metodologia::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}
void w_metodologia::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}
void w_metodologia::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}
void w_metodologia::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}
void w_metodologia::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}
void w_metodologia::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}
void w_metodologia::pb_tornar_clicked()
{
    navigationStub(Button::pb_tornar);
}

VEK_REGISTER_WINDOW(w_metodologia)
