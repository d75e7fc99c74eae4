# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vek_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/d_textes.cpp)
