// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Window.h"

/** The product-link window (not modal), with its design title. For now it holds nothing more. */
class w_wvekdal : public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_wvekdal)

public:
    explicit w_wvekdal(QWidget* parent = nullptr);
    ~w_wvekdal() override;
};
