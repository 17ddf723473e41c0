# Fourier-series approximation: the Qt-free series (model) and the window TForm10.
add_library(orvel_fourier_model STATIC ${CMAKE_CURRENT_LIST_DIR}/fourier_model.cpp)
target_include_directories(orvel_fourier_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_fourier_model PUBLIC orvel_core)

add_library(orvel_fourier STATIC
  ${CMAKE_CURRENT_LIST_DIR}/fourier_window.cpp ${CMAKE_CURRENT_LIST_DIR}/fourier_window.h
  ${CMAKE_CURRENT_LIST_DIR}/fourier_pictures.cpp ${CMAKE_CURRENT_LIST_DIR}/fourier_pictures.h
  ${CMAKE_CURRENT_LIST_DIR}/fourier_gallery.cpp)
target_include_directories(orvel_fourier PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvel_fourier PUBLIC orvel_platform orvel_chart orvel_fourier_model)
set_property(GLOBAL APPEND PROPERTY ORVEL_APP_LIBS orvel_fourier)
set_property(GLOBAL APPEND PROPERTY ORVEL_GALLERY_FUNCTIONS FourierGallery)
