# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VEK_STARTUP_TESTS
    TestFailingDevice.cpp
    TestGlobals.cpp
    TestProgramFolderFixture.cpp
    TestStaging.cpp)
