// SPDX-License-Identifier: GPL-3.0-or-later
#include "commitments/w_vector.h"

#include "common/ChartDataFile.h"
#include "common/OpeningReads.h"
#include "common/VectorButton.h"
#include "common/globals.h"
#include "platform/charts/RadarChart.h"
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

// A click this many pixels or more from the list's left edge is on the indicator picture.
constexpr int summaryFromPixel = 465;

const char* const headerTexts[] = {"pregunta_t", "valor_t", "aplicar_t"};
const char* const columns[] = {"compromis", "valor", "aplicar"};

QVariant numberItem(const std::optional<qint64>& value)
{
    return value ? QVariant(static_cast<qlonglong>(*value)) : QVariant();
}

} // namespace

w_vector::w_vector(QWidget* parent)
    : w_avaluacio(parent)
{
    createControls();
    connectSignals();
}

w_vector::~w_vector() = default;

void w_vector::createControls()
{
    // Changes to the frame's design: the small buttons stand in one row at the bottom right, the
    // footer band starts higher, and the button of this very section cannot be pressed.
    placeInUnits(pb_tornar, 3250, 2456, 247, 224);
    placeInUnits(pb_sortir, 3543, 2456, 247, 224);
    placeInUnits(pb_help, 3835, 2456, 247, 224);
    r_peu->place(0, 2740, 7209, 1092);
    pb_4->setEnabled(false);

    pb_7 = createVectorButton(this, "pb_7", 91, 699, QStringLiteral("icones\\ico_econocmic.JPG"));
    pb_8 = createVectorButton(this, "pb_8", 791, 699, QStringLiteral("icones\\ico_ambiental.JPG"));
    pb_9 = createVectorButton(this, "pb_9", 1481, 695, QStringLiteral("icones\\ico_social.JPG"));

    ole_1 = new RadarChart(this);
    ole_1->setObjectName(QStringLiteral("ole_1"));
    placeInUnits(ole_1, 96, 672, 2085, 1824);
    ole_1->setFocusPolicy(Qt::NoFocus);
    ole_1->raise();

    dw_1 = new DataWindowControl(this);
    dw_1->setObjectName(QStringLiteral("dw_1"));
    placeInUnits(dw_1, 2235, 544, 2277, 1724);
    dw_1->setDataObject(QStringLiteral("d_w_compromisos"));
    dw_1->raise();

    p_fons = new Picture(this);
    p_fons->setObjectName(QStringLiteral("p_fons"));
    placeInUnits(p_fons, 4160, 2288, 2496, 2156);
    p_fons->setOriginalSize(true);
    p_fons->setFocusPolicy(Qt::NoFocus);
    p_fons->raise();

    setTabOrder(pb_6, pb_7);
    setTabOrder(pb_7, pb_8);
    setTabOrder(pb_8, pb_9);
    setTabOrder(pb_9, pb_tornar);
    setTabOrder(pb_tornar, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_vector::connectSignals()
{
    connect(pb_7, &PictureButton::clicked, this, &w_vector::pb_7_clicked);
    connect(pb_8, &PictureButton::clicked, this, &w_vector::pb_8_clicked);
    connect(pb_9, &PictureButton::clicked, this, &w_vector::pb_9_clicked);
    connect(dw_1, &DataWindowControl::clicked, this, &w_vector::dw_1_clicked);
    connect(dw_1, &DataWindowControl::doubleClicked, this, &w_vector::dw_1_clicked);
}

void w_vector::openEvent()
{
    w_avaluacio::openEvent();
    setMaximized();
    applyColours();

    if (gi_altcontrast == 1) {
        for (PictureButton* button : {pb_7, pb_8, pb_9})
            button->setPictureName(QStringLiteral("icones\\ico_boto.jpg"));
    }

    setWindowTitle(gs_literal[30]);
    pb_7->setText(gs_literal[13]);
    pb_8->setText(gs_literal[11]);
    pb_9->setText(gs_literal[12]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_tornar->setToolTip(gs_literal[62]);
    pb_4->setEnabled(false);

    if (gi_vector >= 1 && gi_vector <= 3) {
        pb_7->setEnabled(gi_vector != 1);
        pb_8->setEnabled(gi_vector != 2);
        pb_9->setEnabled(gi_vector != 3);
    }

    OpeningReads reads;
    writeChartFile();
    carrega_dades();

    // Rows that were not read make no chart, and no chart is shown from another opening's file.
    if (!reads.tell(this))
        ole_1->navigate(gs_dir + QStringLiteral("grafic_2\\Circumplex.swf"));
}

void w_vector::applyColours()
{
    setBackColor(gl_color[50]);
    dw_1->setGridColor(paletteColor(30));
    for (const char* header : headerTexts) {
        dw_1->setObjectColor(QLatin1String(header), paletteColor(50));
        dw_1->setObjectBackground(QLatin1String(header), paletteColor(1));
    }
    for (const char* column : columns)
        dw_1->setObjectColor(QLatin1String(column), paletteColor(48));

    struct Theme {
        int header, headerText, page, answers;
        const char* footer;
        const char* logo;
    };
    static constexpr Theme themes[] = {
        {11, 12, 30, 14, "IMATGES\\peu_b.gif", "logos\\logo_vek_taronja.jpg"},
        {8, 13, 32, 15, "IMATGES\\peu_v.gif", "logos\\logo_vek_verd.jpg"},
        {4, 9, 33, 16, "IMATGES\\peu_t.gif", "logos\\logo_vek_vermell.jpg"},
    };
    if (gi_vector < 1 || gi_vector > 3)
        return;
    const Theme& theme = themes[gi_vector - 1];
    const long header = gl_color[theme.header];

    st_cap->setBackColor(header);
    st_cap->setTextColor(gl_color[theme.headerText]);
    r_cap->setFillColor(header);
    r_cap->setLineColor(header);
    r_peu->setFillColor(header);
    for (const char* text : headerTexts)
        dw_1->setObjectBackground(QLatin1String(text), Color::toQColor(header));
    dw_1->setGridColor(paletteColor(theme.page));
    setBackColor(gl_color[theme.page]);
    for (const char* column : columns)
        dw_1->setObjectBackground(QLatin1String(column), paletteColor(theme.answers));
    r_boto8->setFillColor(header);
    p_fons->setPictureName(gs_dir + QLatin1String(theme.footer));
    // The logo place stays hidden, as the frame left it.
    p_logo3->setPictureName(gs_dir + QLatin1String(theme.logo));
}

void w_vector::writeChartFile()
{
    DataStore commitments;
    commitments.setDataObject(QStringLiteral("d_compromisos"));
    commitments.setTransObject(sqlca);
    if (commitments.retrieve() != -1)
        escriu_dades_grafic(gs_dir + QStringLiteral("grafic_2\\data.xml"), ChartKind::Commitments, commitments);
}

void w_vector::carrega_dades()
{
    DataStore commitments;
    commitments.setDataObject(QStringLiteral("d_compromisos"));
    commitments.setTransObject(sqlca);
    commitments.retrieve();

    dw_1->setObjectText(QStringLiteral("pregunta_t"), QStringLiteral("  ") + gs_literal[14]);
    dw_1->setObjectText(QStringLiteral("valor_t"), QStringLiteral("  ") + gs_literal[16]);
    dw_1->setObjectText(QStringLiteral("aplicar_t"), QStringLiteral("  ") + gs_literal[31]);

    dw_1->reset();
    DataStore& list = dw_1->store();
    for (long p = 1; p <= commitments.rowCount(); ++p) {
        commitments.setRow(p);
        if (commitments.getItemInteger(p, QStringLiteral("vector")) != gi_vector)
            continue;
        const long row = list.insertRow(0);
        dw_1->scrollToRow(row);
        list.setItem(row, 1, commitments.getItemString(p, QStringLiteral("nom_cat")));
        list.setItem(row, 2, numberItem(commitments.getItemInteger(p, QStringLiteral("valor"))));
        list.setItem(row, 3, numberItem(commitments.getItemInteger(p, QStringLiteral("aplica"))));
    }
}

void w_vector::pb_7_clicked()
{
    openVector(1);
}

void w_vector::pb_8_clicked()
{
    openVector(2);
}

void w_vector::pb_9_clicked()
{
    openVector(3);
}

void w_vector::openVector(int vector)
{
    gi_vector = vector;
    WindowRegistry::close(this);
    WindowRegistry::open(QStringLiteral("w_vector"));
}

void w_vector::dw_1_clicked(int xpos, int /*ypos*/, long row, const QString& /*objectName*/)
{
    gi_row_preguntes = static_cast<qint32>(row);
    if (row == 0)
        return;
    const QString target
        = ux(xpos) < summaryFromPixel ? QStringLiteral("w_detall_compromis") : QStringLiteral("w_resum_ind");
    WindowRegistry::open(target, mainWindow());
    WindowRegistry::close(this);
}

void w_vector::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_vector::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_vector::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_vector::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_vector::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

void w_vector::pb_tornar_clicked()
{
    navigationStub(Button::pb_tornar);
}

VEK_REGISTER_WINDOW(w_vector)
