# Zoom: a chart at 200 %, a zoom change with every window open, the phasor's ticks at 200 %.
if(TARGET orvel_app)
  add_executable(bench_zoom ${CMAKE_CURRENT_LIST_DIR}/zoom_bench.cpp ${ORVEL_BENCH_MAIN})
  target_link_libraries(bench_zoom PRIVATE orvel_app benchmark::benchmark)
endif()
