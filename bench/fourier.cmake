# The Fourier approximation: a bar step with kept sums against the sum written
# out in full, the first step after a choice, and the window's whole handler.
if(TARGET orvel_fourier)
  add_executable(bench_fourier ${CMAKE_CURRENT_LIST_DIR}/fourier_bench.cpp ${ORVEL_BENCH_MAIN})
  target_link_libraries(bench_fourier PRIVATE orvel_fourier benchmark::benchmark)
endif()
