# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DataStoreModel.cpp ${CMAKE_CURRENT_LIST_DIR}/DataStoreModel.h
    ${CMAKE_CURRENT_LIST_DIR}/DataWindowControl.cpp ${CMAKE_CURRENT_LIST_DIR}/DataWindowControl.h)
