// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_about.h"

#include "common/ProgramHelp.h"
#include "common/globals.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/PictureHyperlink.h"
#include "platform/controls/StaticText.h"
#include "platform/windows/WindowRegistry.h"

w_about::w_about(QWidget* parent)
    : ResponseWindow(parent)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setDesignSize(4462, 2612);
    setCentered(true);
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setBackColor(Color::ButtonFace);
    m_panel = LogoPanel::build(this, QStringLiteral("pb_tornar"), LogoPanel::Links::About);
    connectSignals();
}

w_about::~w_about() = default;

void w_about::connectSignals()
{
    connect(m_panel.back, &PictureButton::clicked, this, &w_about::pb_tornar_clicked);
    connect(m_panel.pb_sortir, &PictureButton::clicked, this, &w_about::pb_sortir_clicked);
    connect(m_panel.pb_help, &PictureButton::clicked, this, &w_about::pb_help_clicked);
}

void w_about::openEvent()
{
    ResponseWindow::openEvent();
    setWindowTitle(gs_literal[78]);
    m_panel.pb_sortir->setToolTip(gs_literal[82]);
    m_panel.pb_help->setToolTip(gs_literal[76]);
    m_panel.back->setToolTip(gs_literal[62]);
    for (int k = 0; k < 3; ++k)
        m_panel.st_ab[static_cast<std::size_t>(k)]->setText(gs_literal[95 + k]);
    setBackColor(gl_color[50]);
    m_panel.paintBands(gl_color[1]);
    // The pictures are found in the program folder, whatever the working directory is.
    for (int n = 1; n <= 13; ++n)
        m_panel.phl[static_cast<std::size_t>(n - 1)]->setPictureName(gs_dir + LogoPanel::logoPicture(n));
}

void w_about::pb_tornar_clicked()
{
    WindowRegistry::close(this);
}

void w_about::pb_sortir_clicked()
{
    (void)WindowRegistry::leave(QStringLiteral("w_menu"));
}

void w_about::pb_help_clicked()
{
    ProgramHelp::show(this);
}

VEK_REGISTER_WINDOW(w_about)
