// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/w_resum_ind.h"

#include "common/OpeningReads.h"
#include "common/globals.h"
#include "platform/charts/Graph.h"
#include "platform/controls/Color.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/WindowRegistry.h"

#include <QColor>

#include <cmath>
#include <limits>

namespace {

Picture* slotPicture(QWidget* window, const char* name, int x, int y)
{
    auto* picture = new Picture(window);
    picture->setObjectName(QLatin1String(name));
    placeInUnits(picture, x, y, 969, 648);
    picture->setFocusPolicy(Qt::NoFocus);
    picture->raise();
    return picture;
}

DataWindowControl* hiddenData(QWidget* window, const char* name, const char* dataObject, int x, int y)
{
    auto* control = new DataWindowControl(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, x, y, 686, 400);
    control->setDataObject(QLatin1String(dataObject));
    control->raise();
    return control;
}

StaticText* label(QWidget* window, const char* name, int x, int width)
{
    auto* text = new StaticText(window);
    text->setObjectName(QLatin1String(name));
    placeInUnits(text, x, 492, width, 104);
    text->setDesignFont(QStringLiteral("Verdana"), 10, true);
    text->raise();
    return text;
}

PictureButton* slotButton(QWidget* window, const char* name, int x, int y, int width)
{
    auto* button = new PictureButton(window);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, x, y, width, 268);
    button->setDesignFont(QStringLiteral("Verdana"), 9, false);
    button->raise();
    return button;
}

Graph* slotChart(QWidget* window, const char* name, int x, int y, int width)
{
    auto* chart = new Graph(window);
    chart->setObjectName(QLatin1String(name));
    placeInUnits(chart, x, y, width, 648);
    chart->setGraphType(GraphType::Column);
    chart->setTitle(GraphDescription::noneText());
    chart->setCategorySort(GraphSort::Ascending);
    chart->raise();
    return chart;
}

/** A number read as a double, truncated toward zero; empty when null or beyond 32 bits. */
template <typename Int> std::optional<Int> truncated(const std::optional<double>& value)
{
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double whole = std::trunc(*value);
    if (whole < static_cast<double>(std::numeric_limits<Int>::min())
        || whole > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(whole);
}

} // namespace

w_resum_ind::w_resum_ind(QWidget* parent)
    : w_avaluacio(parent)
{
    createControls();
    connectSignals();
}

w_resum_ind::~w_resum_ind() = default;

