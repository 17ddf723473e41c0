# Own signal in trigonometric form: the model and the window TForm5.
orvel_test(test_trig_model ${CMAKE_CURRENT_LIST_DIR}/trig_model_test.cpp)
target_link_libraries(test_trig_model PRIVATE orvel_trig_model)
