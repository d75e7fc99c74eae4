# SPDX-License-Identifier: GPL-3.0-or-later
# The word processor that reports are written into.
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/WordDocument.cpp ${CMAKE_CURRENT_LIST_DIR}/WordDocument.h
    ${CMAKE_CURRENT_LIST_DIR}/WordApplication.cpp ${CMAKE_CURRENT_LIST_DIR}/WordApplication.h)
