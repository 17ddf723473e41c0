# Stability tests: the Qt-free model and the window TForm11.
add_library(orvel_stability_model STATIC stability_model.cpp)
target_include_directories(orvel_stability_model PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(orvel_stability_model PUBLIC orvel_core)

add_library(orvel_stability STATIC stability_window.cpp stability_window.h stability_gallery.cpp stability_gallery.h)
target_include_directories(orvel_stability PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(orvel_stability PUBLIC orvel_platform orvel_chart_model orvel_stability_model)
set_property(GLOBAL APPEND PROPERTY ORVEL_APP_LIBS orvel_stability)
