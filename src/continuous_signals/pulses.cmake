# Sample pulses and spectra: the model (no Qt), the chooser TForm6 and the plot TForm8.
add_library(orvel_pulses_model STATIC ${CMAKE_CURRENT_LIST_DIR}/pulses_model.cpp)
target_include_directories(orvel_pulses_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_pulses_model PUBLIC orvel_core)

add_library(orvel_pulses STATIC
  ${CMAKE_CURRENT_LIST_DIR}/pulse_pictures.cpp ${CMAKE_CURRENT_LIST_DIR}/pulse_chooser_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pulse_plot_window.cpp ${CMAKE_CURRENT_LIST_DIR}/pulses_gallery.cpp)
target_include_directories(orvel_pulses PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_pulses PUBLIC orvel_platform orvel_chart orvel_pulses_model)
set_property(GLOBAL APPEND PROPERTY ORVEL_APP_LIBS orvel_pulses)
set_property(GLOBAL APPEND PROPERTY ORVEL_GALLERY_FUNCTIONS PulsesGallery)
