# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Transaction.cpp ${CMAKE_CURRENT_LIST_DIR}/Transaction.h
    ${CMAKE_CURRENT_LIST_DIR}/DataStore.cpp ${CMAKE_CURRENT_LIST_DIR}/DataStore.h)
