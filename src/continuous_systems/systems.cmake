# The simulated continuous systems: the model (no Qt) and the window TForm2.
add_library(orvel_continuous_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/continuous_model.cpp)
target_include_directories(orvel_continuous_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_continuous_model PUBLIC orvel_core)
