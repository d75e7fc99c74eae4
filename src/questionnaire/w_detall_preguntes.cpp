// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionnaire/w_detall_preguntes.h"

#include "common/DetailLabel.h"
#include "common/SaveSequence.h"
#include "common/UnsavedEdits.h"
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"

namespace {

// Long texts hold at most this many characters.
constexpr int longTextLimit = 32766;

StaticText* digit(QWidget* window, const char* name, int x, int width, const QString& text)
{
    return createDetailLabel(window, name, x, 792, width, 64, text);
}

MultiLineEdit* multiLine(QWidget* window, const char* name, int y, int width, int height, bool displayOnly)
{
    auto* edit = new MultiLineEdit(window);
    edit->setObjectName(QLatin1String(name));
    placeInUnits(edit, 544, y, width, height);
    edit->setDesignFont(QStringLiteral("Verdana"), 10, false);
    edit->setTextColor(Color::WindowText);
    edit->setBackColor(displayOnly ? Color::White : Color::WindowBackground);
    edit->setBorder(ControlSupport::Border::Box);
    edit->setDisplayOnly(displayOnly);
    // The question and its description may be longer than their boxes: they scroll when they must.
    edit->setVScrollBar(displayOnly);
    edit->setLimit(longTextLimit);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->raise();
    return edit;
}

RadioButton* answerButton(QWidget* window, const char* name, int x)
{
    auto* button = new RadioButton(window);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, x, 800, 73, 64);
    button->setDesignFont(QStringLiteral("Tahoma"), 12, true);
    button->setTextColor(Color::WindowText);
    button->setBackColor(Color::White);
    button->setFocusPolicy(Qt::ClickFocus);
    button->raise();
    return button;
}

std::optional<qint32> answerOf(const DataStore& store, long row)
{
    const std::optional<qint64> value = store.getItemInteger(row, QStringLiteral("valor"));
    if (!value)
        return std::nullopt;
    return static_cast<qint32>(*value);
}

} // namespace

w_detall_preguntes::w_detall_preguntes(QWidget* parent)
    : w_avaluacio(parent)
{
    createControls();
    connectSignals();
}

w_detall_preguntes::~w_detall_preguntes() = default;

