// SPDX-License-Identifier: GPL-3.0-or-later
// Opens its one argument through Shell in a process of its own, so that each throw-away desktop
// set-up of the tests is read afresh by GIO, and prints the outcome on standard output.
#include "platform/desktop/Shell.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    QTextStream out(stdout);
    switch (Shell::open(arguments.at(1))) {
    case Shell::Outcome::opened:
        out << "opened\n";
        break;
    case Shell::Outcome::nothingToOpen:
        out << "nothingToOpen\n";
        break;
    case Shell::Outcome::noProgram:
        out << "noProgram\n";
        break;
    case Shell::Outcome::startFailed:
        out << "startFailed " << Shell::lastError() << "\n";
        break;
    }
    return 0;
}
