# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(bench_programpath ${CMAKE_CURRENT_LIST_DIR}/bench_programpath.cpp)
target_link_libraries(bench_programpath PRIVATE vek_app_all)
vek_target_warnings(bench_programpath)
