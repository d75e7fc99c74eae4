# SPDX-License-Identifier: GPL-3.0-or-later
# The data objects of the commitment summary: the indicators and their dated values.
target_sources(vek_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/d_indicadors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/d_valor_ind.cpp)
