# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VEK_PLATFORM_TESTS
    TestDialogs.cpp
    TestHelp.cpp
    TestProfile.cpp
    TestProgramPath.cpp
    TestShell.cpp)