void w_detall_preguntes::createControls()
{
    // Changes to the frame's design: back, cancel, exit and help form one column at the right.
    setBackColor(Color::White);
    placeInUnits(pb_tornar, 4178, 1044, 247, 220);
    placeInUnits(pb_sortir, 4178, 1620, 247, 220);
    placeInUnits(pb_help, 4178, 1908, 247, 220);
    r_peu->place(0, 2740, 7209, 1092);

    st_3 = createDetailLabel(this, "st_3", 544, 1788, 663, 88);
    st_2 = createDetailLabel(this, "st_2", 544, 1180, 672, 88);
    st_1 = createDetailLabel(this, "st_1", 544, 740, 672, 88);
    st_7 = digit(this, "st_7", 4325, 73, QStringLiteral("3"));
    st_6 = digit(this, "st_6", 4178, 59, QStringLiteral("2"));
    st_5 = digit(this, "st_5", 4032, 59, QStringLiteral("1"));
    st_4 = digit(this, "st_4", 3886, 59, QStringLiteral("0"));

    dw_1 = new DataWindowControl(this);
    dw_1->setObjectName(QStringLiteral("dw_1"));
    placeInUnits(dw_1, 0, 1920, 407, 204);
    dw_1->setDataObject(QStringLiteral("d_preguntes"));
    dw_1->setFocusPolicy(Qt::NoFocus);
    dw_1->raise();

    mle_2 = multiLine(this, "mle_2", 1876, 3035, 484, false);
    mle_1 = multiLine(this, "mle_1", 1268, 3035, 364, true);
    mle_1->setText(QStringLiteral("Descripci\u00f3 ampliada de la pregunta"));
    rb_4 = answerButton(this, "rb_4", 4238);
    rb_3 = answerButton(this, "rb_3", 4096);
    rb_2 = answerButton(this, "rb_2", 3954);
    rb_1 = answerButton(this, "rb_1", 3813);
    // A screen reader names each answer button by the digit a sighted user reads beside it.
    st_4->setLabelFor(rb_1);
    st_5->setLabelFor(rb_2);
    st_6->setLabelFor(rb_3);
    st_7->setLabelFor(rb_4);
    mle_3 = multiLine(this, "mle_3", 828, 3040, 132, true);

    gb_1 = new GroupBox(this);
    gb_1->setObjectName(QStringLiteral("gb_1"));
    placeInUnits(gb_1, 3790, 748, 617, 148);
    gb_1->setDesignFont(QStringLiteral("Tahoma"), 10, true);
    gb_1->setBackColor(Color::White);
    gb_1->setFocusPolicy(Qt::NoFocus);

    st_valor = createDetailLabel(this, "st_valor", 3790, 700, 622, 80);
    st_valor->setTextColor(Color::White);

    pb_8 = new PictureButton(this);
    pb_8->setObjectName(QStringLiteral("pb_8"));
    placeInUnits(pb_8, 4178, 1332, 247, 220);
    pb_8->setDesignFont(QStringLiteral("Tahoma"), 10, true);
    pb_8->setPictureName(QStringLiteral("ICONES\\ico_cancelar.gif"));
    pb_8->raise();

    p_peu = new Picture(this);
    p_peu->setObjectName(QStringLiteral("p_peu"));
    placeInUnits(p_peu, 4160, 2288, 457, 400);
    p_peu->setOriginalSize(true);
    p_peu->setFocusPolicy(Qt::NoFocus);
    p_peu->lower();

    setTabOrder(pb_tornar, pb_8);
    setTabOrder(pb_8, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_detall_preguntes::connectSignals()
{
    connect(pb_8, &PictureButton::clicked, this, &w_detall_preguntes::pb_8_clicked);
}

void w_detall_preguntes::openEvent()
{
    w_avaluacio::openEvent();
    setMaximized();
    setBackColor(gl_color[50]);

    gb_1->setBackColor(gl_color[6]);
    for (RadioButton* button : {rb_1, rb_2, rb_3, rb_4})
        button->setBackColor(gl_color[6]);
    for (StaticText* text : {st_4, st_5, st_6, st_7})
        text->setBackColor(gl_color[6]);
    for (StaticText* text : {st_1, st_2, st_3, st_4, st_5, st_6, st_7})
        text->setTextColor(gl_color[48]);

    dw_1->hide();

    st_1->setText(gs_literal[15]);
    st_2->setText(gs_literal[18]);
    st_3->setText(gs_literal[19]);
    st_valor->setText(QStringLiteral("  ") + gs_literal[16]);

    pb_8->setToolTip(gs_literal[63]);
    pb_tornar->setToolTip(gs_literal[62]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_help->setToolTip(gs_literal[76]);

    DataStore& store = dw_1->store();
    store.setTransObject(sqlca);
    m_readFailed = store.retrieve() < 0;
    if (m_readFailed)
        UnsavedEdits::showReadFailure(this, store.lastError());

    // A position that names no question shows an empty form; its save is refused.
    const long row = gi_row_preguntes;
    const bool found = row >= 1 && store.setRow(row) == 1;
    m_key = found ? store.getItemInteger(row, QStringLiteral("id_pregunta")) : std::nullopt;
    m_shown = found ? store.rowValues(row) : QVariantList();
    m_notes = found ? store.getItem(row, QStringLiteral("notes")) : QVariant();

    const QString question = store.getItemString(row, QStringLiteral("preg_cat"));
    const QString description = store.getItemString(row, QStringLiteral("des_cat"));
    const std::optional<qint64> vector = store.getItemInteger(row, QStringLiteral("vector"));
    ss_notes = store.getItemString(row, QStringLiteral("notes"));

    applyVectorTheme(vector);

    mle_3->setText(question);
    mle_1->setText(description);
    mle_2->setText(ss_notes);
    m_notesShown = mle_2->text();

    si_valor = answerOf(store, row);
    showAnswer();
}

void w_detall_preguntes::applyVectorTheme(std::optional<qint64> vector)
{
    struct Theme {
        int header, headerText, page, answers;
        const char* footer;
    };
    static constexpr Theme themes[] = {
        {11, 12, 30, 14, "imatges\\peu_b.gif"},
        {8, 13, 32, 15, "imatges\\peu_v.gif"},
        {4, 9, 33, 16, "imatges\\peu_t.gif"},
    };
    // Any other vector, or none, keeps the frame's header and the plain page of the opening.
    if (!vector || *vector < 1 || *vector > 3)
        return;
    const Theme& theme = themes[*vector - 1];
    const long header = gl_color[theme.header];
    const long page = gl_color[theme.page];
    const long answers = gl_color[theme.answers];

    st_cap->setBackColor(header);
    st_cap->setTextColor(gl_color[theme.headerText]);
    r_cap->setFillColor(header);
    r_cap->setLineColor(header);
    r_peu->setFillColor(header);
    r_boto8->setFillColor(header);
    st_valor->setBackColor(header);

    setBackColor(page);
    for (StaticText* text : {st_1, st_2, st_3})
        text->setBackColor(page);

    gb_1->setBackColor(answers);
    for (RadioButton* button : {rb_1, rb_2, rb_3, rb_4})
        button->setBackColor(answers);
    for (StaticText* text : {st_4, st_5, st_6, st_7})
        text->setBackColor(answers);

    p_peu->setPictureName(gs_dir + QLatin1String(theme.footer));
}

void w_detall_preguntes::showAnswer()
{
    RadioButton* const buttons[] = {rb_1, rb_2, rb_3, rb_4};
    for (RadioButton* button : buttons)
        button->setChecked(false);
    if (si_valor && *si_valor >= 0 && *si_valor <= 3)
        buttons[*si_valor]->setChecked(true);
}

QVariant w_detall_preguntes::notesToSave() const
{
    const QString typed = mle_2->text();
    return typed == m_notesShown ? m_notes : QVariant(typed);
}

bool w_detall_preguntes::hasUnsavedEdits() const
{
    if (m_readFailed || !m_key)
        return false;
    // No button checked writes the answer back as read.
    const std::optional<qint32> chosen = UnsavedEdits::chosenValue({rb_1, rb_2, rb_3, rb_4}, si_valor);
    return chosen != si_valor || mle_2->text() != m_notesShown;
}

bool w_detall_preguntes::save()
{
    if (m_readFailed) {
        UnsavedEdits::showNotStored(this);
        return false;
    }
    DataStore& store = dw_1->store();
    store.setTransObject(sqlca);
    if (!SaveSequence::reread(store.retrieve(), store, this))
        return false;

    const long row = gi_row_preguntes;
    if (!m_key || row < 1 || store.setRow(row) != 1
        || store.getItemInteger(row, QStringLiteral("id_pregunta")) != m_key) {
        SaveSequence::showRowChanged(this);
        return false;
    }
    store.setOriginalValues(row, m_shown);

    si_valor = UnsavedEdits::chosenValue({rb_1, rb_2, rb_3, rb_4}, si_valor);

    store.setItem(row, 5, notesToSave());
    store.setItem(row, 6, si_valor ? QVariant(static_cast<qlonglong>(*si_valor)) : QVariant());

    if (!SaveSequence::run(store, this))
        return false;
    // What is stored now is what the window shows, so a later save from it compares with that.
    m_shown = store.rowValues(row);
    return true;
}

void w_detall_preguntes::pb_tornar_clicked()
{
    frameClicked(Button::pb_tornar);
    if (!save())
        return;
    WindowRegistry::open(QStringLiteral("w_preguntes"), mainWindow());
    WindowRegistry::close(this);
}

void w_detall_preguntes::pb_8_clicked()
{
    WindowRegistry::close(this);
}

void w_detall_preguntes::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_detall_preguntes::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_detall_preguntes::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_detall_preguntes::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_detall_preguntes::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_detall_preguntes::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

VEK_REGISTER_WINDOW(w_detall_preguntes)
