# Tests of the first-order difference-equation models.
orvel_test(test_difference_model ${CMAKE_CURRENT_LIST_DIR}/difference_model_test.cpp)
target_link_libraries(test_difference_model PRIVATE orvel_difference_model)

orvel_qt_test(test_difference_window ${CMAKE_CURRENT_LIST_DIR}/difference_window_test.cpp)
target_link_libraries(test_difference_window PRIVATE orvel_difference)
