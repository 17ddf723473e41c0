# The two sampling windows (periodic TForm7, non-periodic TForm13): the
# Qt-free model of their signals and the windows with their shared layout.
add_library(orvel_sampled_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sampled_model.cpp ${CMAKE_CURRENT_LIST_DIR}/sampled_model.h)
target_include_directories(orvel_sampled_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_sampled_model PUBLIC orvel_core)

add_library(orvel_sampled STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sampling_window.cpp ${CMAKE_CURRENT_LIST_DIR}/sampling_window.h
  ${CMAKE_CURRENT_LIST_DIR}/periodic_sampling_window.cpp ${CMAKE_CURRENT_LIST_DIR}/periodic_sampling_window.h
  ${CMAKE_CURRENT_LIST_DIR}/nonperiodic_sampling_window.cpp ${CMAKE_CURRENT_LIST_DIR}/nonperiodic_sampling_window.h
  ${CMAKE_CURRENT_LIST_DIR}/sampled_gallery.cpp)
target_include_directories(orvel_sampled PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_sampled PUBLIC orvel_platform orvel_chart orvel_sampled_model)
set_property(GLOBAL APPEND PROPERTY ORVEL_APP_LIBS orvel_sampled)
set_property(GLOBAL APPEND PROPERTY ORVEL_GALLERY_FUNCTIONS SampledSignalsGallery)
