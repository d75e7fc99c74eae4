// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "capture/n_bitmap.h"
#include "frame/w_avaluacio.h"
#include "reports/FullReport.h"

#include <QString>

class DataWindowControl;
class Graph;
class MultiLineEdit;
class Picture;
class PictureButton;
class ProgressBar;
class SingleLineEdit;

/**
 * The report window: a heading, the introduction text of the report (t_textes row 1) and two
 * buttons, one to the questionnaire report w_informe3 and one for the full report. Everything
 * else it holds waits hidden for the full report: the report template, the items and the
 * company record read at opening, the commitment, indicator and value views, the indicator chart
 * gr_1, the progress bar and the capture object. Its own section button pb_5 is disabled; back
 * only closes it.
 *
 * The full report (pb_8) runs once at a time: the button is disabled while a run goes on. When
 * the report is shown, the evaluation introduction page opens and this window closes; when it
 * cannot be written or opened, the user is told and the window stays.
 */
class w_informe : public w_avaluacio, private ReportChartHost {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_informe)

public:
    explicit w_informe(QWidget* parent = nullptr);
    ~w_informe() override;

protected:
    void openEvent() override;

    void pb_1_clicked() override;
    void pb_2_clicked() override;
    void pb_3_clicked() override;
    void pb_4_clicked() override;
    void pb_5_clicked() override;
    void pb_6_clicked() override;
    void pb_tornar_clicked() override;

private:
    void createControls();
    void pb_7_clicked();
    void pb_8_clicked();
    /** The chart filler: draws the indicator of the indicator fields into gr_1, which it shows. */
    int grafic_resum_1();

    bool captureChart(const ReportIndicator& indicator) override;
    void clearChart() override;
    /** Charts cleared since the event queue was last delivered whole. */
    int m_chartsSinceDelivery = 0;

    DataWindowControl* dw_1 = nullptr;
    DataWindowControl* dw_2 = nullptr;
    DataWindowControl* dw_3 = nullptr;
    DataWindowControl* dw_4 = nullptr;
    ProgressBar* hpb_1 = nullptr;
    Graph* gr_1 = nullptr;
    DataWindowControl* dw_5 = nullptr;
    SingleLineEdit* sle_1 = nullptr;
    MultiLineEdit* mle_informe1 = nullptr;
    SingleLineEdit* sle_informe2 = nullptr;
    DataWindowControl* dw_10 = nullptr;
    DataWindowControl* dw_6 = nullptr;
    Picture* p_peu = nullptr;
    PictureButton* pb_7 = nullptr;
    PictureButton* pb_8 = nullptr;

    // The indicator the full report charts next, set by the report run before it fills gr_1.
    // Keys are 32-bit like k_indicador.
    QString is_x;
    QString is_y;
    qint32 ii_idindicador = 0;
    QString is_indicador;
    int ii_ncols = 0;
    int ii_grafic = 0;
    QString is_datos;
    QString is_ncol1;
    QString is_ncol2;
    QString is_ncol3;
    QString is_ncol4;
    QString is_ncol5;
    n_bitmap in_bitmap;
    bool m_reportRunning = false;
};
