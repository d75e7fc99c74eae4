// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/vek_dalu_d.h"

#include <QApplication>

int main(int argc, char** argv)
{
    vek_dalu_d::prepare();
    QApplication application(argc, argv);
    vek_dalu_d::create();
    if (!vek_dalu_d::open())
        return 0;
    return QApplication::exec();
}
