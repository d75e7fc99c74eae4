// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/w_items.h"

#include "common/OpeningReads.h"
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"

#include <cmath>
#include <optional>

namespace {

} // namespace

w_items::w_items(QWidget* parent)
    : w_avaluacio(parent)
{
    createControls();
    connectSignals();
}

w_items::~w_items() = default;

void w_items::createControls()
{
    setDesignSize(4754, 3164);
    pb_2->setEnabled(false);
    placeInUnits(st_cap, 0, 0, 2857, 376);
    r_peu->place(0, 2740, 7209, 1092);

    dw_1 = new DataWindowControl(this);
    dw_1->setObjectName(QStringLiteral("dw_1"));
    placeInUnits(dw_1, 535, 776, 3305, 1792);
    dw_1->setDataObject(QStringLiteral("d_w_items"));
    dw_1->setFocusPolicy(Qt::NoFocus);
    dw_1->raise();

    st_items1 = new StaticText(this);
    st_items1->setObjectName(QStringLiteral("st_items1"));
    placeInUnits(st_items1, 539, 664, 3291, 64);
    st_items1->setDesignFont(QStringLiteral("Verdana"), 10, true);
    st_items1->setTextColor(Color::White);
    st_items1->setBackColor(Color::ButtonFace);
    st_items1->setText(QStringLiteral("none"));
    st_items1->raise();

    dw_2 = new DataWindowControl(this);
    dw_2->setObjectName(QStringLiteral("dw_2"));
    placeInUnits(dw_2, 4046, 1420, 686, 400);
    dw_2->setDataObject(QStringLiteral("d_items"));
    dw_2->setFocusPolicy(Qt::NoFocus);
    dw_2->raise();

    p_1 = new Picture(this);
    p_1->setObjectName(QStringLiteral("p_1"));
    placeInUnits(p_1, 4160, 2288, 457, 400);
    p_1->setOriginalSize(true);
    p_1->setPictureName(QStringLiteral("IMATGES\\VEK-fonsBlauVEK.jpg"));
    p_1->setFocusPolicy(Qt::NoFocus);
}

void w_items::connectSignals()
{
    connect(dw_1, &DataWindowControl::clicked, this, &w_items::dw_1_clicked);
}

void w_items::openEvent()
{
    w_avaluacio::openEvent();

    // The header takes the names' colour: the palette's header-text entry 49 is black in both
    // palettes, as is the list's background in high contrast.
    dw_1->setGridColor(paletteColor(1));
    dw_1->setObjectBackground(QStringLiteral("nom"), paletteColor(1));
    dw_1->setObjectColor(QStringLiteral("nom_t"), paletteColor(50));
    dw_1->setObjectColor(QStringLiteral("nom"), paletteColor(50));

    st_items1->setBackColor(gl_color[34]);
    st_items1->setTextColor(gl_color[48]);
    setBackColor(gl_color[34]);

    setWindowTitle(gs_literal[10]);
    st_items1->setText(gs_literal[50]);

    pb_sortir->setToolTip(gs_literal[82]);
    pb_tornar->setToolTip(gs_literal[62]);
    pb_help->setToolTip(gs_literal[76]);

    dw_2->hide();

    DataStore& names = dw_1->store();
    DataStore& items = dw_2->store();
    names.setTransObject(sqlca);
    items.setTransObject(sqlca);
    OpeningReads reads;
    names.retrieve();
    items.retrieve();
    reads.tell(this);
    names.setRow(1);

    // With no items there is no first document name: it is left empty.
    gi_row_items = 1;
    gs_docname = items.getItemString(items.getRow(), QStringLiteral("arxiu"));
}

void w_items::dw_1_clicked(int /*xpos*/, int /*ypos*/, long row, const QString& /*objectName*/)
{
    gi_row_items = static_cast<qint32>(row);
    if (row == 0)
        return;

    DataStore& items = dw_2->store();
    items.setRow(row);
    const long current = items.getRow();
    gs_docname = items.getItemString(current, QStringLiteral("arxiu"));
    const std::optional<double> windowFlag = items.getItemNumber(current, QStringLiteral("window_sn"));
    const QString window = items.getItemString(current, QStringLiteral("window"));

    if (windowFlag && std::trunc(*windowFlag) == 1.0) {
        if (window == QLatin1String("w_empresa")) {
            WindowRegistry::open(QStringLiteral("w_dades_empresa"), mainWindow());
            WindowRegistry::close(this);
        }
        return;
    }
    WindowRegistry::open(QStringLiteral("w_items_2"), mainWindow());
    WindowRegistry::close(this);
}

void w_items::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_items::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_items::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_items::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_items::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_items::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

void w_items::pb_tornar_clicked()
{
    navigationStub(Button::pb_tornar);
}

VEK_REGISTER_WINDOW(w_items)
