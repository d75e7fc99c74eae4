# SPDX-License-Identifier: GPL-3.0-or-later
# The chart data file writer of the question and commitment charts.
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ChartDataFile.cpp ${CMAKE_CURRENT_LIST_DIR}/ChartDataFile.h)
