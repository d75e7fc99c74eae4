# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(testsupport PRIVATE
    FailingDevice.cpp FailingDevice.h
    FakeClock.cpp FakeClock.h
    ProgramFolderFixture.cpp ProgramFolderFixture.h
    WindowTestScope.cpp WindowTestScope.h)
