// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/w_informe.h"

#include "common/OpenWithDesktop.h"
#include "common/OpeningReads.h"
#include "common/globals.h"
#include "platform/charts/Graph.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/BusyPointer.h"
#include "platform/windows/WindowRegistry.h"
#include "reports/ReportChart.h"

namespace {

DataWindowControl* dataControl(
    QWidget* window, const char* name, const char* dataObject, int x, int y, int width, int height)
{
    auto* control = new DataWindowControl(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, x, y, width, height);
    control->setDataObject(QLatin1String(dataObject));
    return control;
}

PictureButton* reportButton(QWidget* window, const char* name, int y, int height)
{
    auto* button = new PictureButton(window);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, 2775, y, 1362, height);
    button->setPictureName(QStringLiteral("ICONES\\ico_boto.JPG"));
    button->setDesignFont(QStringLiteral("Verdana"), 10, true);
    button->setTextAlignment(Qt::AlignCenter);
    button->raise();
    return button;
}

} // namespace

w_informe::w_informe(QWidget* parent)
    : w_avaluacio(parent)
{
    createControls();
    connect(pb_7, &PictureButton::clicked, this, &w_informe::pb_7_clicked);
    connect(pb_8, &PictureButton::clicked, this, &w_informe::pb_8_clicked);
}

w_informe::~w_informe() = default;

