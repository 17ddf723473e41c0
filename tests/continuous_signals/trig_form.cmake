# Own signal in trigonometric form: the model and the window TForm5.
orvel_test(test_trig_model ${CMAKE_CURRENT_LIST_DIR}/trig_model_test.cpp)
target_link_libraries(test_trig_model PRIVATE orvel_trig_model)

orvel_qt_test(test_trig_form_window ${CMAKE_CURRENT_LIST_DIR}/trig_form_window_test.cpp)
target_link_libraries(test_trig_form_window PRIVATE orvel_trig_form)
