# Opening every example set-up until its window has painted.
if(TARGET orvel_app)
  add_executable(bench_setups ${CMAKE_CURRENT_LIST_DIR}/setups_bench.cpp ${ORVEL_BENCH_MAIN})
  target_link_libraries(bench_setups PRIVATE orvel_app benchmark::benchmark)
  target_compile_definitions(bench_setups PRIVATE ORVEL_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
endif()
