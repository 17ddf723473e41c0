# Every exercise window through its heaviest actions, each handler timed with
# the drawing it triggers.
if(TARGET orvel_app)
  add_executable(bench_handlers ${CMAKE_CURRENT_LIST_DIR}/handlers_bench.cpp ${ORVEL_BENCH_MAIN})
  target_link_libraries(bench_handlers PRIVATE orvel_app benchmark::benchmark)
endif()
