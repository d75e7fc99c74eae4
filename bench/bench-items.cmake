# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(bench_itemdetail ${CMAKE_CURRENT_LIST_DIR}/bench_itemdetail.cpp)
target_link_libraries(bench_itemdetail PRIVATE vek_app_all testsupport)
vek_target_warnings(bench_itemdetail)
