# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VEK_STARTUP_TESTS
    TestFrame.cpp
    TestIntroPage.cpp)
