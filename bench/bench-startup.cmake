# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/bench_bare_window.cpp ${CMAKE_CURRENT_LIST_DIR}/FirstPaint.h)
target_link_libraries(bench_bare_window PRIVATE Qt6::Widgets)
vek_target_warnings(bench_bare_window)

add_executable(bench_startup_app ${CMAKE_CURRENT_LIST_DIR}/bench_startup_app.cpp ${CMAKE_CURRENT_LIST_DIR}/FirstPaint.h)
target_link_libraries(bench_startup_app PRIVATE vek_app_all)
vek_target_warnings(bench_startup_app)

add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE testsupport)
add_dependencies(bench_startup bench_bare_window bench_startup_app)
vek_target_warnings(bench_startup)
