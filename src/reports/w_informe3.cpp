// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/w_informe3.h"

#include "common/ChartDataFile.h"
#include "common/OpenWithDesktop.h"
#include "common/OpeningReads.h"
#include "common/globals.h"
#include "platform/charts/RadarChart.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/text/WordApplication.h"
#include "platform/text/WordDocument.h"
#include "platform/windows/BusyPointer.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "reports/ReportChart.h"

#include <optional>

namespace {

void setVerdana(WordDocument& selection, int points)
{
    selection.setFontName(QStringLiteral("Verdana"));
    selection.setFontSize(points);
}

} // namespace

w_informe3::w_informe3(QWidget* parent)
    : w_avaluacio(parent)
{
    createControls();
    connect(pb_7, &PictureButton::clicked, this, &w_informe3::pb_7_clicked);
}

w_informe3::~w_informe3() = default;

void w_informe3::createControls()
{
    r_peu->place(0, 2740, 7209, 1092);

    ole_1 = new RadarChart(this);
    ole_1->setObjectName(QStringLiteral("ole_1"));
    placeInUnits(ole_1, 155, 596, 2085, 1824);
    ole_1->setFocusPolicy(Qt::NoFocus);
    ole_1->raise();

    dw_1 = new DataWindowControl(this);
    dw_1->setObjectName(QStringLiteral("dw_1"));
    placeInUnits(dw_1, 2967, 1272, 686, 400);
    dw_1->setDataObject(QStringLiteral("d_preguntes"));
    dw_1->setFocusPolicy(Qt::NoFocus);
    dw_1->raise();

    p_peu = new Picture(this);
    p_peu->setObjectName(QStringLiteral("p_peu"));
    placeInUnits(p_peu, 4160, 2288, 457, 400);
    p_peu->setOriginalSize(true);
    p_peu->setPictureName(QStringLiteral("IMATGES\\VEK-fonsBlauVEK.gif"));
    p_peu->setFocusPolicy(Qt::NoFocus);

    pb_7 = new PictureButton(this);
    pb_7->setObjectName(QStringLiteral("pb_7"));
    placeInUnits(pb_7, 2775, 1544, 1362, 112);
    pb_7->setPictureName(QStringLiteral("ICONES\\ico_boto.JPG"));
    pb_7->setDesignFont(QStringLiteral("Verdana"), 10, true);
    pb_7->setTextAlignment(Qt::AlignCenter);
    pb_7->raise();

    setTabOrder(pb_6, pb_7);
    setTabOrder(pb_7, pb_tornar);
    setTabOrder(pb_tornar, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_informe3::openEvent()
{
    w_avaluacio::openEvent();
    setMaximized();
    setBackColor(gl_color[31]);

    DataStore& questions = dw_1->store();
    questions.setTransObject(sqlca);
    dw_1->setVisible(false);

    pb_7->setText(gs_literal[84]);
    setWindowTitle(gs_literal[39]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_tornar->setToolTip(gs_literal[62]);
    pb_help->setToolTip(gs_literal[76]);

    // The chart is drawn from this opening's rows, never from a file another edition left; rows
    // that were not read make no chart.
    OpeningReads reads;
    if (questions.retrieve() != -1)
        escriu_dades_grafic(gs_dir + QStringLiteral("grafic_1\\data.xml"), ChartKind::Questions, questions);
    if (!reads.tell(this))
        ole_1->navigate(gs_dir + QStringLiteral("grafic_1\\Circumplex.swf"));

    pb_7->setFocus();
}

void w_informe3::pb_7_clicked()
{
    const BusyPointer busy;

    WordApplication word;
    WordDocument* selection = nullptr;
    if (word.connectToNewObject(QStringLiteral("word.application.8")) == 0 && word.addDocument())
        selection = word.selection();
    if (!selection) {
        MessageBox::show(this, gs_literal[39], gs_literal[98], MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
        return;
    }

    selection->setFontBold(true);
    setVerdana(*selection, 14);
    selection->typeText(gs_literal[84]);
    selection->setFontBold(false);
    selection->typeParagraph();
    selection->typeParagraph();

    // Only the picture this capture put on the clipboard goes in, never what was there before nor
    // what another program put there since; without it the chart is left out.
    const QByteArray picture = in_bitmap.of_controlcapture(ole_1, true);
    if (clipboardHoldsCapture(picture))
        selection->paste();

    const DataStore& rows = dw_1->store();
    qint64 headingVector = 0;
    QString vectorName;
    for (long row = 1; row <= rows.rowCount(); ++row) {
        const std::optional<qint64> vector = rows.getItemInteger(row, QStringLiteral("vector"));
        const QString question = rows.getItemString(row, QStringLiteral("preg_cat"));
        const QString description = rows.getItemString(row, QStringLiteral("des_cat"));
        const bool hasNotes = !rows.getItem(row, QStringLiteral("notes")).isNull();
        const QString notes = rows.getItemString(row, QStringLiteral("notes"));
        const std::optional<qint64> answer = rows.getItemInteger(row, QStringLiteral("valor"));

        // A row with no vector is no change; a vector outside 1-3 keeps the last name.
        if (vector && *vector != headingVector) {
            selection->typeParagraph();
            selection->typeParagraph();
            setVerdana(*selection, 13);
            selection->setFontBold(true);
            if (*vector == 1)
                vectorName = gs_literal[13];
            if (*vector == 2)
                vectorName = gs_literal[11];
            if (*vector == 3)
                vectorName = gs_literal[12];
            selection->typeText(gs_literal[14] + QStringLiteral(": ") + vectorName);
            selection->setFontBold(false);
            selection->typeParagraph();
            headingVector = *vector;
        }

        selection->setFontBold(true);
        setVerdana(*selection, 11);
        selection->typeText(question);
        selection->setFontBold(false);
        selection->typeParagraph();

        setVerdana(*selection, 10);
        selection->typeText(description);
        selection->typeParagraph();

        // Empty notes still make the block; only missing ones leave it out.
        if (hasNotes) {
            selection->typeParagraph();
            setVerdana(*selection, 10);
            selection->typeText(notes);
            selection->typeParagraph();
            selection->typeParagraph();
        }

        setVerdana(*selection, 10);
        selection->typeText(gs_literal[85] + QStringLiteral(" : ") + (answer ? QString::number(*answer) : QString()));
        selection->typeParagraph();
        selection->typeParagraph();
        selection->typeParagraph();
    }

    if (!word.setVisible(true)) {
        OpenWithDesktop::reportFailure(this, gs_literal[39], word);
        return;
    }
    (void)word.disconnectObject();

    WindowRegistry::open(QStringLiteral("w_intro_avaluacio"), mainWindow());
    WindowRegistry::close(this);
}

void w_informe3::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_informe3::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_informe3::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_informe3::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_informe3::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_informe3::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

void w_informe3::pb_tornar_clicked()
{
    WindowRegistry::open(QStringLiteral("w_informe"), mainWindow());
    WindowRegistry::close(this);
}

VEK_REGISTER_WINDOW(w_informe3)
