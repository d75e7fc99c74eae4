// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_idioma.h"

#include "common/ProgramHelp.h"
#include "platform/controls/Color.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/units.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "settings/LanguageChoice.h"

namespace {

const QString title = QStringLiteral("VEKDalu");

PictureButton* makeButton(QWidget* parent, const char* name, int y, const char* picture)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, 1975, y, 265, 224);
    button->setDesignFont(QStringLiteral("Arial"), 10, false);
    button->setPictureName(QLatin1String(picture));
    return button;
}

} // namespace

w_idioma::w_idioma(QWidget* parent)
    : ResponseWindow(parent)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setDesignSize(2395, 1152);
    setCentered(true);
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setBackColor(Color::ButtonFace);
    createControls();
    connectSignals();
}

w_idioma::~w_idioma() = default;

void w_idioma::createControls()
{
    pb_tornar = makeButton(this, "pb_tornar", 116, "ICONES\\ico_grabar_sortir.gif");
    pb_help = makeButton(this, "pb_help", 676, "ICONES\\ico_ajuda.gif");
    pb_help->setVisible(false);
    pb_sortir = makeButton(this, "pb_sortir", 396, "ICONES\\ico_sortir.gif");

    for (int i = static_cast<int>(LanguageChoice::buttons.size()) - 1; i >= 0; --i) {
        const LanguageChoice::Button& design = LanguageChoice::buttons[static_cast<std::size_t>(i)];
        auto* button = new RadioButton(this);
        button->setObjectName(QLatin1String(design.name));
        placeInUnits(button, 306, design.y, design.width, 80);
        button->setDesignFont(QStringLiteral("Verdana"), 11, true);
        button->setText(QString::fromUtf8(design.text));
        button->setTextColor(Color::WindowText);
        button->setBackColor(Color::ButtonFace);
        rb[static_cast<std::size_t>(i)] = button;
    }

    gb_1 = new GroupBox(this);
    gb_1->setObjectName(QStringLiteral("gb_1"));
    placeInUnits(gb_1, 142, 80, 1673, 868);
    gb_1->setDesignFont(QStringLiteral("Arial"), 10, false);
    gb_1->setTextColor(Color::WindowText);
    gb_1->setBackColor(Color::ButtonFace);

    setTabOrder(pb_tornar, pb_sortir);
}

void w_idioma::connectSignals()
{
    connect(pb_tornar, &PictureButton::clicked, this, &w_idioma::pb_tornar_clicked);
    connect(pb_sortir, &PictureButton::clicked, this, &w_idioma::pb_sortir_clicked);
    connect(pb_help, &PictureButton::clicked, this, &w_idioma::pb_help_clicked);
}

void w_idioma::openEvent()
{
    ResponseWindow::openEvent();
    setWindowTitle(title);
}

void w_idioma::pb_tornar_clicked()
{
    int language = 0;
    for (std::size_t i = 0; i < rb.size() && language == 0; ++i) {
        if (rb[i]->isChecked())
            language = static_cast<int>(i) + 1;
    }

    // No language is loaded yet, so the messages are fixed texts.
    QString error;
    const LanguageChoice::Outcome outcome = LanguageChoice::storeAndRestart(language, &error);
    if (outcome == LanguageChoice::Outcome::IniNotWritten) {
        MessageBox::show(this, title,
            QStringLiteral("The language could not be saved: the file vekdalu.ini in the program folder cannot be "
                           "written.\n\n%1")
                .arg(error),
            MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
        return;
    }
    if (outcome == LanguageChoice::Outcome::NotRestarted) {
        MessageBox::show(this, title,
            QStringLiteral("The language was saved, but the program could not be started again (%1). Start it "
                           "yourself.")
                .arg(error),
            MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
        return;
    }
    WindowRegistry::close(this);
}

void w_idioma::pb_sortir_clicked()
{
    if (!WindowRegistry::mayClose(QStringLiteral("w_menu")))
        return;
    WindowRegistry::close(this);
    WindowRegistry::close(QStringLiteral("w_menu"));
}

void w_idioma::pb_help_clicked()
{
    ProgramHelp::show(this);
}

VEK_REGISTER_WINDOW(w_idioma)
