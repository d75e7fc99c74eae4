# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VEK_PLATFORM_TESTS
    TestWordDocument.cpp
    TestWordApplication.cpp)

# The report test reads the written document's content.xml, which is deflated inside the zip.
find_package(ZLIB REQUIRED)
list(APPEND VEK_PLATFORM_TEST_LIBS ZLIB::ZLIB)
