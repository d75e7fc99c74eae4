// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ResponseWindow.h"

/** The about window (modal). For now it only carries its title. */
class w_about : public ResponseWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_about)

public:
    explicit w_about(QWidget* parent = nullptr);
    ~w_about() override;

protected:
    void openEvent() override;
};
