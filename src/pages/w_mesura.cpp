// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/w_mesura.h"

#include "platform/controls/PictureButton.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/windows/WindowRegistry.h"

w_mesura::w_mesura(QWidget* parent)
    : w_conceptes(parent)
{
    setDesignSize(5230, 3056);
    pb_5->setEnabled(false);
    createDocumentArea();
    rte_m1->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(pb_6, rte_m1);
    setTabOrder(rte_m1, pb_tornar);
}

w_mesura::~w_mesura() = default;

void w_mesura::openEvent()
{
    w_conceptes::openEvent();
    showPage(8, 56, QStringLiteral("mesura.rtf"));
}

void w_mesura::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}
void w_mesura::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}
void w_mesura::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}
void w_mesura::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}
void w_mesura::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}
void w_mesura::pb_tornar_clicked()
{
    navigationStub(Button::pb_tornar);
}

VEK_REGISTER_WINDOW(w_mesura)
