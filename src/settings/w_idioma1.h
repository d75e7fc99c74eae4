// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Window.h"

/** The menu's language window (not modal). For now it only carries its title. */
class w_idioma1 : public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_idioma1)

public:
    explicit w_idioma1(QWidget* parent = nullptr);
    ~w_idioma1() override;

protected:
    void openEvent() override;
};
