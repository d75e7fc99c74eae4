// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_accessibilitat_1.h"

#include "common/OpeningReads.h"
#include "common/ProgramHelp.h"
#include "common/SaveSequence.h"
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "settings/Restart.h"

namespace {

constexpr long flagRow = 2;
constexpr long explanationRow = 2;

PictureButton* makeButton(QWidget* parent, const char* name, int y, const char* picture)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, 2167, y, 265, 224);
    button->setPictureName(QLatin1String(picture));
    return button;
}

} // namespace

w_accessibilitat_1::w_accessibilitat_1(QWidget* parent)
    : ResponseWindow(parent)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setDesignSize(2505, 1100);
    setCentered(true);
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setBackColor(Color::ButtonFace);
    createControls();
    connectSignals();
}

w_accessibilitat_1::~w_accessibilitat_1() = default;

int w_accessibilitat_1::flagOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

void w_accessibilitat_1::createControls()
{
    pb_help = makeButton(this, "pb_help", 660, "ICONES\\ico_ajuda.gif");
    pb_sortir = makeButton(this, "pb_sortir", 392, "ICONES\\ico_sortir.gif");

    mle_1 = new MultiLineEdit(this);
    mle_1->setObjectName(QStringLiteral("mle_1"));
    placeInUnits(mle_1, 320, 384, 1737, 400);
    mle_1->setDesignFont(QStringLiteral("Verdana"), 12, true);
    mle_1->setTextColor(Color::White);
    mle_1->setBorder(ControlSupport::Border::None);
    // The explanation is longer than the edit in some editions: it scrolls rather than being cut.
    mle_1->setVScrollBar(true);
    mle_1->setFocusPolicy(Qt::ClickFocus);

    dw_1 = new DataWindowControl(this);
    dw_1->setObjectName(QStringLiteral("dw_1"));
    placeInUnits(dw_1, 119, 928, 686, 532);
    static_cast<void>(dw_1->setDataObject(QStringLiteral("d_textes")));
    dw_1->setFocusPolicy(Qt::NoFocus);

    pb_tornar = makeButton(this, "pb_tornar", 124, "ICONES\\ico_tornar.gif");

    rb_1 = new RadioButton(this);
    rb_1->setObjectName(QStringLiteral("rb_1"));
    placeInUnits(rb_1, 306, 168, 1765, 80);
    rb_1->setDesignFont(QStringLiteral("Verdana"), 12, true);
    rb_1->setTextColor(Color::White);
    rb_1->setAutomatic(false);

    setTabOrder(rb_1, pb_tornar);
    setTabOrder(pb_tornar, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_accessibilitat_1::connectSignals()
{
    connect(rb_1, &RadioButton::clicked, this, &w_accessibilitat_1::rb_1_clicked);
    connect(pb_tornar, &PictureButton::clicked, this, &w_accessibilitat_1::pb_tornar_clicked);
    connect(pb_sortir, &PictureButton::clicked, this, &w_accessibilitat_1::pb_sortir_clicked);
    connect(pb_help, &PictureButton::clicked, this, &w_accessibilitat_1::pb_help_clicked);
}

void w_accessibilitat_1::openEvent()
{
    ResponseWindow::openEvent();
    mle_1->setVisible(false);
    dw_1->setVisible(false);

    setBackColor(gl_color[1]);
    rb_1->setBackColor(gl_color[1]);
    mle_1->setBackColor(gl_color[1]);

    setWindowTitle(gs_literal[75]);
    rb_1->setText(gs_literal[77]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_help->setToolTip(gs_literal[76]);
    pb_tornar->setToolTip(gs_literal[62]);

    OpeningReads reads;
    DataStore parametres;
    static_cast<void>(parametres.setDataObject(QStringLiteral("d_parametres")));
    parametres.setTransObject(sqlca);
    parametres.retrieve();
    m_flagKey = parametres.getItem(flagRow, QStringLiteral("id_parametres"));
    m_shown = parametres.rowValues(flagRow);
    gi_altcontrast = flagOf(parametres.getItemString(flagRow, QStringLiteral("valor")));

    rb_1->setChecked(gi_altcontrast == 1);

    dw_1->store().setTransObject(sqlca);
    dw_1->store().retrieve();
    mle_1->setText(dw_1->store().getItemString(explanationRow, QStringLiteral("textes")));
    reads.tell(this);
}

void w_accessibilitat_1::rb_1_clicked()
{
    mle_1->setVisible(true);
    rb_1->setChecked(!rb_1->isChecked());
}

bool w_accessibilitat_1::saveFlag(int flag)
{
    DataStore parametres;
    static_cast<void>(parametres.setDataObject(QStringLiteral("d_parametres")));
    parametres.setTransObject(sqlca);
    if (!SaveSequence::reread(parametres.retrieve(), parametres, this))
        return false;

    // The row read at open must still be row 2; otherwise another row would get the flag.
    if (m_flagKey.isNull() || parametres.getItem(flagRow, QStringLiteral("id_parametres")) != m_flagKey) {
        static_cast<void>(sqlca.rollback());
        SaveSequence::showRowChanged(this);
        return false;
    }
    parametres.setOriginalValues(flagRow, m_shown);
    if (parametres.setItem(flagRow, QStringLiteral("valor"), QString::number(flag)) != 1) {
        SaveSequence::showFailure(this, parametres.lastError());
        return false;
    }
    if (!SaveSequence::run(parametres, this))
        return false;
    // What is stored now is what the window shows, so a later save from it compares with that.
    m_shown = parametres.rowValues(flagRow);
    return true;
}

void w_accessibilitat_1::pb_tornar_clicked()
{
    const int oldFlag = gi_altcontrast;
    const bool checked = rb_1->isChecked();
    const int newFlag = checked ? 1 : 0;

    if (!saveFlag(newFlag))
        return;
    gi_altcontrast = newFlag;

    const bool unchanged = (checked && oldFlag == 1) || (!checked && oldFlag == 0);
    if (unchanged) {
        WindowRegistry::close(this);
        return;
    }

    // The restart ends this run, so the other windows' unsaved edits are asked about first; who
    // stays keeps them, and the saved flag takes effect at the next start.
    if (!WindowRegistry::mayClose(QStringLiteral("w_menu"))) {
        WindowRegistry::close(this);
        return;
    }
    QString error;
    if (!Restart::start(&error)) {
        // The flag is saved; it takes effect at the next start.
        MessageBox::show(this, gs_literal[75], gs_literal[90] + QStringLiteral("\n\n") + error, MessageBox::Buttons::Ok,
            MessageBox::Icon::StopSign);
        WindowRegistry::close(this);
        return;
    }
    WindowRegistry::close(this);
    WindowRegistry::close(QStringLiteral("w_menu"));
}

void w_accessibilitat_1::pb_sortir_clicked()
{
    (void)WindowRegistry::leave(QStringLiteral("w_menu"));
}

void w_accessibilitat_1::pb_help_clicked()
{
    ProgramHelp::show(this);
}

VEK_REGISTER_WINDOW(w_accessibilitat_1)
