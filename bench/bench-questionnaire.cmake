# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(bench_questionlist ${CMAKE_CURRENT_LIST_DIR}/bench_questionlist.cpp)
target_link_libraries(bench_questionlist PRIVATE vek_app_all testsupport)
vek_target_warnings(bench_questionlist)
