# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VEK_STARTUP_TESTS
    TestFirstStartWindow.cpp
    TestLiterals.cpp
    TestMainWindow.cpp
    TestMainWindowRender.cpp
    TestPalette.cpp
    TestStartup.cpp)
