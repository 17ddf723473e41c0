add_executable(bench_chart ${CMAKE_CURRENT_LIST_DIR}/chart_bench.cpp ${ORVEL_BENCH_MAIN})
target_link_libraries(bench_chart PRIVATE orvel_chart benchmark::benchmark)
