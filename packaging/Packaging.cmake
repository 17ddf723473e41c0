# Installing ORVEL (program, desktop entry, icons, AppStream data) and packaging
# it as a Debian package:
#   cmake --install build [--prefix DIR]
#   cd build && cpack -G DEB
include(GNUInstallDirs)

set(ORVEL_APP_ID cz.orvel.Orvel)
set(orvel_packaging_dir ${CMAKE_CURRENT_LIST_DIR})

# The icon is drawn at build time by a tool of ours: one SVG, the usual PNG sizes
# and a Windows .ico of them. The tool runs on the build machine: in a cross
# build it is built for it apart (cmake/HostTools.cmake).
set(ORVEL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_dir ${CMAKE_BINARY_DIR}/packaging/icons)
set(icon_outputs ${icon_dir}/${ORVEL_APP_ID}.svg)
foreach(size IN LISTS ORVEL_ICON_SIZES)
  list(APPEND icon_outputs ${icon_dir}/${ORVEL_APP_ID}-${size}.png)
endforeach()
list(APPEND icon_outputs ${icon_dir}/${ORVEL_APP_ID}.ico)
if(CMAKE_CROSSCOMPILING)
  include(${PROJECT_SOURCE_DIR}/cmake/HostTools.cmake)
  set(make_icon ${ORVEL_HOST_TOOLS_DIR}/orvel_make_icon)
  set(make_icon_target orvel_host_tools)
else()
  add_executable(orvel_make_icon ${orvel_packaging_dir}/make_icon.cpp)
  target_link_libraries(orvel_make_icon PRIVATE Qt6::Gui)
  set(make_icon $<TARGET_FILE:orvel_make_icon>)
  set(make_icon_target orvel_make_icon)
endif()
add_custom_command(
  OUTPUT ${icon_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          ${make_icon} ${icon_dir} ${ORVEL_APP_ID} ${ORVEL_ICON_SIZES}
  DEPENDS ${make_icon_target}
  COMMENT "Drawing the program icon")
add_custom_target(orvel_icons ALL DEPENDS ${icon_outputs})

# Windows: the program with its DLLs, an NSIS installer and a portable zip.
if(WIN32)
  include(${orvel_packaging_dir}/windows/Windows.cmake)
  return()
endif()

install(TARGETS orvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The licences of the faces the program carries (src/platform).
get_property(font_licences GLOBAL PROPERTY ORVEL_FONT_LICENCES)
install(FILES ${font_licences} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvel/licences)

install(FILES ${orvel_packaging_dir}/${ORVEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${orvel_packaging_dir}/${ORVEL_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${ORVEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${ORVEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${icon_dir}/${ORVEL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS ORVEL_ICON_SIZES)
  install(FILES ${icon_dir}/${ORVEL_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ORVEL_APP_ID}.png)
endforeach()

# The Debian package.
set(CPACK_PACKAGE_NAME orvel)
set(CPACK_PACKAGE_VENDOR ORVEL)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Virtual laboratory for signals and systems (Czech)")
set(CPACK_PACKAGE_DESCRIPTION
    "ORVEL is a teaching laboratory for signals and systems with a Czech user interface.\n"
    "Each exercise explains its theory, lets the student set parameters and shows the\n"
    "result in charts and pictures.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ORVEL <orvel@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links (the Qt 6 libraries among them, with their
# versions) come from dpkg-shlibdeps; Qt opens no window without its platform
# plugins, and the program draws its texts with these two font families.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)

if(ORVEL_TESTS)
  # Installs into a temporary prefix, validates the desktop entry and the
  # AppStream data, builds the package and checks its contents.
  string(JOIN " " icon_size_words ${ORVEL_ICON_SIZES})
  add_test(NAME install_and_package
           COMMAND ${orvel_packaging_dir}/check-install ${CMAKE_BINARY_DIR} ${ORVEL_APP_ID}
                   ${icon_size_words})
  set_tests_properties(install_and_package PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()
