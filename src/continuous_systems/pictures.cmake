# The pictures of the continuous-systems window and their animation.
add_library(orvel_system_pictures STATIC
  ${CMAKE_CURRENT_LIST_DIR}/system_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_pictures.h)
target_include_directories(orvel_system_pictures PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_system_pictures PUBLIC orvel_platform)
