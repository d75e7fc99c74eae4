# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VEK_PLATFORM_TESTS
    TestRtfReader.cpp
    TestRtfWriter.cpp
    TestRichTextEdit.cpp
    RtfCompare.cpp RtfCompare.h)

# The RTF fuzzer: a clang build with -DVEK_FUZZ=ON (see tests/fuzz/CMakeLists.txt).
option(VEK_FUZZ "Build the fuzz targets (clang only)" OFF)
if(VEK_FUZZ)
    add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../fuzz ${PROJECT_BINARY_DIR}/tests/fuzz)
endif()
