# A tick of the exponential-form phasor animation: the model alone and the window's whole tick.
if(TARGET orvel_exp_form)
  add_executable(bench_phasor_tick ${CMAKE_CURRENT_LIST_DIR}/phasor_tick_bench.cpp ${ORVEL_BENCH_MAIN})
  target_link_libraries(bench_phasor_tick PRIVATE orvel_exp_form benchmark::benchmark)
endif()
