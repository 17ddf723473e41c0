# Sample pulses and spectra: the model (no Qt), the chooser TForm6 and the plot TForm8.
add_library(orvel_pulses_model STATIC ${CMAKE_CURRENT_LIST_DIR}/pulses_model.cpp)
target_include_directories(orvel_pulses_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_pulses_model PUBLIC orvel_core)
