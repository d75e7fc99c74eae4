// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Window.h"

/** The introduction information page (not modal, maximised). For now it only carries its title. */
class w_introduccio : public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_introduccio)

public:
    explicit w_introduccio(QWidget* parent = nullptr);
    ~w_introduccio() override;

protected:
    void openEvent() override;
};
