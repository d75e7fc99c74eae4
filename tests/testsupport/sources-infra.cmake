# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(testsupport PRIVATE
    FailingDevice.cpp FailingDevice.h
    FakeClock.cpp FakeClock.h
    ProgramFolderFixture.cpp ProgramFolderFixture.h
    WindowTestScope.cpp WindowTestScope.h
    ZipMember.cpp ZipMember.h)

# ZipMember reads the deflated members of written documents.
find_package(ZLIB REQUIRED)
target_link_libraries(testsupport PRIVATE ZLIB::ZLIB)
