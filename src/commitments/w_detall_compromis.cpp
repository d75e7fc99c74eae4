// SPDX-License-Identifier: GPL-3.0-or-later
#include "commitments/w_detall_compromis.h"

#include "common/DetailLabel.h"
#include "common/SaveSequence.h"
#include "common/UnsavedEdits.h"
#include "common/globals.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Color.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"

#include <cmath>

namespace {

// Long texts hold at most this many characters.
constexpr int longTextLimit = 32766;

MultiLineEdit* multiLine(QWidget* window, const char* name, int y, int height, bool scrollBar, const QString& text)
{
    auto* edit = new MultiLineEdit(window);
    edit->setObjectName(QLatin1String(name));
    placeInUnits(edit, 754, y, 2967, height);
    edit->setDesignFont(QStringLiteral("Verdana"), 10, false);
    edit->setTextColor(Color::WindowText);
    edit->setVScrollBar(scrollBar);
    edit->setLimit(longTextLimit);
    edit->setText(text);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->raise();
    return edit;
}

SingleLineEdit* singleLine(QWidget* window, const char* name, int y)
{
    auto* edit = new SingleLineEdit(window);
    edit->setObjectName(QLatin1String(name));
    placeInUnits(edit, 754, y, 2967, 96);
    edit->setDesignFont(QStringLiteral("Verdana"), 10, false);
    edit->setTextColor(Color::WindowText);
    edit->setBackColor(Color::White);
    edit->setDisplayOnly(true);
    edit->setText(QStringLiteral("none"));
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->raise();
    return edit;
}

StaticText* digit(QWidget* window, const char* name, int x, int width, const QString& text)
{
    StaticText* control = createDetailLabel(window, name, x, 904, width, 64);
    control->setText(text);
    return control;
}

RadioButton* valueButton(QWidget* window, const char* name, int x)
{
    auto* button = new RadioButton(window);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, x, 912, 73, 64);
    button->setDesignFont(QStringLiteral("Tahoma"), 12, true);
    button->setTextColor(Color::WindowText);
    button->setBackColor(Color::White);
    button->setFocusPolicy(Qt::ClickFocus);
    button->raise();
    return button;
}

std::optional<qint32> smallNumber(const DataStore& store, long row, const QString& column)
{
    const std::optional<qint64> value = store.getItemInteger(row, column);
    if (!value)
        return std::nullopt;
    return static_cast<qint32>(*value);
}

} // namespace

w_detall_compromis::w_detall_compromis(QWidget* parent)
    : w_avaluacio(parent)
{
    createControls();
    connectSignals();
}

w_detall_compromis::~w_detall_compromis() = default;

