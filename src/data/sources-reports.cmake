# SPDX-License-Identifier: GPL-3.0-or-later
# The data object of the report window: the report template.
target_sources(vek_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/d_memoria.cpp)
