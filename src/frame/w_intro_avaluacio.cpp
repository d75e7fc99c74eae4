// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/w_intro_avaluacio.h"

#include "common/globals.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/desktop/ProgramPath.h"
#include "platform/windows/WindowRegistry.h"

namespace {

const QString borderPicture = QStringLiteral("IMATGES\\senefa.gif");
const QString borderPictureHighContrast = QStringLiteral("imatges\\senefa-bn.gif");

Picture* borderStrip(QWidget* window, const char* name, int x)
{
    auto* strip = new Picture(window);
    strip->setObjectName(QLatin1String(name));
    placeInUnits(strip, x, 2356, 5851, 300);
    strip->setOriginalSize(true);
    strip->setPictureName(borderPicture);
    return strip;
}

} // namespace

w_intro_avaluacio::w_intro_avaluacio(QWidget* parent)
    : w_avaluacio(parent)
{
    setWindowTitle(QString());
    pb_1->setEnabled(false);
    createControls();
}

w_intro_avaluacio::~w_intro_avaluacio() = default;

void w_intro_avaluacio::createControls()
{
    rte_m1 = new RichTextEdit(this);
    rte_m1->setObjectName(QStringLiteral("rte_m1"));
    placeInUnits(rte_m1, 494, 704, 3735, 1412);
    rte_m1->setDisplayOnly(true);
    rte_m1->setVScrollBar(true);
    rte_m1->setHScrollBar(false);
    rte_m1->setToolbarVisible(false);
    rte_m1->setPopupMenu(false);
    rte_m1->setBorder(ControlSupport::Border::None);
    // Out of the Tab chain; a click still focuses it so the reader can select and copy.
    rte_m1->setFocusPolicy(Qt::ClickFocus);

    st_1 = new StaticText(this);
    st_1->setObjectName(QStringLiteral("st_1"));
    placeInUnits(st_1, 494, 524, 3735, 120);
    st_1->setDesignFont(QStringLiteral("Verdana"), 12, true);

    p_cenefa1 = borderStrip(this, "p_cenefa1", 0);
    p_cenefa2 = borderStrip(this, "p_cenefa2", 4690);
}

QString w_intro_avaluacio::documentPath()
{
    return gs_dir + QStringLiteral("docs\\") + gs_ruta + QStringLiteral("\\Intro_avaluacio.rtf");
}

void w_intro_avaluacio::openEvent()
{
    w_avaluacio::openEvent();
    st_1->setText(gs_literal[57]);
    setWindowTitle(gs_literal[4]);
    setBackColor(gl_color[34]);
    pb_tornar->setToolTip(gs_literal[62]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_help->setToolTip(gs_literal[76]);
    rte_m1->setBackColor(gl_color[34]);
    st_1->setBackColor(gl_color[34]);
    st_1->setTextColor(gl_color[48]);
    if (gi_altcontrast == 1) {
        p_cenefa1->setPictureName(borderPictureHighContrast);
        p_cenefa2->setPictureName(borderPictureHighContrast);
        rte_m1->setBackColor(gl_color[50]);
    }
    // A missing or unreadable document leaves the area empty; the page says nothing about it.
    (void)rte_m1->insertDocument(ProgramPath::resolve(documentPath()), true);
    setFocus();
}

void w_intro_avaluacio::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_intro_avaluacio::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_intro_avaluacio::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_intro_avaluacio::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_intro_avaluacio::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_intro_avaluacio::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

void w_intro_avaluacio::pb_tornar_clicked()
{
    navigationStub(Button::pb_tornar);
}

void w_intro_avaluacio::pb_sortir_clicked()
{
    navigationStub(Button::pb_sortir);
}

VEK_REGISTER_WINDOW(w_intro_avaluacio)
