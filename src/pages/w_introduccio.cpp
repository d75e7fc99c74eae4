// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/w_introduccio.h"

#include "platform/controls/PictureButton.h"
#include "platform/windows/WindowRegistry.h"

w_introduccio::w_introduccio(QWidget* parent)
    : w_conceptes(parent)
{
    setDesignSize(5230, 3004);
    pb_1->setEnabled(false);
    createDocumentArea();
}

w_introduccio::~w_introduccio() = default;

void w_introduccio::openEvent()
{
    w_conceptes::openEvent();
    showPage(4, 4, QStringLiteral("introduccio.rtf"));
}

void w_introduccio::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}
void w_introduccio::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}
void w_introduccio::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}
void w_introduccio::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}
void w_introduccio::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}
void w_introduccio::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}
void w_introduccio::pb_tornar_clicked()
{
    navigationStub(Button::pb_tornar);
}

VEK_REGISTER_WINDOW(w_introduccio)
