# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(bench_datastore ${CMAKE_CURRENT_LIST_DIR}/bench_datastore.cpp)
target_link_libraries(bench_datastore PRIVATE vek_app_all testsupport)
vek_target_warnings(bench_datastore)
