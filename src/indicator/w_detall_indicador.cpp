// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/w_detall_indicador.h"

#include "common/DetailLabel.h"
#include "common/OpenWithDesktop.h"
#include "common/OpeningReads.h"
#include "common/SaveSequence.h"
#include "common/UnsavedEdits.h"
#include "common/globals.h"
#include "indicator/IndicatorFormatSteps.h"
#include "platform/charts/Graph.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Color.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/desktop/ProgramPath.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"

#include <QFileInfo>

#include <cmath>

namespace {

// Width of t_indicadors.adjunt: the longest attachment path that can be stored.
constexpr int attachmentWidth = 255;
constexpr int adjuntItem = 23;
constexpr int notesItem = 24;
const QString noAplicaItem = QStringLiteral("t_indicadors_no_aplica");

SingleLineEdit* singleLine(QWidget* window, const char* name, int y, int height, bool displayOnly)
{
    auto* edit = new SingleLineEdit(window);
    edit->setObjectName(QLatin1String(name));
    placeInUnits(edit, 933, y, 2592, height);
    edit->setDesignFont(QStringLiteral("Verdana"), 10, false);
    edit->setDisplayOnly(displayOnly);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->raise();
    return edit;
}

MultiLineEdit* multiLine(QWidget* window, const char* name, int y, int height, bool scrollBar)
{
    auto* edit = new MultiLineEdit(window);
    edit->setObjectName(QLatin1String(name));
    placeInUnits(edit, 933, y, 2592, height);
    edit->setDesignFont(QStringLiteral("Verdana"), 10, false);
    edit->setDisplayOnly(true);
    edit->setVScrollBar(scrollBar);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->raise();
    return edit;
}

CheckBox* checkBox(
    QWidget* window, const char* name, int x, int y, int width, int height, const QString& font, int points)
{
    auto* box = new CheckBox(window);
    box->setObjectName(QLatin1String(name));
    placeInUnits(box, x, y, width, height);
    box->setDesignFont(font, points, true);
    box->setTextColor(Color::WindowText);
    box->setBackColor(Color::White);
    box->raise();
    return box;
}

DataWindowControl* dataControl(
    QWidget* window, const char* name, const char* dataObject, int x, int y, int width, int height)
{
    auto* control = new DataWindowControl(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, x, y, width, height);
    if (dataObject)
        control->setDataObject(QLatin1String(dataObject));
    control->setFocusPolicy(Qt::NoFocus);
    control->raise();
    return control;
}

PictureButton* button(QWidget* window, const char* name, int x, int y, int height, const char* picture)
{
    auto* control = new PictureButton(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, x, y, 247, height);
    control->setPictureName(QLatin1String(picture));
    control->raise();
    return control;
}

/** Opens a dialog of the indicator's commands, when the program has it. */
void openIfBuilt(const QString& className, QWidget* parent)
{
    if (WindowRegistry::isRegistered(className))
        WindowRegistry::open(className, parent);
}

/** A flag or a format read as a number and taken as an integer; empty for null. */
std::optional<int> integerItem(const DataStore& store, long row, const QString& column)
{
    const std::optional<double> value = store.getItemNumber(row, column);
    if (!value || !std::isfinite(*value) || std::abs(*value) > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(std::trunc(*value));
}

} // namespace

w_detall_indicador::w_detall_indicador(QWidget* parent)
    : w_avaluacio(parent)
{
    setDesignSize(4768, 2944);
    createControls();
    connectSignals();
}

w_detall_indicador::~w_detall_indicador() = default;

void w_detall_indicador::createControls()
{
    // Changes to the frame's design.
    placeInUnits(pb_help, 4416, 1224, 247, 224);
    placeInUnits(pb_tornar, 4416, 480, 247, 216);
    placeInUnits(pb_sortir, 4416, 976, 247, 216);
    placeInUnits(pb_5, 2149, 276, 489, 108);
    r_peu->place(0, 2740, 7209, 1092);

    st_4 = createDetailLabel(this, "st_4", 247, 608, 649, 84);
    st_3 = createDetailLabel(this, "st_3", 247, 496, 731, 72);
    sle_3 = singleLine(this, "sle_3", 496, 104, true);
    sle_2 = singleLine(this, "sle_2", 608, 104, true);
    cbx_2 = checkBox(this, "cbx_2", 3616, 844, 773, 108, QStringLiteral("Tahoma"), 11);
    cbx_2->setEnabled(false);
    cbx_1 = checkBox(this, "cbx_1", 3616, 628, 768, 116, QStringLiteral("Verdana"), 9);
    cbx_1->setEnabled(false);
    dw_1 = dataControl(this, "dw_1", nullptr, 59, 1568, 1595, 1088);
    mle_21 = multiLine(this, "mle_21", 908, 496, true);
    st_2 = createDetailLabel(this, "st_2", 247, 908, 649, 92);
    st_1 = createDetailLabel(this, "st_1", 247, 720, 649, 100);
    dw_2 = dataControl(this, "dw_2", "d_w_indicador", 4549, 1388, 581, 400);
    cbx_3 = checkBox(this, "cbx_3", 3621, 500, 750, 92, QStringLiteral("Verdana"), 9);
    dw_3 = dataControl(this, "dw_3", "d_valor_ind", 4366, 1556, 603, 400);

    p_1 = new Picture(this);
    p_1->setObjectName(QStringLiteral("p_1"));
    placeInUnits(p_1, 2007, 1568, 1509, 1120);
    p_1->setFocusPolicy(Qt::NoFocus);
    p_1->raise();

    pb_8 = button(this, "pb_8", 1701, 1568, 212, "icones\\ico_escriure.gif");
    sle_4 = singleLine(this, "sle_4", 1408, 112, false);
    sle_4->setLimit(attachmentWidth);
    pb_9 = button(this, "pb_9", 3863, 1340, 216, "icones\\ico_visualitza.gif");
    st_5 = createDetailLabel(this, "st_5", 247, 1428, 517, 72);
    dw_4 = dataControl(this, "dw_4", "d_indicadors_gri", 3616, 608, 357, 476);
    pb_10 = button(this, "pb_10", 3579, 1340, 216, "icones\\ico_adjuntar.gif");
    pb_11 = button(this, "pb_11", 4416, 728, 216, "icones\\ico_cancelar.gif");
    mle_11 = multiLine(this, "mle_11", 720, 180, false);
    dw_5 = dataControl(this, "dw_5", "d_compromisos_es", 3995, 608, 357, 476);
    pb_12 = button(this, "pb_12", 3579, 1104, 216, "icones\\ico_notes.gif");

    gr_1 = new Graph(this);
    gr_1->setObjectName(QStringLiteral("gr_1"));
    placeInUnits(gr_1, 1998, 1564, 2171, 1124);
    gr_1->setGraphType(GraphType::StackedColumn);
    gr_1->setTitle(GraphDescription::noneText());
    gr_1->setCategorySort(GraphSort::Unsorted);
    gr_1->setValueGridDotted(true);
    gr_1->raise();

    p_peu = new Picture(this);
    p_peu->setObjectName(QStringLiteral("p_peu"));
    placeInUnits(p_peu, 4160, 2288, 457, 400);
    p_peu->setOriginalSize(true);
    p_peu->setPictureName(QStringLiteral("imatges\\VEK-fonsBlauVEK.gif"));
    p_peu->setFocusPolicy(Qt::NoFocus);
    p_peu->lower();

    // Keyboard order of the design; the edits, the grid and the lists are reached by the mouse.
    QWidget* const tabOrder[]
        = {pb_1, pb_2, pb_3, pb_4, pb_5, pb_6, cbx_3, pb_12, pb_10, pb_9, pb_8, pb_tornar, pb_11, pb_sortir, pb_help};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void w_detall_indicador::connectSignals()
{
    connect(dw_1, &DataWindowControl::clicked, this, &w_detall_indicador::dw_1_clicked);
    connect(pb_8, &PictureButton::clicked, this, &w_detall_indicador::pb_8_clicked);
    connect(pb_9, &PictureButton::clicked, this, &w_detall_indicador::pb_9_clicked);
    connect(pb_10, &PictureButton::clicked, this, &w_detall_indicador::pb_10_clicked);
    connect(pb_11, &PictureButton::clicked, this, &w_detall_indicador::pb_11_clicked);
    connect(pb_12, &PictureButton::clicked, this, &w_detall_indicador::pb_12_clicked);
    connect(cbx_3, &CheckBox::clicked, this, &w_detall_indicador::cbx_3_clicked);
}

void w_detall_indicador::carrega_dades_cap() { }

void w_detall_indicador::openEvent()
{
    w_avaluacio::openEvent();
    setMaximized();
    setTexts();

    for (QWidget* control : {static_cast<QWidget*>(cbx_2), static_cast<QWidget*>(cbx_1), static_cast<QWidget*>(p_1),
             static_cast<QWidget*>(dw_2), static_cast<QWidget*>(dw_3), static_cast<QWidget*>(gr_1),
             static_cast<QWidget*>(dw_4), static_cast<QWidget*>(dw_5)})
        control->hide();
    gi_row_valors = 0;

    setBackColor(gl_color[30]);
    for (StaticText* text : {st_1, st_2, st_3, st_4, st_5})
        text->setTextColor(gl_color[48]);
    cbx_3->setTextColor(gl_color[48]);

    applyVectorLook();
    showRecord();
}

void w_detall_indicador::setTexts()
{
    st_3->setText(gs_literal[14]);
    st_4->setText(gs_literal[21]);
    st_5->setText(gs_literal[51]);
    st_1->setText(gs_literal[36]);
    st_2->setText(gs_literal[18]);
    cbx_1->setText(gs_literal[33]);
    cbx_2->setText(gs_literal[34]);
    cbx_3->setText(gs_literal[31]);
    pb_8->setToolTip(gs_literal[64]);
    pb_tornar->setToolTip(gs_literal[62]);
    pb_11->setToolTip(gs_literal[63]);
    pb_12->setToolTip(gs_literal[19]);
    pb_10->setToolTip(gs_literal[65]);
    pb_9->setToolTip(gs_literal[66]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_help->setToolTip(gs_literal[76]);
}

void w_detall_indicador::applyVectorLook()
{
    struct Theme {
        int header, headerText, page;
        const char* logo;
        const char* footer;
    };
    static constexpr Theme themes[] = {
        {11, 12, 30, "logos\\logo_vek_taronja.jpg", "imatges\\peu_b.gif"},
        {8, 13, 32, "logos\\logo_vek_verd.jpg", "imatges\\peu_v.gif"},
        {4, 9, 33, "logos\\logo_vek_vermell.jpg", "imatges\\peu_t.gif"},
    };
    if (gi_vector < 1 || gi_vector > 3)
        return;
    const Theme& theme = themes[gi_vector - 1];
    const long header = gl_color[theme.header];
    const long page = gl_color[theme.page];
    st_cap->setBackColor(header);
    st_cap->setTextColor(gl_color[theme.headerText]);
    r_cap->setFillColor(header);
    r_cap->setLineColor(header);
    r_peu->setFillColor(header);
    setBackColor(page);
    for (CheckBox* box : {cbx_1, cbx_2, cbx_3})
        box->setBackColor(page);
    for (StaticText* text : {st_1, st_2, st_3, st_4, st_5})
        text->setBackColor(page);
    r_boto8->setFillColor(header);
    // The logo place stays hidden, as the frame left it.
    p_logo3->setPictureName(gs_dir + QLatin1String(theme.logo));
    p_peu->setPictureName(gs_dir + QLatin1String(theme.footer));
}

void w_detall_indicador::showRecord()
{
    for (DataWindowControl* control : {dw_2, dw_3, dw_4, dw_5})
        control->store().setTransObject(sqlca);

    DataStore& record = dw_2->store();
    OpeningReads reads;
    // A failed read (a database another program holds) is said; no further read is tried.
    m_readFailed = record.retrieveWhere(QStringLiteral("t_indicadors.k_indicador = ?"), {gi_kindicador}) < 0;
    if (m_readFailed)
        UnsavedEdits::showReadFailure(this, record.lastError());
    const long row = record.getRow();
    m_recordFound = !m_readFailed && row >= 1;
    if (!m_recordFound) {
        // Nothing to show: empty fields, the mark cleared, no list, grid row, light or chart.
        m_format.reset();
        si_noaplica = 0;
        gs_notes.clear();
        gv_notes_read = QVariant();
        setNotApplicableState(false);
        static_cast<void>(sqlca.commit());
        return;
    }

    const QString vectorName = record.getItemString(row, QStringLiteral("t_vectors_des_cat"));
    const QString commitmentName = record.getItemString(row, QStringLiteral("t_compromisos_nom_cat"));
    const QString name = record.getItemString(row, QStringLiteral("t_indicadors_nom_cat"));
    const QString description = record.getItemString(row, QStringLiteral("t_indicadors_des_cat"));
    const std::optional<int> socialEconomy = integerItem(record, row, QStringLiteral("t_indicadors_identitari"));
    const std::optional<int> gri = integerItem(record, row, QStringLiteral("t_indicadors_gri"));
    si_noaplica = integerItem(record, row, QStringLiteral("t_indicadors_no_aplica")).value_or(0);
    m_format = integerItem(record, row, QStringLiteral("t_indicadors_format_grafic"));
    const QString attachment = record.getItemString(row, QStringLiteral("t_indicadors_adjunt"));
    gs_notes = record.getItemString(row, QStringLiteral("t_indicadors_notes"));
    gv_notes_read = record.getItem(row, notesItem);
    m_read = record.rowValues(row);

    sle_4->setText(attachment);
    sle_3->setText(vectorName);
    sle_2->setText(commitmentName);
    mle_11->setText(name);
    mle_21->setText(description);

    cbx_1->setChecked(socialEconomy == 1);
    cbx_2->setChecked(gri == 1);
    cbx_3->setChecked(si_noaplica == 1);
    setNotApplicableState(si_noaplica == 1);
    m_markRead = cbx_3->isChecked();
    m_pathRead = sle_4->text();

    if (cbx_2->isChecked()) {
        dw_4->show();
        dw_4->store().retrieveWhere(QStringLiteral("id_indicador = ?"), {gi_kindicador});
    }
    if (cbx_1->isChecked()) {
        dw_5->show();
        dw_5->store().retrieveWhere(QStringLiteral("id_indicador = ?"), {gi_kindicador});
    }
    DataStore& values = dw_3->store();
    values.retrieveWhere(QStringLiteral("id_indicador = ?"), {gi_kindicador}, QStringLiteral("data, id_valors"));
    // The window only shows what it read: the read's transaction ends here.
    static_cast<void>(sqlca.commit());
    // The record was read, so it may be saved; lists or values that were not read are said.
    reads.tell(this);

    IndicatorFormatSteps steps(*dw_1, *gr_1, *p_1, values, gs_dir);
    steps.run(m_format, IndicatorFormatSteps::readRecord(record, row));
}

void w_detall_indicador::setNotApplicableState(bool notApplicable)
{
    // A window that could not read its indicator has no value to add or open, whatever the mark.
    const bool valueCommands = m_recordFound && !notApplicable;
    pb_8->setVisible(valueCommands);
    dw_1->setEnabled(valueCommands);
}

void w_detall_indicador::cbx_3_clicked()
{
    setNotApplicableState(cbx_3->isChecked());
}

bool w_detall_indicador::editsDiffer(bool withNotes) const
{
    // What saveFlags() would write: the mark, the path or the notes as they differ from the read.
    return cbx_3->isChecked() != m_markRead || sle_4->text() != m_pathRead || (withNotes && !notesAsRead(gs_notes));
}

bool w_detall_indicador::hasUnsavedEdits() const
{
    return m_recordFound && editsDiffer(true);
}

bool w_detall_indicador::saveFlags(bool withNotes)
{
    // A record that could not be read is not stored over: an edit of it is said and kept here.
    if (m_readFailed) {
        if (!editsDiffer(false))
            return true;
        UnsavedEdits::showNotStored(this);
        return false;
    }
    // A window that found no indicator has nothing to store.
    if (!m_recordFound)
        return true;
    // Only what the user changed is written; an untouched value stays as read, NULL included.
    const bool mark = cbx_3->isChecked();
    const bool markChanged = mark != m_markRead;
    const bool pathChanged = sle_4->text() != m_pathRead;
    const bool notesChanged = withNotes && !notesAsRead(gs_notes);
    if (!markChanged && !pathChanged && !notesChanged)
        return true;

    DataStore& record = dw_2->store();
    record.setTransObject(sqlca);
    if (!SaveSequence::reread(
            record.retrieveWhere(QStringLiteral("t_indicadors.k_indicador = ?"), {gi_kindicador}), record, this))
        return false;
    const long row = record.getRow();
    if (row < 1) {
        static_cast<void>(sqlca.rollback());
        SaveSequence::showRowChanged(this);
        return false;
    }
    // The update finds the row only while every column of it is as this window read it.
    QVariantList read = m_read;
    read[notesItem - 1] = gv_notes_read;
    record.setOriginalValues(row, read);
    if (markChanged)
        record.setItem(row, noAplicaItem, mark ? 1.0 : 0.0);
    // The path is kept as the user gave it, without the blanks around it.
    if (pathChanged)
        record.setItem(row, adjuntItem, sle_4->text().trimmed());
    if (notesChanged)
        record.setItem(row, notesItem, gs_notes.isNull() ? QVariant() : QVariant(gs_notes));
    if (!SaveSequence::run(record, this))
        return false;
    m_read = record.rowValues(row);
    m_markRead = mark;
    m_pathRead = sle_4->text();
    if (notesChanged)
        gv_notes_read = record.getItem(row, notesItem);
    return true;
}

void w_detall_indicador::leaveForSection(Button button)
{
    // The section opens only once the flags are stored, so a refused save leaves the user here.
    if (!saveFlags(false))
        return;
    navigationStub(button);
}

void w_detall_indicador::pb_tornar_clicked()
{
    frameClicked(Button::pb_tornar);
    if (!saveFlags(true))
        return;
    WindowRegistry::open(QStringLiteral("w_resum_ind"), mainWindow());
    WindowRegistry::close(this);
}

void w_detall_indicador::dw_1_clicked(int /*xpos*/, int /*ypos*/, long row, const QString& /*objectName*/)
{
    if (!m_recordFound || !saveFlags(false))
        return;
    gi_row_valors = static_cast<qint32>(row);
    // The dialog is modal; when it returns, its save or delete may have replaced this window.
    openIfBuilt(QStringLiteral("w_valors_ind"), nullptr);
}

void w_detall_indicador::pb_8_clicked()
{
    if (!m_recordFound || !saveFlags(false))
        return;
    gi_row_valors = 0;
    openIfBuilt(QStringLiteral("w_valors_ind"), nullptr);
}

void w_detall_indicador::pb_9_clicked()
{
    const QString path = sle_4->text().trimmed();
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(ProgramPath::resolve(path))) {
        MessageBox::show(this, gs_literal[1], gs_literal[89], MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
        return;
    }
    OpenWithDesktop::attachment(this, gs_literal[1], path);
}

void w_detall_indicador::pb_10_clicked()
{
    // Every file, those without an extension included.
    const QString chosen = FileDialog::getOpenFileName(this, QString(), QStringLiteral("(*.*) (*)")).trimmed();
    if (chosen.isEmpty())
        return;
    // A path cut to the column's width would name another file, so a longer one is refused.
    if (chosen.size() > attachmentWidth) {
        MessageBox::show(this, gs_literal[1], gs_literal[100], MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
        return;
    }
    sle_4->setText(chosen);
}

void w_detall_indicador::pb_11_clicked()
{
    WindowRegistry::close(this);
}

void w_detall_indicador::pb_12_clicked()
{
    // The dialog stores the notes itself and notes what it stored in gv_notes_read.
    openIfBuilt(QStringLiteral("w_indicador_notes"), this);
}

void w_detall_indicador::pb_1_clicked()
{
    leaveForSection(Button::pb_1);
}

void w_detall_indicador::pb_2_clicked()
{
    leaveForSection(Button::pb_2);
}

void w_detall_indicador::pb_3_clicked()
{
    leaveForSection(Button::pb_3);
}

void w_detall_indicador::pb_4_clicked()
{
    leaveForSection(Button::pb_4);
}

void w_detall_indicador::pb_5_clicked()
{
    leaveForSection(Button::pb_5);
}

void w_detall_indicador::pb_6_clicked()
{
    leaveForSection(Button::pb_6);
}

VEK_REGISTER_WINDOW(w_detall_indicador)