void w_informe::createControls()
{
    r_peu->place(0, 2740, 7209, 1092);
    pb_5->setEnabled(false);

    dw_1 = dataControl(this, "dw_1", "d_memoria", 3579, 1644, 686, 264);
    dw_2 = dataControl(this, "dw_2", "d_compromisos", 3634, 740, 443, 288);
    // Only the full report reads commitments, indicators and their values.
    dw_3 = dataControl(this, "dw_3", "d_indicadors", 3630, 1048, 686, 232);
    dw_4 = dataControl(this, "dw_4", "d_valor_ind", 2825, 2008, 686, 240);

    hpb_1 = new ProgressBar(this);
    hpb_1->setObjectName(QStringLiteral("hpb_1"));
    placeInUnits(hpb_1, 695, 1252, 2523, 76);
    hpb_1->setMinPosition(0);
    hpb_1->setMaxPosition(1000);
    hpb_1->setStep(1);

    gr_1 = new Graph(this);
    gr_1->setObjectName(QStringLiteral("gr_1"));
    placeInUnits(gr_1, 101, 1520, 2505, 1124);

    dw_5 = dataControl(this, "dw_5", "d_items", 3602, 1344, 686, 264);

    sle_1 = new SingleLineEdit(this);
    sle_1->setObjectName(QStringLiteral("sle_1"));
    placeInUnits(sle_1, 1993, 1200, 402, 112);
    sle_1->setDesignFont(QStringLiteral("Arial"), 10, false);
    sle_1->setVisible(false);

    mle_informe1 = new MultiLineEdit(this);
    mle_informe1->setObjectName(QStringLiteral("mle_informe1"));
    placeInUnits(mle_informe1, 695, 776, 2661, 400);
    mle_informe1->setDesignFont(QStringLiteral("Verdana"), 10, false);
    mle_informe1->setBorder(ControlSupport::Border::None);
    mle_informe1->setVScrollBar(false);

    sle_informe2 = new SingleLineEdit(this);
    sle_informe2->setObjectName(QStringLiteral("sle_informe2"));
    placeInUnits(sle_informe2, 695, 536, 1851, 112);
    sle_informe2->setDesignFont(QStringLiteral("Verdana"), 12, true);
    sle_informe2->setBorder(ControlSupport::Border::None);

    dw_10 = dataControl(this, "dw_10", "d_textes", 3086, 608, 686, 400);
    dw_6 = dataControl(this, "dw_6", "d_empresa", 3863, 2012, 686, 400);

    p_peu = new Picture(this);
    p_peu->setObjectName(QStringLiteral("p_peu"));
    placeInUnits(p_peu, 4160, 2288, 457, 400);
    p_peu->setOriginalSize(true);
    p_peu->setPictureName(QStringLiteral("IMATGES\\VEK-fonsBlauVEK.jpg"));
    p_peu->setFocusPolicy(Qt::NoFocus);

    pb_7 = reportButton(this, "pb_7", 1544, 120);
    pb_8 = reportButton(this, "pb_8", 1708, 120);

    // Tab sequence: the section buttons, the two report buttons, then back, exit and help.
    for (QWidget* unreached : {static_cast<QWidget*>(mle_informe1), static_cast<QWidget*>(sle_informe2)})
        unreached->setFocusPolicy(Qt::ClickFocus);
    for (DataWindowControl* view : {dw_1, dw_2, dw_3, dw_4, dw_5, dw_6, dw_10})
        view->setFocusPolicy(Qt::NoFocus);
    setTabOrder(pb_6, pb_7);
    setTabOrder(pb_7, pb_8);
    setTabOrder(pb_8, pb_tornar);
    setTabOrder(pb_tornar, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_informe::openEvent()
{
    w_avaluacio::openEvent();
    setMaximized();

    OpeningReads reads;
    dw_10->store().setTransObject(sqlca);
    dw_10->store().retrieve();
    // No row, or a null text, leaves the introduction empty.
    const QString introduction = dw_10->store().getItemString(1, QStringLiteral("textes"));

    setWindowTitle(gs_literal[39]);

    sle_informe2->setBackColor(gl_color[31]);
    mle_informe1->setBackColor(gl_color[31]);
    mle_informe1->setTextColor(gl_color[48]);
    sle_informe2->setTextColor(gl_color[48]);
    setBackColor(gl_color[31]);

    sle_informe2->setText(gs_literal[74]);
    mle_informe1->setText(introduction);
    pb_8->setText(gs_literal[74]);
    pb_7->setText(gs_literal[84]);

    pb_sortir->setToolTip(gs_literal[82]);
    pb_tornar->setToolTip(gs_literal[62]);
    pb_help->setToolTip(gs_literal[76]);

    for (QWidget* hidden : std::initializer_list<QWidget*>{dw_1, dw_2, dw_3, dw_4, dw_5, dw_6, dw_10, gr_1})
        hidden->setVisible(false);

    for (DataWindowControl* view : {dw_1, dw_2, dw_3, dw_4, dw_5, dw_6})
        view->store().setTransObject(sqlca);
    dw_1->store().retrieve();
    dw_5->store().retrieve();
    dw_6->store().retrieve();
    reads.tell(this);
}

void w_informe::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_informe::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_informe::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_informe::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_informe::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_informe::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

void w_informe::pb_tornar_clicked()
{
    navigationStub(Button::pb_tornar);
}

void w_informe::pb_7_clicked()
{
    WindowRegistry::open(QStringLiteral("w_informe3"), mainWindow());
    WindowRegistry::close(this);
}

void w_informe::pb_8_clicked()
{
    if (m_reportRunning)
        return;
    m_reportRunning = true;
    pb_8->setEnabled(false);

    FullReport report(
        ReportViews{dw_1->store(), dw_2->store(), dw_3->store(), dw_4->store(), dw_5->store(), dw_6->store(), is_datos},
        *hpb_1, *this);
    FullReport::Outcome outcome = FullReport::Outcome::NotWritten;
    {
        const BusyPointer busy;
        outcome = report.run();
    }

    m_reportRunning = false;
    pb_8->setEnabled(true);
    if (outcome == FullReport::Outcome::Shown) {
        WindowRegistry::open(QStringLiteral("w_intro_avaluacio"), mainWindow());
        WindowRegistry::close(this);
        return;
    }
    // A report that was written is named with its folder; otherwise the report failed as a whole.
    OpenWithDesktop::reportFailure(this, gs_literal[39], report.word());
}

int w_informe::grafic_resum_1()
{
    gr_1->setVisible(true);
    ReportIndicator indicator;
    indicator.key = ii_idindicador;
    indicator.name = is_indicador;
    indicator.format = ii_grafic;
    indicator.columns = ii_ncols;
    indicator.xLabel = is_x;
    indicator.yLabel = is_y;
    indicator.columnNames = {is_ncol1, is_ncol2, is_ncol3, is_ncol4, is_ncol5};
    return fillReportChart(*gr_1, indicator, dw_4->store());
}

bool w_informe::captureChart(const ReportIndicator& indicator)
{
    ii_idindicador = indicator.key;
    is_indicador = indicator.name;
    ii_grafic = indicator.format;
    ii_ncols = indicator.columns;
    is_x = indicator.xLabel;
    is_y = indicator.yLabel;
    is_ncol1 = indicator.columnNames[0];
    is_ncol2 = indicator.columnNames[1];
    is_ncol3 = indicator.columnNames[2];
    is_ncol4 = indicator.columnNames[3];
    is_ncol5 = indicator.columnNames[4];

    grafic_resum_1();
    // The chart is drawn now, not later from the event loop, so the capture shows this indicator.
    gr_1->updateChart();
    const QByteArray picture = in_bitmap.of_controlcapture(gr_1, true);
    return clipboardHoldsCapture(picture);
}

void w_informe::clearChart()
{
    gr_1->reset();
    gr_1->updateChart();
    gr_1->setVisible(false);
    // The run does not return to the event loop, so what the chart posted is handled here: the
    // chart parts that the reset let go are deleted, and every few charts the rest of the queue is
    // delivered (the window's repaints among it), which also drops the entries that deleted
    // objects left. Left waiting, thousands of entries make every later post and deletion search
    // the whole queue, and the report's time grows with the square of its indicators.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    constexpr int chartsPerDelivery = 32;
    if (++m_chartsSinceDelivery >= chartsPerDelivery) {
        m_chartsSinceDelivery = 0;
        QCoreApplication::sendPostedEvents();
    }
}

VEK_REGISTER_WINDOW(w_informe)
