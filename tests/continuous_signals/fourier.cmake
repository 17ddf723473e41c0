# Tests of the Fourier-series approximation.
orvel_test(test_fourier_model ${CMAKE_CURRENT_LIST_DIR}/fourier_model_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fourier_kept_sums_test.cpp)
target_link_libraries(test_fourier_model PRIVATE orvel_fourier_model)

orvel_qt_test(test_fourier_window ${CMAKE_CURRENT_LIST_DIR}/fourier_window_test.cpp)
target_link_libraries(test_fourier_window PRIVATE orvel_fourier)
