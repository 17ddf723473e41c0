# Tests of the own signal in exponential form: the phasor model and TForm14.
orvel_test(test_phasor_model ${CMAKE_CURRENT_LIST_DIR}/phasor_model_test.cpp)
target_link_libraries(test_phasor_model PRIVATE orvel_phasor_model)

orvel_qt_test(test_phasor_window ${CMAKE_CURRENT_LIST_DIR}/phasor_window_test.cpp)
target_link_libraries(test_phasor_window PRIVATE orvel_exp_form)
