# Own signal in exponential form: the Qt-free phasor model and the window TForm14.
add_library(orvel_phasor_model STATIC ${CMAKE_CURRENT_LIST_DIR}/phasor_model.cpp)
target_include_directories(orvel_phasor_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_phasor_model PUBLIC orvel_core)

add_library(orvel_exp_form STATIC
  ${CMAKE_CURRENT_LIST_DIR}/phasor_window.cpp ${CMAKE_CURRENT_LIST_DIR}/phasor_window.h
  ${CMAKE_CURRENT_LIST_DIR}/exp_form_gallery.cpp)
target_include_directories(orvel_exp_form PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_exp_form PUBLIC orvel_platform orvel_phasor_model)
set_property(GLOBAL APPEND PROPERTY ORVEL_APP_LIBS orvel_exp_form)
set_property(GLOBAL APPEND PROPERTY ORVEL_GALLERY_FUNCTIONS ExponentialFormGallery)
