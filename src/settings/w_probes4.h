// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Window.h"

/** The developer test window for rich text (not modal, opened without a parent), with its design title. For now it
 * holds nothing more. */
class w_probes4 : public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_probes4)

public:
    explicit w_probes4(QWidget* parent = nullptr);
    ~w_probes4() override;
};
