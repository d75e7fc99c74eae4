// SPDX-License-Identifier: GPL-3.0-or-later
// The second yardstick of bench_startup: a bare Qt program, linked to every library vek_dalu
// loads, that shows one maximised window with one line of text in the design's font (Verdana, or
// what fontconfig puts in its place), and nothing more. It pays for the font set-up and the first
// glyphs, which any window with text pays.
#include "FirstPaint.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("label"));
    auto* label = new QLabel(QStringLiteral("Social responsibility of the cooperative"), &window);
    label->setFont(QFont(QStringLiteral("Verdana"), 10));
    label->move(20, 20);
    new FirstPaint(&window);
    window.showMaximized();
    return QApplication::exec();
}
