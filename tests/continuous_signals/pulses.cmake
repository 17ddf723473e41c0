# Tests of the sample pulses: the model alone, then the two windows.
orvel_test(test_pulses_model ${CMAKE_CURRENT_LIST_DIR}/pulses_model_test.cpp)
target_link_libraries(test_pulses_model PRIVATE orvel_pulses_model)

orvel_qt_test(test_pulses_windows ${CMAKE_CURRENT_LIST_DIR}/pulses_window_test.cpp)
target_link_libraries(test_pulses_windows PRIVATE orvel_pulses)
