// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_zelorin.h"

#include "common/ProgramHelp.h"
#include "common/globals.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/StaticText.h"
#include "platform/windows/WindowRegistry.h"

w_zelorin::w_zelorin(QWidget* parent)
    : ResponseWindow(parent)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setDesignSize(4462, 2612);
    setCentered(true);
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setBackColor(Color::ButtonFace);
    m_panel = LogoPanel::build(this, QStringLiteral("pb_1"), LogoPanel::Links::Brand);
    connectSignals();
}

w_zelorin::~w_zelorin() = default;

void w_zelorin::connectSignals()
{
    connect(m_panel.back, &PictureButton::clicked, this, &w_zelorin::pb_1_clicked);
    connect(m_panel.pb_sortir, &PictureButton::clicked, this, &w_zelorin::pb_sortir_clicked);
    connect(m_panel.pb_help, &PictureButton::clicked, this, &w_zelorin::pb_help_clicked);
}

void w_zelorin::openEvent()
{
    ResponseWindow::openEvent();
    setWindowTitle(gs_literal[78]);
    m_panel.pb_help->setToolTip(gs_literal[76]);
    for (int k = 0; k < 3; ++k)
        m_panel.st_ab[static_cast<std::size_t>(k)]->setText(gs_literal[95 + k]);
    setBackColor(gl_color[50]);
    m_panel.paintBands(gl_color[1]);
}

void w_zelorin::pb_1_clicked()
{
    WindowRegistry::close(this);
}

void w_zelorin::pb_sortir_clicked()
{
    (void)WindowRegistry::leave(QStringLiteral("w_menu"));
}

// The language's help file, as every other help button opens: there is no help file directly in HELP.
void w_zelorin::pb_help_clicked()
{
    ProgramHelp::show(this);
}

VEK_REGISTER_WINDOW(w_zelorin)