void w_detall_compromis::createControls()
{
    // Changes to the frame's design: back, exit and help join the column of buttons at the right.
    placeInUnits(pb_tornar, 4325, 1212, 247, 220);
    placeInUnits(pb_sortir, 4325, 1728, 247, 220);
    placeInUnits(pb_help, 4325, 1984, 247, 220);
    r_peu->place(0, 2740, 7209, 1092);

    // Wider and taller than drawn, up to the box and the labels around it: "Not applicable" takes
    // two lines in some editions, and the design's box cut the second one.
    st_10 = createDetailLabel(this, "st_10", 137, 808, 600, 140);

    cbx_1 = new CheckBox(this);
    cbx_1->setObjectName(QStringLiteral("cbx_1"));
    placeInUnits(cbx_1, 754, 824, 219, 124);
    cbx_1->setDesignFont(QStringLiteral("Arial"), 11, false);
    cbx_1->setTextColor(Color::WindowText);
    cbx_1->setBackColor(Color::White);
    cbx_1->setFocusPolicy(Qt::ClickFocus);
    cbx_1->raise();

    st_9 = createDetailLabel(this, "st_9", 137, 1384, 485, 196);
    mle_3 = multiLine(this, "mle_3", 1408, 752, true,
        QStringLiteral("Bones pr\u00e0ctiques referents al desenvolupament d'aquest compromis"));
    mle_3->setDisplayOnly(true);
    st_3 = createDetailLabel(this, "st_3", 137, 2196, 402, 64);
    st_2 = createDetailLabel(this, "st_2", 137, 952, 462, 124);
    mle_2 = multiLine(this, "mle_2", 2204, 400, true, QStringLiteral("Notes del usuari referents a aquest compromis"));
    mle_1 = multiLine(this, "mle_1", 956, 400, false, QStringLiteral("Descripci\u00f3 del compromis "));
    mle_1->setDisplayOnly(true);
    st_1 = createDetailLabel(this, "st_1", 137, 576, 475, 92);
    sle_1 = singleLine(this, "sle_1", 692);

    dw_1 = new DataWindowControl(this);
    dw_1->setObjectName(QStringLiteral("dw_1"));
    placeInUnits(dw_1, 3671, 1516, 466, 400);
    dw_1->setDataObject(QStringLiteral("d_compromisos"));
    dw_1->raise();

    pb_8 = new PictureButton(this);
    pb_8->setObjectName(QStringLiteral("pb_8"));
    placeInUnits(pb_8, 4325, 528, 247, 216);
    pb_8->setDesignFont(QStringLiteral("Tahoma"), 10, true);
    pb_8->setPictureName(QStringLiteral("icones\\ico_idicadors.gif"));
    pb_8->raise();

    sle_2 = singleLine(this, "sle_2", 556);
    st_8 = createDetailLabel(this, "st_8", 137, 708, 475, 92);

    pb_9 = new PictureButton(this);
    pb_9->setObjectName(QStringLiteral("pb_9"));
    placeInUnits(pb_9, 4325, 1472, 247, 220);
    pb_9->setDesignFont(QStringLiteral("Arial"), 10, false);
    pb_9->setPictureName(QStringLiteral("icones\\ico_cancelar.gif"));
    pb_9->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pb_9->raise();

    st_7 = digit(this, "st_7", 4494, 73, QStringLiteral("3"));
    st_6 = digit(this, "st_6", 4347, 59, QStringLiteral("2"));
    st_5 = digit(this, "st_5", 4201, 59, QStringLiteral("1"));
    st_4 = digit(this, "st_4", 4055, 59, QStringLiteral("0"));
    rb_4 = valueButton(this, "rb_4", 4407);
    rb_3 = valueButton(this, "rb_3", 4265);
    rb_2 = valueButton(this, "rb_2", 4123);
    rb_1 = valueButton(this, "rb_1", 3982);
    rb_1->setFocusPolicy(Qt::StrongFocus);
    // A screen reader names each value button by the digit a sighted user reads beside it.
    st_4->setLabelFor(rb_1);
    st_5->setLabelFor(rb_2);
    st_6->setLabelFor(rb_3);
    st_7->setLabelFor(rb_4);

    st_valor = createDetailLabel(this, "st_valor", 3959, 812, 622, 80);
    st_valor->setTextColor(Color::White);

    gb_1 = new GroupBox(this);
    gb_1->setObjectName(QStringLiteral("gb_1"));
    placeInUnits(gb_1, 3959, 860, 617, 148);
    gb_1->setDesignFont(QStringLiteral("Tahoma"), 10, true);
    gb_1->setBackColor(Color::White);

    p_peu = new Picture(this);
    p_peu->setObjectName(QStringLiteral("p_peu"));
    placeInUnits(p_peu, 4160, 2288, 457, 400);
    p_peu->setOriginalSize(true);
    p_peu->setFocusPolicy(Qt::NoFocus);
    p_peu->lower();

    setTabOrder(pb_6, rb_1);
    setTabOrder(rb_1, pb_8);
    setTabOrder(pb_8, pb_tornar);
    setTabOrder(pb_tornar, pb_9);
    setTabOrder(pb_9, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_detall_compromis::connectSignals()
{
    connect(cbx_1, &CheckBox::clicked, this, &w_detall_compromis::cbx_1_clicked);
    connect(pb_8, &PictureButton::clicked, this, &w_detall_compromis::pb_8_clicked);
    connect(pb_9, &PictureButton::clicked, this, &w_detall_compromis::pb_9_clicked);
}

void w_detall_compromis::openEvent()
{
    w_avaluacio::openEvent();
    setMaximized();

    st_valor->setText(QStringLiteral("  ") + gs_literal[16]);
    st_1->setText(gs_literal[14]);
    st_8->setText(gs_literal[21]);
    st_10->setText(gs_literal[31]);
    st_2->setText(gs_literal[18]);
    st_9->setText(gs_literal[23]);
    st_3->setText(gs_literal[19]);

    pb_8->setToolTip(gs_literal[61]);
    pb_tornar->setToolTip(gs_literal[62]);
    pb_9->setToolTip(gs_literal[63]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_help->setToolTip(gs_literal[76]);

    setBackColor(gl_color[50]);
    for (StaticText* text : {st_1, st_2, st_3, st_4, st_5, st_6, st_7, st_8, st_9, st_10})
        text->setTextColor(gl_color[48]);

    applyVectorLook();
    showCommitment();
}

void w_detall_compromis::applyVectorLook()
{
    struct Theme {
        int header, headerText, page, answers;
        const char* logo;
        const char* footer;
    };
    static constexpr Theme themes[] = {
        {11, 12, 30, 14, "logos\\logo_vek_taronja.jpg", "imatges\\peu_b.gif"},
        {8, 13, 32, 15, "logos\\logo_vek_verd.jpg", "imatges\\peu_v.gif"},
        {4, 9, 33, 16, "logos\\logo_vek_vermell.jpg", "imatges\\peu_t.gif"},
    };
    if (gi_vector < 1 || gi_vector > 3)
        return;
    const Theme& theme = themes[gi_vector - 1];
    const long header = gl_color[theme.header];
    const long page = gl_color[theme.page];
    const long answers = gl_color[theme.answers];

    st_cap->setBackColor(header);
    st_cap->setTextColor(gl_color[theme.headerText]);
    r_cap->setFillColor(header);
    r_cap->setLineColor(header);
    r_peu->setFillColor(header);
    st_valor->setBackColor(header);
    r_boto8->setFillColor(header);

    setBackColor(page);
    cbx_1->setBackColor(page);
    for (StaticText* text : {st_1, st_2, st_3, st_8, st_9, st_10})
        text->setBackColor(page);

    for (StaticText* text : {st_4, st_5, st_6, st_7})
        text->setBackColor(answers);
    gb_1->setBackColor(answers);
    for (RadioButton* button : {rb_1, rb_2, rb_3, rb_4})
        button->setBackColor(answers);

    // The logo place stays hidden, as the frame left it.
    p_logo3->setPictureName(gs_dir + QLatin1String(theme.logo));
    p_peu->setPictureName(gs_dir + QLatin1String(theme.footer));
}

void w_detall_compromis::showCommitment()
{
    dw_1->hide();
    DataStore& store = dw_1->store();
    store.setTransObject(sqlca);
    m_readFailed = store.retrieveWhere(QStringLiteral("vector = ?"), {gi_vector}) < 0;
    if (m_readFailed)
        UnsavedEdits::showReadFailure(this, store.lastError());

    // A position that names no commitment of the vector shows an empty form; its save is refused.
    const long row = gi_row_preguntes;
    const bool found = row >= 1 && store.setRow(row) == 1;
    m_key = found ? store.getItemInteger(row, QStringLiteral("id_compromis")) : std::nullopt;
    m_shown = found ? store.rowValues(row) : QVariantList();
    m_practices = found ? store.getItem(row, QStringLiteral("prac_cat")) : QVariant();
    m_notes = found ? store.getItem(row, QStringLiteral("notas")) : QVariant();

    sle_1->setText(store.getItemString(row, QStringLiteral("nom_cat")));
    mle_1->setText(store.getItemString(row, QStringLiteral("des_cat")));
    ss_notes = store.getItemString(row, QStringLiteral("notas"));
    si_aplica = smallNumber(store, row, QStringLiteral("aplica"));
    mle_2->setText(ss_notes);
    m_notesShown = mle_2->text();
    mle_3->setText(store.getItemString(row, QStringLiteral("prac_cat")));
    si_valor = smallNumber(store, row, QStringLiteral("valor"));

    RadioButton* const buttons[] = {rb_1, rb_2, rb_3, rb_4};
    for (RadioButton* button : buttons)
        button->setChecked(false);
    if (si_valor && *si_valor >= 0 && *si_valor <= 3)
        buttons[*si_valor]->setChecked(true);

    const bool notApplicable = si_aplica == 1;
    cbx_1->setChecked(notApplicable);
    setValueGroupEnabled(!notApplicable);

    if (gi_vector == 1)
        sle_2->setText(gs_literal[13]);
    if (gi_vector == 2)
        sle_2->setText(gs_literal[11]);
    if (gi_vector == 3)
        sle_2->setText(gs_literal[12]);
}

void w_detall_compromis::setValueGroupEnabled(bool enabled)
{
    gb_1->setEnabled(enabled);
    for (RadioButton* button : {rb_1, rb_2, rb_3, rb_4})
        button->setEnabled(enabled);
}

void w_detall_compromis::cbx_1_clicked()
{
    setValueGroupEnabled(!cbx_1->isChecked());
}

QVariant w_detall_compromis::notesToSave() const
{
    const QString typed = mle_2->text();
    return typed == m_notesShown ? m_notes : QVariant(typed);
}

bool w_detall_compromis::hasUnsavedEdits() const
{
    if (m_readFailed || !m_key)
        return false;
    // No button checked writes the value back as read.
    const std::optional<qint32> chosen = UnsavedEdits::chosenValue({rb_1, rb_2, rb_3, rb_4}, si_valor);
    return chosen != si_valor || cbx_1->isChecked() != (si_aplica == 1) || mle_2->text() != m_notesShown;
}

bool w_detall_compromis::save(bool withPractices)
{
    if (m_readFailed) {
        UnsavedEdits::showNotStored(this);
        return false;
    }
    DataStore& store = dw_1->store();
    store.setTransObject(sqlca);
    if (!SaveSequence::reread(store.retrieveWhere(QStringLiteral("vector = ?"), {gi_vector}), store, this))
        return false;

    const long row = gi_row_preguntes;
    if (!m_key || row < 1 || store.setRow(row) != 1
        || store.getItemInteger(row, QStringLiteral("id_compromis")) != m_key) {
        SaveSequence::showRowChanged(this);
        return false;
    }
    store.setOriginalValues(row, m_shown);

    si_valor = UnsavedEdits::chosenValue({rb_1, rb_2, rb_3, rb_4}, si_valor);
    si_aplica = cbx_1->isChecked() ? 1 : 0;

    if (withPractices)
        store.setItem(row, 6, m_practices);
    store.setItem(row, 7, notesToSave());
    store.setItem(row, 8, si_valor ? QVariant(static_cast<qlonglong>(*si_valor)) : QVariant());
    store.setItem(row, 9, static_cast<qlonglong>(*si_aplica));

    if (!SaveSequence::run(store, this))
        return false;
    // What is stored now is what the window shows, so a later save from it compares with that.
    m_shown = store.rowValues(row);
    return true;
}

void w_detall_compromis::pb_tornar_clicked()
{
    if (!save(true))
        return;
    WindowRegistry::open(QStringLiteral("w_vector"), mainWindow());
    WindowRegistry::close(this);
}

void w_detall_compromis::pb_8_clicked()
{
    if (!save(false))
        return;
    WindowRegistry::open(QStringLiteral("w_resum_ind"), mainWindow());
    WindowRegistry::close(this);
}

void w_detall_compromis::pb_9_clicked()
{
    WindowRegistry::close(this);
}

void w_detall_compromis::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_detall_compromis::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_detall_compromis::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_detall_compromis::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_detall_compromis::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_detall_compromis::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

VEK_REGISTER_WINDOW(w_detall_compromis)
