# Start-up and memory beside a minimal Qt Widgets program (bench/startup/):
# startup_harness starts both under one X server, alternately, and reports
# medians and ratios; orvel_memory_probe opens every exercise window once.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(minimal_qt_peer ${CMAKE_CURRENT_LIST_DIR}/startup/minimal_qt_peer.cpp)
target_link_libraries(minimal_qt_peer PRIVATE Qt6::Widgets)
add_executable(orvel_memory_probe ${CMAKE_CURRENT_LIST_DIR}/startup/orvel_memory_probe.cpp)
target_link_libraries(orvel_memory_probe PRIVATE orvel_app)
add_executable(startup_harness ${CMAKE_CURRENT_LIST_DIR}/startup/startup_harness.cpp)
target_link_libraries(startup_harness PRIVATE PkgConfig::XCB)
