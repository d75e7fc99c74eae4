# SPDX-License-Identifier: GPL-3.0-or-later
# The data objects of the questionnaire: the questions and the question list's grid.
target_sources(vek_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/d_preguntes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/d_w_preguntes.cpp)
