# Switching the language with every exercise window open.
if(TARGET orvel_app)
  add_executable(bench_language ${CMAKE_CURRENT_LIST_DIR}/language_bench.cpp ${ORVEL_BENCH_MAIN})
  target_link_libraries(bench_language PRIVATE orvel_app benchmark::benchmark)
endif()
