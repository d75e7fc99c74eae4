// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ResponseWindow.h"

/** The accessibility-criteria window (modal). For now it only carries its title. */
class w_accessibilitat_2 : public ResponseWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_accessibilitat_2)

public:
    explicit w_accessibilitat_2(QWidget* parent = nullptr);
    ~w_accessibilitat_2() override;

protected:
    void openEvent() override;
};
