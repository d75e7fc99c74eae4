// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/w_avaluacio.h"

#include "common/ProgramHelp.h"
#include "common/globals.h"
#include "platform/controls/DrawingControl.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/windows/WindowRegistry.h"

namespace {

const QString sectionPicture = QStringLiteral("ICONES\\ico_boto.JPG");

PictureButton* sectionButton(QWidget* window, const char* name, int x, int width)
{
    auto* button = new PictureButton(window);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, x, 280, width, 108);
    button->setPictureName(sectionPicture);
    button->setDesignFont(QStringLiteral("Verdana"), 9, true);
    return button;
}

PictureButton* smallButton(QWidget* window, const char* name, int y, const QString& picture)
{
    auto* button = new PictureButton(window);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, 4370, y, 247, 224);
    button->setPictureName(picture);
    return button;
}

Picture* logo(QWidget* window, const char* name, int x, int y, int width, int height, const QString& picture)
{
    auto* control = new Picture(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, x, y, width, height);
    if (!picture.isEmpty())
        control->setPictureName(picture);
    return control;
}

} // namespace

w_avaluacio::w_avaluacio(QWidget* parent)
    : Window(parent)
{
    setDesignSize(5230, 3164);
    // Not centred: the registry centres a window by moving it after its open event, and a move
    // drops the maximised state that the open event set.
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setMaximized();
    createControls();
    connectSignals();
}

w_avaluacio::~w_avaluacio() = default;

