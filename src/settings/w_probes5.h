// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/Window.h"

class Graph;

/**
 * The developer test window for the chart control (not modal, opened by class name only). Its
 * open event fills gr_1 with two series of fixed data and gives the first series a fixed colour.
 * It reads no literal, palette colour or table and writes nothing.
 */
class w_probes5 : public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_probes5)

public:
    explicit w_probes5(QWidget* parent = nullptr);
    ~w_probes5() override;

protected:
    void openEvent() override;

private:
    void createControls();

    Graph* gr_1 = nullptr;
};
