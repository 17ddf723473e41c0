# The pictures of the continuous-systems window and their animation, with
# their gallery (which runs the model for the moving pictures).
add_library(orvel_system_pictures STATIC
  ${CMAKE_CURRENT_LIST_DIR}/system_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_pictures.h
  ${CMAKE_CURRENT_LIST_DIR}/pictures_gallery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures_gallery.h)
target_include_directories(orvel_system_pictures PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_system_pictures PUBLIC orvel_platform)
target_link_libraries(orvel_system_pictures PRIVATE orvel_continuous_model)
set_property(GLOBAL APPEND PROPERTY ORVEL_APP_LIBS orvel_system_pictures)