void w_avaluacio::createControls()
{
    pb_1 = sectionButton(this, "pb_1", 64, 489);
    pb_help = smallButton(this, "pb_help", 1200, QStringLiteral("ICONES\\ico_ajuda.gif"));
    pb_tornar = smallButton(this, "pb_tornar", 672, QStringLiteral("ICONES\\ico_tornar.gif"));
    pb_sortir = smallButton(this, "pb_sortir", 936, QStringLiteral("ICONES\\ico_sortir.gif"));
    p_logo2 = logo(this, "p_logo2", 4338, 92, 315, 248, QStringLiteral("LOGOS\\logo_entitat.gif"));
    p_logo1 = logo(this, "p_logo1", 3922, 156, 315, 124, QStringLiteral("LOGOS\\logo_programa.gif"));
    p_logo3 = logo(this, "p_logo3", 3602, 64, 347, 304, {});
    pb_6 = sectionButton(this, "pb_6", 2898, 786);
    pb_5 = sectionButton(this, "pb_5", 2149, 489);
    pb_4 = sectionButton(this, "pb_4", 1627, 489);
    pb_3 = sectionButton(this, "pb_3", 1106, 489);
    pb_2 = sectionButton(this, "pb_2", 585, 489);

    st_cap = new StaticText(this);
    st_cap->setObjectName(QStringLiteral("st_cap"));
    placeInUnits(st_cap, 0, 0, 2816, 376);
    st_cap->setDesignFont(QStringLiteral("Verdana"), 55, false);
    // The header text reaches down into the row of section buttons, which lie in front of it.
    st_cap->lower();

    r_cap = new Rectangle(this);
    r_cap->setObjectName(QStringLiteral("r_cap"));
    r_cap->place(0, 0, 6501, 460);
    r_cap->setLineThickness(4);

    r_peu = new Rectangle(this);
    r_peu->setObjectName(QStringLiteral("r_peu"));
    r_peu->place(0, 2752, 7209, 1092);
    r_peu->setLineStyle(DrawingControl::LineStyle::Transparent);

    r_boto8 = new Rectangle(this);
    r_boto8->setObjectName(QStringLiteral("r_boto8"));
    r_boto8->place(2862, 248, 859, 168);
    r_boto8->setLineThickness(4);
    r_boto8->setLineColor(Color::White);

    setTabOrder(pb_1, pb_2);
    setTabOrder(pb_2, pb_3);
    setTabOrder(pb_3, pb_4);
    setTabOrder(pb_4, pb_5);
    setTabOrder(pb_5, pb_6);
    setTabOrder(pb_6, pb_tornar);
    setTabOrder(pb_tornar, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_avaluacio::connectSignals()
{
    connect(pb_1, &PictureButton::clicked, this, &w_avaluacio::pb_1_clicked);
    connect(pb_2, &PictureButton::clicked, this, &w_avaluacio::pb_2_clicked);
    connect(pb_3, &PictureButton::clicked, this, &w_avaluacio::pb_3_clicked);
    connect(pb_4, &PictureButton::clicked, this, &w_avaluacio::pb_4_clicked);
    connect(pb_5, &PictureButton::clicked, this, &w_avaluacio::pb_5_clicked);
    connect(pb_6, &PictureButton::clicked, this, &w_avaluacio::pb_6_clicked);
    connect(pb_tornar, &PictureButton::clicked, this, &w_avaluacio::pb_tornar_clicked);
    connect(pb_help, &PictureButton::clicked, this, &w_avaluacio::pb_help_clicked);
    connect(pb_sortir, &PictureButton::clicked, this, &w_avaluacio::pb_sortir_clicked);
}

void w_avaluacio::openEvent()
{
    Window::openEvent();
    setMaximized();
    p_logo3->hide();
    setBackColor(gl_color[1]);

    st_cap->setBackColor(gl_color[1]);
    st_cap->setTextColor(gl_color[2]);
    st_cap->setText(gs_literal[2]);

    r_cap->setFillColor(gl_color[1]);
    r_cap->setLineColor(gl_color[1]);
    r_peu->setFillColor(gl_color[1]);
    r_boto8->setFillColor(gl_color[1]);

    pb_1->setText(gs_literal[28]);
    pb_2->setText(gs_literal[10]);
    pb_3->setText(gs_literal[29]);
    pb_4->setText(gs_literal[30]);
    pb_5->setText(gs_literal[39]);
    pb_6->setText(gs_literal[3]);

    pb_help->setToolTip(gs_literal[76]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_1->setToolTip(gs_literal[70]);
    pb_2->setToolTip(gs_literal[71]);
    pb_3->setToolTip(gs_literal[72]);
    pb_4->setToolTip(gs_literal[73]);
    pb_5->setToolTip(gs_literal[74]);
    pb_6->setToolTip(gs_literal[3]);

    setWindowTitle(gs_literal[2]);
    setFocus();
}

QWidget* w_avaluacio::mainWindow()
{
    return WindowRegistry::find(QStringLiteral("w_menu"));
}

void w_avaluacio::pb_1_clicked()
{
    WindowRegistry::open(QStringLiteral("w_intro_avaluacio"), mainWindow());
}

void w_avaluacio::pb_2_clicked()
{
    WindowRegistry::open(QStringLiteral("w_items"), mainWindow());
}

void w_avaluacio::pb_3_clicked()
{
    gi_vector = 1;
    WindowRegistry::open(QStringLiteral("w_preguntes"), mainWindow());
}

void w_avaluacio::pb_4_clicked()
{
    gi_vector = 1;
    WindowRegistry::open(QStringLiteral("w_vector"), mainWindow());
}

void w_avaluacio::pb_5_clicked()
{
    WindowRegistry::open(QStringLiteral("w_informe"), mainWindow());
}

void w_avaluacio::pb_6_clicked()
{
    WindowRegistry::open(QStringLiteral("w_introduccio"), mainWindow());
}

void w_avaluacio::pb_tornar_clicked() { }

void w_avaluacio::pb_help_clicked()
{
    ProgramHelp::show(this);
}

void w_avaluacio::pb_sortir_clicked()
{
    (void)WindowRegistry::leave(QStringLiteral("w_menu"));
}

void w_avaluacio::frameClicked(Button button)
{
    switch (button) {
    case Button::pb_1:
        w_avaluacio::pb_1_clicked();
        break;
    case Button::pb_2:
        w_avaluacio::pb_2_clicked();
        break;
    case Button::pb_3:
        w_avaluacio::pb_3_clicked();
        break;
    case Button::pb_4:
        w_avaluacio::pb_4_clicked();
        break;
    case Button::pb_5:
        w_avaluacio::pb_5_clicked();
        break;
    case Button::pb_6:
        w_avaluacio::pb_6_clicked();
        break;
    case Button::pb_tornar:
        w_avaluacio::pb_tornar_clicked();
        break;
    case Button::pb_help:
        w_avaluacio::pb_help_clicked();
        break;
    case Button::pb_sortir:
        w_avaluacio::pb_sortir_clicked();
        break;
    }
}

void w_avaluacio::navigationStub(Button button)
{
    // The stub stores nothing, so unsaved edits are asked about before the next window opens.
    if (!WindowRegistry::mayClose(this))
        return;
    frameClicked(button);
    WindowRegistry::close(this);
}
