orvel_test(test_dft_model ${CMAKE_CURRENT_LIST_DIR}/dft_model_test.cpp)
target_link_libraries(test_dft_model PRIVATE orvel_dft_model)

orvel_qt_test(test_dft_window ${CMAKE_CURRENT_LIST_DIR}/dft_window_test.cpp)
target_link_libraries(test_dft_window PRIVATE orvel_dft)
