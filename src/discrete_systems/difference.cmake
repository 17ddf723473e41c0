# First-order difference-equation models: the Qt-free model and the window TForm4.
add_library(orvel_difference_model STATIC ${CMAKE_CURRENT_LIST_DIR}/difference_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stem_units.h)
target_include_directories(orvel_difference_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_difference_model PUBLIC orvel_core orvel_chart_model)

add_library(orvel_difference STATIC ${CMAKE_CURRENT_LIST_DIR}/difference_window.cpp ${CMAKE_CURRENT_LIST_DIR}/difference_window.h
  ${CMAKE_CURRENT_LIST_DIR}/difference_gallery.cpp)
target_include_directories(orvel_difference PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_difference PUBLIC orvel_platform orvel_chart orvel_difference_model)
set_property(GLOBAL APPEND PROPERTY ORVEL_APP_LIBS orvel_difference)
set_property(GLOBAL APPEND PROPERTY ORVEL_GALLERY_FUNCTIONS DifferenceGallery)
