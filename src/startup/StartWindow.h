// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

/**
 * The window shown at start until the main menu window takes its place: titled with the
 * program's name, with the program icon when ICONES/ico256.ico is in the working directory.
 */
class StartWindow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartWindow)

public:
    explicit StartWindow(QWidget* parent = nullptr);
};
