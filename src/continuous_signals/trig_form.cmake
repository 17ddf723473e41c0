# Own signal in trigonometric form: the Qt-free model and the window TForm5.
add_library(orvel_trig_model STATIC ${CMAKE_CURRENT_LIST_DIR}/trig_model.cpp)
target_include_directories(orvel_trig_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_trig_model PUBLIC orvel_core orvel_chart_model)

add_library(orvel_trig_form STATIC
  ${CMAKE_CURRENT_LIST_DIR}/trig_form_window.cpp ${CMAKE_CURRENT_LIST_DIR}/trig_form_window.h
  ${CMAKE_CURRENT_LIST_DIR}/trig_gallery.cpp)
target_include_directories(orvel_trig_form PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_trig_form PUBLIC orvel_platform orvel_chart orvel_trig_model)
set_property(GLOBAL APPEND PROPERTY ORVEL_APP_LIBS orvel_trig_form)
set_property(GLOBAL APPEND PROPERTY ORVEL_GALLERY_FUNCTIONS TrigonometricFormGallery)
