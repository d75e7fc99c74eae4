// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestRegistry.h"
#include "XdgSandbox.h"

int main(int argc, char** argv)
{
    // One desktop for the whole process, set before anything asks GIO, which keeps what it
    // read: bitmaps open in the viewer fixture. Other set-ups are tried in child processes.
    XdgSandbox desktop;
    if (!desktop.isValid()
        || !desktop.writeEntry(
            QStringLiteral("viewer.desktop"), "sh \"" CAPTURE_FIXTURES "/viewer.sh\" %f", "image/bmp;"))
        return 1;
    desktop.applyToThisProcess();
    return testsupport::runAll(argc, argv);
}
