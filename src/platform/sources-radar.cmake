# SPDX-License-Identifier: GPL-3.0-or-later
# The radar chart that shows a chart data file.
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/RadarChartData.cpp ${CMAKE_CURRENT_LIST_DIR}/RadarChartData.h
    ${CMAKE_CURRENT_LIST_DIR}/RadarChart.cpp ${CMAKE_CURRENT_LIST_DIR}/RadarChart.h)
