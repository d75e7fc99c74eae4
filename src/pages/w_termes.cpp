// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/w_termes.h"

#include "platform/controls/PictureButton.h"
#include "platform/windows/WindowRegistry.h"

w_termes::w_termes(QWidget* parent)
    : w_conceptes(parent)
{
    setDesignSize(5230, 3004);
    pb_3->setEnabled(false);
    createDocumentArea();
}

w_termes::~w_termes() = default;

void w_termes::openEvent()
{
    w_conceptes::openEvent();
    showPage(6, 6, QStringLiteral("termes.rtf"));
}

void w_termes::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}
void w_termes::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}
void w_termes::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}
void w_termes::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}
void w_termes::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}
void w_termes::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}
void w_termes::pb_tornar_clicked()
{
    navigationStub(Button::pb_tornar);
}

VEK_REGISTER_WINDOW(w_termes)
