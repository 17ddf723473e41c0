# Drawing tests of the continuous-systems pictures.
orvel_qt_test(test_system_pictures ${CMAKE_CURRENT_LIST_DIR}/system_pictures_test.cpp)
target_link_libraries(test_system_pictures PRIVATE orvel_system_pictures)
