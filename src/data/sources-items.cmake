# SPDX-License-Identifier: GPL-3.0-or-later
# The data objects of the evaluation items and of the company record.
target_sources(vek_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/d_items.cpp
    ${CMAKE_CURRENT_LIST_DIR}/d_w_items.cpp
    ${CMAKE_CURRENT_LIST_DIR}/d_empresa.cpp)
