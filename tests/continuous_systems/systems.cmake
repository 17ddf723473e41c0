# Tests of the simulated continuous systems.
orvel_test(test_continuous_model ${CMAKE_CURRENT_LIST_DIR}/continuous_model_test.cpp)
target_link_libraries(test_continuous_model PRIVATE orvel_continuous_model)

orvel_qt_test(test_form2 ${CMAKE_CURRENT_LIST_DIR}/form2_test.cpp)
target_link_libraries(test_form2 PRIVATE orvel_continuous_systems)
