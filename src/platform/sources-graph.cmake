# SPDX-License-Identifier: GPL-3.0-or-later
# The chart control and the description it draws.
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/GraphDescription.cpp ${CMAKE_CURRENT_LIST_DIR}/GraphDescription.h
    ${CMAKE_CURRENT_LIST_DIR}/Graph.cpp ${CMAKE_CURRENT_LIST_DIR}/Graph.h)
