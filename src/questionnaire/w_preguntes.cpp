// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionnaire/w_preguntes.h"

#include "common/ChartDataFile.h"
#include "common/OpeningReads.h"
#include "common/VectorButton.h"
#include "common/globals.h"
#include "platform/charts/RadarChart.h"
#include "platform/controls/Color.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"

#include <QTableView>

#include <optional>

w_preguntes::w_preguntes(QWidget* parent)
    : w_avaluacio(parent)
{
    createControls();
    connectSignals();
}

w_preguntes::~w_preguntes() = default;

void w_preguntes::createControls()
{
    // Changes to the frame's design: the small buttons stand in one row below the list, the
    // footer band starts higher, and the button of this very section cannot be pressed.
    placeInUnits(pb_tornar, 3250, 2456, 247, 224);
    placeInUnits(pb_sortir, 3543, 2456, 247, 224);
    placeInUnits(pb_help, 3835, 2456, 247, 224);
    r_peu->place(0, 2740, 7209, 1092);
    pb_3->setEnabled(false);

    pb_7 = createVectorButton(this, "pb_7", 91, 699, QStringLiteral("icones\\ico_econocmic.JPG"));
    pb_8 = createVectorButton(this, "pb_8", 791, 699, QStringLiteral("icones\\ico_ambiental.JPG"));
    pb_9 = createVectorButton(this, "pb_9", 1481, 695, QStringLiteral("icones\\ico_social.JPG"));

    ole_1 = new RadarChart(this);
    ole_1->setObjectName(QStringLiteral("ole_1"));
    placeInUnits(ole_1, 96, 672, 2085, 1824);
    ole_1->raise();

    dw_1 = new DataWindowControl(this);
    dw_1->setObjectName(QStringLiteral("dw_1"));
    placeInUnits(dw_1, 2235, 544, 2336, 1744);
    dw_1->setDataObject(QStringLiteral("d_w_preguntes"));

    p_1 = new Picture(this);
    p_1->setObjectName(QStringLiteral("p_1"));
    placeInUnits(p_1, 4160, 2288, 457, 400);
    p_1->setOriginalSize(true);
    p_1->setPictureName(QStringLiteral("IMATGES\\VEK-fonsBlauVEK.gif"));
    p_1->setFocusPolicy(Qt::NoFocus);

    setTabOrder(pb_6, pb_7);
    setTabOrder(pb_7, pb_8);
    setTabOrder(pb_8, pb_9);
    setTabOrder(pb_9, pb_help);
    setTabOrder(pb_help, pb_tornar);
    setTabOrder(pb_tornar, pb_sortir);
}

void w_preguntes::connectSignals()
{
    connect(pb_7, &PictureButton::clicked, this, &w_preguntes::pb_7_clicked);
    connect(pb_8, &PictureButton::clicked, this, &w_preguntes::pb_8_clicked);
    connect(pb_9, &PictureButton::clicked, this, &w_preguntes::pb_9_clicked);
    connect(dw_1, &DataWindowControl::clicked, this, &w_preguntes::dw_1_clicked);
    connect(dw_1, &DataWindowControl::doubleClicked, this, &w_preguntes::dw_1_clicked);
}

