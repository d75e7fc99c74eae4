# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VEK_PLATFORM_TESTS
    TestWordDocument.cpp
    TestWordApplication.cpp)
