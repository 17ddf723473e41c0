# Tests of the Fourier-series approximation.
orvel_test(test_fourier_model ${CMAKE_CURRENT_LIST_DIR}/fourier_model_test.cpp)
target_link_libraries(test_fourier_model PRIVATE orvel_fourier_model)

orvel_qt_test(test_form10 ${CMAKE_CURRENT_LIST_DIR}/form10_test.cpp)
target_link_libraries(test_form10 PRIVATE orvel_fourier)
