# Fourier-series approximation: the Qt-free series (model) and the window TForm10.
add_library(orvel_fourier_model STATIC ${CMAKE_CURRENT_LIST_DIR}/fourier_model.cpp)
target_include_directories(orvel_fourier_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_fourier_model PUBLIC orvel_core)