void w_resum_ind::createControls()
{
    // Changes to the frame's design: back, exit and help stand in one column right of the slots.
    placeInUnits(pb_help, 4421, 1460, 251, 220);
    placeInUnits(pb_tornar, 4421, 656, 251, 220);
    placeInUnits(pb_sortir, 4421, 1192, 251, 220);
    r_peu->place(0, 2740, 7209, 1092);

    p_11 = ::slotPicture(this, "p_11", 73, 656);
    dw_1 = hiddenData(this, "dw_1", "d_compromisos", 2725, 584);
    st_1 = label(this, "st_1", 146, 457);
    st_2 = label(this, "st_2", 718, 2857);
    dw_2 = hiddenData(this, "dw_2", "d_indicadors", 4439, 2032);
    p_31 = ::slotPicture(this, "p_31", 2272, 656);
    p_21 = ::slotPicture(this, "p_21", 1170, 656);
    p_41 = ::slotPicture(this, "p_41", 3378, 656);
    p_51 = ::slotPicture(this, "p_51", 73, 1672);
    p_61 = ::slotPicture(this, "p_61", 1166, 1672);
    p_71 = ::slotPicture(this, "p_71", 2272, 1668);
    p_81 = ::slotPicture(this, "p_81", 3378, 1668);
    dw_4 = hiddenData(this, "dw_4", "d_valor_ind", 4443, 1560);
    pb_21 = ::slotButton(this, "pb_21", 59, 1304, 978);
    pb_22 = ::slotButton(this, "pb_22", 1166, 1304, 974);
    pb_23 = ::slotButton(this, "pb_23", 2272, 1304, 974);
    pb_25 = ::slotButton(this, "pb_25", 78, 2324, 969);
    pb_24 = ::slotButton(this, "pb_24", 3378, 1304, 974);
    pb_26 = ::slotButton(this, "pb_26", 1166, 2324, 969);
    pb_28 = ::slotButton(this, "pb_28", 3378, 2324, 969);
    pb_27 = ::slotButton(this, "pb_27", 2272, 2324, 969);
    gr_1 = ::slotChart(this, "gr_1", 73, 656, 974);
    gr_2 = ::slotChart(this, "gr_2", 1170, 656, 969);
    gr_2->setBackColour(Qt::white);
    gr_3 = ::slotChart(this, "gr_3", 2272, 656, 969);
    gr_4 = ::slotChart(this, "gr_4", 3378, 656, 969);
    gr_5 = ::slotChart(this, "gr_5", 73, 1672, 969);
    gr_6 = ::slotChart(this, "gr_6", 1166, 1672, 969);
    gr_7 = ::slotChart(this, "gr_7", 2272, 1668, 969);
    gr_8 = ::slotChart(this, "gr_8", 3378, 1668, 969);

    pb_8 = new PictureButton(this);
    pb_8->setObjectName(QStringLiteral("pb_8"));
    placeInUnits(pb_8, 4421, 924, 251, 220);
    pb_8->setPictureName(QStringLiteral("icones\\ico_cancelar.gif"));
    pb_8->raise();

    p_peu = new Picture(this);
    p_peu->setObjectName(QStringLiteral("p_peu"));
    placeInUnits(p_peu, 4160, 2288, 457, 400);
    p_peu->setOriginalSize(true);
    p_peu->setPictureName(QStringLiteral("imatges\\VEK-fonsBlauVEK.gif"));
    p_peu->setFocusPolicy(Qt::NoFocus);
    p_peu->lower();

    m_buttons = {pb_21, pb_22, pb_23, pb_24, pb_25, pb_26, pb_27, pb_28};
    m_pictures = {p_11, p_21, p_31, p_41, p_51, p_61, p_71, p_81};
    m_charts = {gr_1, gr_2, gr_3, gr_4, gr_5, gr_6, gr_7, gr_8};

    // The keyboard order of the design: pb_25 before pb_24, pb_28 before pb_27.
    QWidget* const tabOrder[] = {pb_1, pb_2, pb_3, pb_21, pb_4, pb_22, pb_23, pb_25, pb_24, pb_26, pb_8, pb_5, pb_28,
        pb_27, pb_6, pb_tornar, pb_sortir, pb_help};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void w_resum_ind::connectSignals()
{
    for (int slot = 1; slot <= slotCount; ++slot)
        connect(slotButton(slot), &PictureButton::clicked, this, [this, slot] { indicatorClicked(slot); });
    connect(pb_8, &PictureButton::clicked, this, &w_resum_ind::pb_8_clicked);
}

void w_resum_ind::openEvent()
{
    w_avaluacio::openEvent();
    setMaximized();

    st_1->setText(gs_literal[21]);
    pb_tornar->setToolTip(gs_literal[62]);
    pb_8->setToolTip(gs_literal[63]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_help->setToolTip(gs_literal[76]);
    setBackColor(gl_color[50]);
    st_1->setTextColor(gl_color[48]);
    st_2->setTextColor(gl_color[48]);

    applyVectorLook();
    OpeningReads reads;
    loadCommitment();
    fillSlots();
    showIndicators();
    showNotApplicable();
    reads.tell(this);
}

void w_resum_ind::applyVectorLook()
{
    struct Theme {
        int header, headerText, page;
        const char* logo;
        const char* footer;
        const char* button;
    };
    static constexpr Theme themes[] = {
        {11, 12, 30, "logos\\logo_vek_taronja.jpg", "imatges\\peu_b.gif", "icones\\ico_econocmic.jpg"},
        {8, 13, 32, "logos\\logo_vek_verd.jpg", "imatges\\peu_v.gif", "icones\\ico_ambiental.jpg"},
        {4, 9, 33, "logos\\logo_vek_vermell.jpg", "imatges\\peu_t.gif", "icones\\ico_social.jpg"},
    };
    if (gi_vector >= 1 && gi_vector <= 3) {
        const Theme& theme = themes[gi_vector - 1];
        const long header = gl_color[theme.header];
        const long page = gl_color[theme.page];
        st_cap->setBackColor(header);
        st_cap->setTextColor(gl_color[theme.headerText]);
        r_cap->setFillColor(header);
        r_cap->setLineColor(header);
        r_peu->setFillColor(header);
        st_1->setBackColor(page);
        st_2->setBackColor(page);
        setBackColor(page);
        for (PictureButton* button : m_buttons)
            button->setPictureName(gs_dir + QLatin1String(theme.button));
        // The logo place stays hidden, as the frame left it.
        p_logo3->setPictureName(gs_dir + QLatin1String(theme.logo));
        p_peu->setPictureName(gs_dir + QLatin1String(theme.footer));
        r_boto8->setFillColor(header);
    }
    if (gi_altcontrast == 1) {
        for (PictureButton* button : m_buttons)
            button->setPictureName(gs_dir + QStringLiteral("icones\\ico_boto.jpg"));
    }
}

void w_resum_ind::loadCommitment()
{
    for (QWidget* control : m_buttons)
        control->hide();
    for (QWidget* control : m_pictures)
        control->hide();
    for (QWidget* control : m_charts)
        control->hide();
    for (QWidget* control : {dw_1, dw_2, dw_4})
        control->hide();
    dw_1->store().setTransObject(sqlca);
    dw_2->store().setTransObject(sqlca);
    dw_4->store().setTransObject(sqlca);

    // A position that names no commitment of the vector shows an empty name and no indicators.
    DataStore& commitments = dw_1->store();
    commitments.retrieveWhere(QStringLiteral("vector = ?"), {gi_vector});
    const long row = gi_row_preguntes;
    const bool found = row >= 1 && commitments.setRow(row) == 1;
    st_2->setText(found ? commitments.getItemString(row, QStringLiteral("nom_cat")) : QString());
    ii_idcompromis
        = found ? truncated<qint32>(commitments.getItemNumber(row, QStringLiteral("num_compromis"))) : std::nullopt;

    DataStore& indicators = dw_2->store();
    if (ii_idcompromis)
        indicators.retrieveWhere(
            QStringLiteral("id_compromis = ?"), {*ii_idcompromis}, QStringLiteral("id_indicador, k_indicador"));
    else
        indicators.reset();
}

void w_resum_ind::fillSlots()
{
    const DataStore& indicators = dw_2->store();
    // A commitment has at most twelve indicators; any further rows are left out.
    m_indicatorCount = static_cast<int>(std::min<long>(indicators.rowCount(), maxIndicators));
    for (int i = 1; i <= m_indicatorCount; ++i) {
        IndicatorSlot& slot = m_slots.at(static_cast<size_t>(i - 1));
        slot.format = truncated<int>(indicators.getItemNumber(i, QStringLiteral("format_grafic")));
        slot.key = truncated<qint32>(indicators.getItemNumber(i, QStringLiteral("k_indicador")));
        slot.name = indicators.getItemString(i, QStringLiteral("nom_cat"));
        slot.columns = truncated<int>(indicators.getItemNumber(i, QStringLiteral("cols")));
        slot.yLabel = indicators.getItemString(i, QStringLiteral("y_cat"));
        slot.xLabel = indicators.getItemString(i, QStringLiteral("x_cat"));
        for (int k = 1; k <= 5; ++k)
            slot.columnNames.at(static_cast<size_t>(k - 1))
                = indicators.getItemString(i, QStringLiteral("ncol%1_cat").arg(k));
        slot.notApplicable = truncated<int>(indicators.getItemNumber(i, QStringLiteral("no_aplica")));
    }
    for (int k = 1; k <= std::min(m_indicatorCount, slotCount); ++k) {
        slotButton(k)->setText(m_slots.at(static_cast<size_t>(k - 1)).name);
        slotButton(k)->show();
    }
}

void w_resum_ind::showIndicators()
{
    for (int position = 1; position <= m_indicatorCount; ++position) {
        const std::optional<int> format = m_slots.at(static_cast<size_t>(position - 1)).format;
        if (format == 1)
            showTrafficLight(position);
        else if (format && *format >= 2 && *format <= 6 && position <= slotCount)
            grafic_resum(*slotChart(position), m_slots.at(static_cast<size_t>(position - 1)), dw_4->store());
    }
}

void w_resum_ind::showTrafficLight(int position)
{
    const IndicatorSlot& slot = m_slots.at(static_cast<size_t>(position - 1));
    if (!slot.key || position > slotCount)
        return;
    DataStore& values = dw_4->store();
    const long rows
        = values.retrieveWhere(QStringLiteral("id_indicador = ?"), {*slot.key}, QStringLiteral("data, id_valors"));
    if (rows < 1)
        return;
    // The latest value decides; a code other than 0, 1 or 2 shows an empty picture.
    values.setRow(rows);
    const std::optional<int> code = truncated<int>(values.getItemNumber(rows, QStringLiteral("camp_1")));
    Picture* picture = slotPicture(position);
    picture->show();
    if (code == 0)
        picture->setPictureName(gs_dir + QStringLiteral("grafic_i_1\\sema_verm.jpg"));
    else if (code == 1)
        picture->setPictureName(gs_dir + QStringLiteral("grafic_i_1\\sema_amba.jpg"));
    else if (code == 2)
        picture->setPictureName(gs_dir + QStringLiteral("grafic_i_1\\sema_verd.jpg"));
}

void w_resum_ind::showNotApplicable()
{
    for (int k = 1; k <= std::min(m_indicatorCount, slotCount); ++k) {
        if (m_slots.at(static_cast<size_t>(k - 1)).notApplicable != 1)
            continue;
        slotPicture(k)->show();
        slotChart(k)->hide();
        slotPicture(k)->setPictureName(gs_dir + QStringLiteral("grafic_i_1\\noaplica.jpg"));
    }
}

void w_resum_ind::indicatorClicked(int slot)
{
    // An indicator without a key has no detail to open.
    const std::optional<qint32> key = m_slots.at(static_cast<size_t>(slot - 1)).key;
    if (slot > m_indicatorCount || !key)
        return;
    gi_kindicador = *key;
    WindowRegistry::open(QStringLiteral("w_detall_indicador"), mainWindow());
    WindowRegistry::close(this);
}

void w_resum_ind::pb_8_clicked()
{
    WindowRegistry::close(this);
}

void w_resum_ind::pb_tornar_clicked()
{
    WindowRegistry::open(QStringLiteral("w_vector"), mainWindow());
    WindowRegistry::close(this);
}

void w_resum_ind::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_resum_ind::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_resum_ind::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_resum_ind::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_resum_ind::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_resum_ind::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

VEK_REGISTER_WINDOW(w_resum_ind)
