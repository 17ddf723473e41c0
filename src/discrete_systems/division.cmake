# Impulse response by polynomial division: the Qt-free model and the window TForm3.
add_library(orvel_division_model STATIC ${CMAKE_CURRENT_LIST_DIR}/division_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stem_units.h)
target_include_directories(orvel_division_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_division_model PUBLIC orvel_core orvel_chart_model)

add_library(orvel_division STATIC
  ${CMAKE_CURRENT_LIST_DIR}/division_window.cpp ${CMAKE_CURRENT_LIST_DIR}/division_window.h
  ${CMAKE_CURRENT_LIST_DIR}/division_gallery.cpp)
target_include_directories(orvel_division PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_division PUBLIC orvel_platform orvel_chart orvel_division_model)
set_property(GLOBAL APPEND PROPERTY ORVEL_APP_LIBS orvel_division)
set_property(GLOBAL APPEND PROPERTY ORVEL_GALLERY_FUNCTIONS AddDivisionGallery)
