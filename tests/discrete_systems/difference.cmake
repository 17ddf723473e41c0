# Tests of the first-order difference-equation models.
orvel_test(test_difference_model ${CMAKE_CURRENT_LIST_DIR}/difference_model_test.cpp)
target_link_libraries(test_difference_model PRIVATE orvel_difference_model)

orvel_qt_test(test_form4 ${CMAKE_CURRENT_LIST_DIR}/form4_test.cpp)
target_link_libraries(test_form4 PRIVATE orvel_difference)
