// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_idioma1.h"

#include "common/ProgramHelp.h"
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/units.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "settings/LanguageChoice.h"

namespace {

PictureButton* makeButton(QWidget* parent, const char* name, int y, const char* picture)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, 1975, y, 265, 224);
    button->setPictureName(QLatin1String(picture));
    return button;
}

} // namespace

w_idioma1::w_idioma1(QWidget* parent)
    : Window(parent)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setDesignSize(2423, 1156);
    setCentered(true);
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setBackColor(Color::ButtonFace);
    createControls();
    connectSignals();
}

w_idioma1::~w_idioma1() = default;

void w_idioma1::createControls()
{
    pb_help = makeButton(this, "pb_help", 676, "ICONES\\ico_ajuda.gif");
    pb_tornar = makeButton(this, "pb_tornar", 116, "ICONES\\ico_tornar.gif");
    pb_sortir = makeButton(this, "pb_sortir", 396, "ICONES\\ico_sortir.gif");

    gb_1 = new GroupBox(this);
    gb_1->setObjectName(QStringLiteral("gb_1"));
    placeInUnits(gb_1, 142, 80, 1673, 868);
    gb_1->setDesignFont(QStringLiteral("Arial"), 10, false);
    gb_1->setTextColor(Color::WindowText);
    gb_1->setBackColor(Color::ButtonFace);

    // Created from the last language to the first, as designed; the group box lies behind them.
    for (int i = static_cast<int>(LanguageChoice::buttons.size()) - 1; i >= 0; --i) {
        const LanguageChoice::Button& design = LanguageChoice::buttons[static_cast<std::size_t>(i)];
        auto* button = new RadioButton(this);
        button->setObjectName(QLatin1String(design.name));
        placeInUnits(button, 306, design.y, design.width, 80);
        button->setDesignFont(QStringLiteral("Verdana"), 11, true);
        button->setText(QString::fromUtf8(design.text));
        button->setTextColor(Color::WindowText);
        button->setBackColor(Color::ButtonFace);
        // Outside the tab sequence: the buttons are chosen with the mouse or the arrow keys.
        button->setFocusPolicy(Qt::ClickFocus);
        rb[static_cast<std::size_t>(i)] = button;
    }
    gb_1->lower();

    setTabOrder(pb_tornar, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_idioma1::connectSignals()
{
    connect(pb_tornar, &PictureButton::clicked, this, &w_idioma1::pb_tornar_clicked);
    connect(pb_sortir, &PictureButton::clicked, this, &w_idioma1::pb_sortir_clicked);
    connect(pb_help, &PictureButton::clicked, this, &w_idioma1::pb_help_clicked);
}

void w_idioma1::openEvent()
{
    Window::openEvent();
    setWindowTitle(gs_literal[91]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_help->setToolTip(gs_literal[76]);
    pb_tornar->setToolTip(gs_literal[62]);

    setBackColor(gl_color[1]);
    gb_1->setBackColor(gl_color[1]);
    for (RadioButton* button : rb) {
        button->setBackColor(gl_color[1]);
        button->setTextColor(gl_color[50]);
    }

    if (gi_idioma >= 1 && gi_idioma <= static_cast<int>(rb.size()))
        rb[static_cast<std::size_t>(gi_idioma - 1)]->setChecked(true);
}

void w_idioma1::pb_tornar_clicked()
{
    int language = 0;
    for (std::size_t i = 0; i < rb.size(); ++i) {
        if (rb[i]->isChecked())
            language = static_cast<int>(i) + 1;
    }

    QString error;
    const LanguageChoice::Outcome outcome = LanguageChoice::storeAndRestart(language, &error);
    if (outcome == LanguageChoice::Outcome::IniNotWritten) {
        MessageBox::show(this, gs_literal[91], gs_literal[102] + QStringLiteral("\n\n") + error,
            MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
        return;
    }
    if (outcome == LanguageChoice::Outcome::NotRestarted) {
        MessageBox::show(this, gs_literal[91], gs_literal[90] + QStringLiteral("\n\n") + error, MessageBox::Buttons::Ok,
            MessageBox::Icon::StopSign);
        return;
    }
    // Who stays with unsaved edits keeps them; the language takes effect at the next start.
    if (outcome == LanguageChoice::Outcome::Stayed) {
        WindowRegistry::close(this);
        return;
    }
    WindowRegistry::close(QStringLiteral("w_menu"));
    WindowRegistry::close(this);
}

void w_idioma1::pb_sortir_clicked()
{
    if (!WindowRegistry::mayClose(QStringLiteral("w_menu")))
        return;
    WindowRegistry::close(this);
    WindowRegistry::close(QStringLiteral("w_menu"));
}

void w_idioma1::pb_help_clicked()
{
    ProgramHelp::show(this);
}

VEK_REGISTER_WINDOW(w_idioma1)
