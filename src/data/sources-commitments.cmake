# SPDX-License-Identifier: GPL-3.0-or-later
# The data objects of the commitments: the commitments table and the commitment list's grid.
target_sources(vek_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/d_compromisos.cpp
    ${CMAKE_CURRENT_LIST_DIR}/d_w_compromisos.cpp)
