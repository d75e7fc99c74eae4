// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/ResponseWindow.h"
#include "settings/LogoPanel.h"

/**
 * The brand window (modal): the about window's logo panel with only the maker's link, its
 * pictures relative to the working directory. Nothing in the program opens it.
 */
class w_zelorin : public ResponseWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_zelorin)

public:
    explicit w_zelorin(QWidget* parent = nullptr);
    ~w_zelorin() override;

protected:
    void openEvent() override;

private:
    void connectSignals();

    void pb_1_clicked();
    void pb_sortir_clicked();
    void pb_help_clicked();

    LogoPanel m_panel;
};
