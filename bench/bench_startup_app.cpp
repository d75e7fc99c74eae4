// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, as main.cpp runs it, reporting when the main window is painted.
#include "FirstPaint.h"

#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    vek_dalu_d::prepare();
    QApplication application(argc, argv);
    vek_dalu_d::create();
    if (!vek_dalu_d::open())
        return 1;
    QWidget* menu = WindowRegistry::find(QStringLiteral("w_menu"));
    if (!menu)
        return 1;
    new FirstPaint(menu);
    menu->update();
    const int result = QApplication::exec();
    // Skip the orderly teardown: only the way up is measured, and a quick end keeps rounds short.
    std::fflush(stdout);
    std::_Exit(result);
}
