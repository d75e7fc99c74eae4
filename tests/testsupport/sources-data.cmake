# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(testsupport PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/TempDatabase.cpp ${CMAKE_CURRENT_LIST_DIR}/TempDatabase.h)
