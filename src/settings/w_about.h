// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/ResponseWindow.h"
#include "settings/LogoPanel.h"

/**
 * The about window (modal): the logo panel under the About title, its links opening their web
 * addresses in the browser, the pictures anchored to the program folder. It writes nothing.
 */
class w_about : public ResponseWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_about)

public:
    explicit w_about(QWidget* parent = nullptr);
    ~w_about() override;

protected:
    void openEvent() override;

private:
    void connectSignals();

    void pb_tornar_clicked();
    void pb_sortir_clicked();
    void pb_help_clicked();

    LogoPanel m_panel;
};
