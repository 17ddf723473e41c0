# The simulated continuous systems: the model (no Qt) and the window TForm2.
add_library(orvel_continuous_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/continuous_model.cpp)
target_include_directories(orvel_continuous_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_continuous_model PUBLIC orvel_core orvel_chart_model)

add_library(orvel_continuous_systems STATIC
  ${CMAKE_CURRENT_LIST_DIR}/systems_window.cpp ${CMAKE_CURRENT_LIST_DIR}/systems_gallery.cpp)
target_include_directories(orvel_continuous_systems PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_continuous_systems PUBLIC orvel_platform orvel_chart orvel_continuous_model
  orvel_system_pictures)
set_property(GLOBAL APPEND PROPERTY ORVEL_APP_LIBS orvel_continuous_systems)
