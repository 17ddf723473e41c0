# A tick of the continuous-systems simulation: the model's reveal and the window's whole tick.
if(TARGET orvel_continuous_systems)
  add_executable(bench_continuous_tick ${CMAKE_CURRENT_LIST_DIR}/continuous_tick_bench.cpp ${ORVEL_BENCH_MAIN})
  target_link_libraries(bench_continuous_tick PRIVATE orvel_continuous_systems benchmark::benchmark)
endif()
