# Discrete Fourier series and DFT: the model (no Qt) and the window TForm9.
add_library(orvel_dft_model STATIC ${CMAKE_CURRENT_LIST_DIR}/dft_model.cpp)
target_include_directories(orvel_dft_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_dft_model PUBLIC orvel_core)