void w_preguntes::openEvent()
{
    w_avaluacio::openEvent();
    setMaximized();
    setBackColor(gl_color[31]);

    for (const char* header : {"vector_t", "pregunta_t", "valor_t"}) {
        dw_1->setObjectColor(QLatin1String(header), paletteColor(50));
        dw_1->setObjectBackground(QLatin1String(header), paletteColor(1));
    }
    dw_1->setGridColor(paletteColor(31));
    for (const char* column : {"vector", "pregunta", "valor"}) {
        dw_1->setObjectColor(QLatin1String(column), paletteColor(48));
        dw_1->setObjectBackground(QLatin1String(column), paletteColor(6));
    }

    if (gi_altcontrast == 1) {
        pb_7->setPictureName(gs_dir + QStringLiteral("icones\\ico_boto.jpg"));
        pb_8->setPictureName(gs_dir + QStringLiteral("icones\\ico_boto.jpg"));
        pb_9->setPictureName(gs_dir + QStringLiteral("icones\\ico_boto.jpg"));
    }

    setWindowTitle(gs_literal[29]);
    pb_7->setText(gs_literal[13]);
    pb_8->setText(gs_literal[11]);
    pb_9->setText(gs_literal[12]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_tornar->setToolTip(gs_literal[62]);
    pb_help->setToolTip(gs_literal[76]);
    pb_3->setEnabled(false);

    OpeningReads reads;
    loadQuestions();

    // Rows that were not read make no chart, and no chart is shown from another opening's file.
    if (!reads.tell(this))
        ole_1->navigate(gs_dir + QStringLiteral("grafic_1\\Circumplex.swf"));
}

void w_preguntes::loadQuestions()
{
    // The questions serve this opening only: the chart file and the list are built from them.
    DataStore questions;
    questions.setDataObject(QStringLiteral("d_preguntes"));
    questions.setTransObject(sqlca);
    if (questions.retrieve() != -1)
        escriu_dades_grafic(gs_dir + QStringLiteral("grafic_1\\data.xml"), ChartKind::Questions, questions);

    dw_1->setObjectText(QStringLiteral("vector_t"), QStringLiteral("  ") + gs_literal[14]);
    dw_1->setObjectText(QStringLiteral("pregunta_t"), QStringLiteral("  ") + gs_literal[15]);
    dw_1->setObjectText(QStringLiteral("valor_t"), QStringLiteral("  ") + gs_literal[16]);

    dw_1->reset();
    DataStore& list = dw_1->store();
    for (long k = 1; k <= questions.rowCount(); ++k) {
        questions.setRow(k);
        const QString question = questions.getItemString(k, QStringLiteral("preg_cat"));
        const std::optional<qint64> answer = questions.getItemInteger(k, QStringLiteral("valor"));
        const std::optional<qint64> vector = questions.getItemInteger(k, QStringLiteral("vector"));

        // The new row becomes the current one; the view follows once the rows are in.
        const long row = list.insertRow(0);
        list.scrollToRow(row);
        // Any other vector, or none, leaves the cell empty; the row keeps its place all the same.
        if (vector == 1)
            list.setItem(row, 1, gs_literal[13]);
        if (vector == 2)
            list.setItem(row, 1, gs_literal[11]);
        if (vector == 3)
            list.setItem(row, 1, gs_literal[12]);
        list.setItem(row, 2, question);
        list.setItem(row, 3, answer ? QVariant::fromValue(static_cast<qlonglong>(*answer)) : QVariant());
    }
    // The grid has not been shown yet: its rows are laid out first, so that the scroll lands.
    dw_1->view()->doItemsLayout();
    dw_1->scrollToRow(list.rowCount());
}

void w_preguntes::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_preguntes::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_preguntes::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_preguntes::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_preguntes::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_preguntes::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

void w_preguntes::pb_tornar_clicked()
{
    navigationStub(Button::pb_tornar);
}

void w_preguntes::pb_7_clicked()
{
    openVector(1);
}

void w_preguntes::pb_8_clicked()
{
    openVector(2);
}

void w_preguntes::pb_9_clicked()
{
    openVector(3);
}

void w_preguntes::openVector(int vector)
{
    gi_vector = vector;
    WindowRegistry::open(QStringLiteral("w_vector"), mainWindow());
    WindowRegistry::close(this);
}

void w_preguntes::dw_1_clicked(int /*xpos*/, int /*ypos*/, long row, const QString& /*objectName*/)
{
    gi_row_preguntes = static_cast<qint32>(row);
    if (row == 0)
        return;
    WindowRegistry::open(QStringLiteral("w_detall_preguntes"), mainWindow());
    WindowRegistry::close(this);
}

VEK_REGISTER_WINDOW(w_preguntes)
