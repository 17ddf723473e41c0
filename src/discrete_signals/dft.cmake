# Discrete Fourier series and DFT: the model (no Qt) and the window TForm9.
add_library(orvel_dft_model STATIC ${CMAKE_CURRENT_LIST_DIR}/dft_model.cpp)
target_include_directories(orvel_dft_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_dft_model PUBLIC orvel_core)

add_library(orvel_dft STATIC ${CMAKE_CURRENT_LIST_DIR}/dft_window.cpp ${CMAKE_CURRENT_LIST_DIR}/dft_window.h
  ${CMAKE_CURRENT_LIST_DIR}/dft_gallery.cpp)
target_include_directories(orvel_dft PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_dft PUBLIC orvel_platform orvel_chart orvel_dft_model)
set_property(GLOBAL APPEND PROPERTY ORVEL_APP_LIBS orvel_dft)
set_property(GLOBAL APPEND PROPERTY ORVEL_GALLERY_FUNCTIONS DftGallery)
