// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/bitmap.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bitmap application;
    application.open(QCoreApplication::arguments());
    return QApplication::exec();
}
