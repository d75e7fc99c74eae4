// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ResponseWindow.h"

/** The high-contrast window (modal). For now it only carries its title. */
class w_accessibilitat_1 : public ResponseWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_accessibilitat_1)

public:
    explicit w_accessibilitat_1(QWidget* parent = nullptr);
    ~w_accessibilitat_1() override;

protected:
    void openEvent() override;
};
