// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestRegistry.h"

int main(int argc, char** argv)
{
    return testsupport::runAll(argc, argv);
}
