// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/StartWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication vek_dalu_d(argc, argv);
    vek_dalu_d.setObjectName(QStringLiteral("vek_dalu_d"));
    QApplication::setApplicationName(QStringLiteral("vek_dalu"));

    StartWindow window;
    window.showMaximized();
    return QApplication::exec();
}
