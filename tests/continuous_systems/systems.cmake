# Tests of the simulated continuous systems.
orvel_test(test_continuous_model ${CMAKE_CURRENT_LIST_DIR}/continuous_model_test.cpp)
target_link_libraries(test_continuous_model PRIVATE orvel_continuous_model)

orvel_qt_test(test_systems_window ${CMAKE_CURRENT_LIST_DIR}/systems_window_test.cpp)
target_link_libraries(test_systems_window PRIVATE orvel_continuous_systems)
