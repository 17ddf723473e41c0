# Tests of the two sampling windows and their model.
orvel_test(test_sampled_model ${CMAKE_CURRENT_LIST_DIR}/sampled_model_test.cpp)
target_link_libraries(test_sampled_model PRIVATE orvel_sampled_model)

orvel_qt_test(test_sampled_windows ${CMAKE_CURRENT_LIST_DIR}/sampled_windows_test.cpp)
target_link_libraries(test_sampled_windows PRIVATE orvel_sampled)
