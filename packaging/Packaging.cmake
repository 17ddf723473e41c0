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

# Set-up files (.orvel): their MIME type, so that a double click in the file
# manager opens them with ORVEL (the desktop entry names the type), and one
# example set-up per exercise for a teacher to start from.
install(FILES ${orvel_packaging_dir}/${ORVEL_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ORVEL_APP_ID}.xml)
file(GLOB orvel_examples ${PROJECT_SOURCE_DIR}/examples/*.orvel)
install(FILES ${orvel_examples} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvel/examples)

# Debian: the manual page in English and Czech, the copyright file (ours and
# the carried fonts' licences, machine-readable) and the changelog, as Debian
# policy has them under share/man and share/doc/orvel, compressed with gzip -9n.
set(ORVEL_MAINTAINER "ORVEL team <orvel@orvel.cz>" CACHE STRING
    "The package's maintainer, name and address")
set(debian_dir ${CMAKE_BINARY_DIR}/packaging/debian)
get_property(font_licence_files GLOBAL PROPERTY ORVEL_FONT_LICENCES)
foreach(licence IN LISTS font_licence_files)
  # Each font's copyright file as the text of its licence paragraph: every
  # line indented by one space, an empty line written " .".
  file(STRINGS ${licence} lines)
  set(text "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" stripped)
    if(stripped STREQUAL "")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endforeach()
  string(STRIP "${text}" text)
  set(text " ${text}")
  if(licence MATCHES "liberation")
    set(LIBERATION_TEXT "${text}")
  else()
    set(DEJAVU_TEXT "${text}")
  endif()
endforeach()
configure_file(${orvel_packaging_dir}/debian/copyright.in ${debian_dir}/copyright @ONLY)
configure_file(${orvel_packaging_dir}/debian/changelog.in ${debian_dir}/changelog @ONLY)
configure_file(${orvel_packaging_dir}/orvel.1 ${debian_dir}/en/orvel.1 @ONLY)
configure_file(${orvel_packaging_dir}/orvel.cs.1 ${debian_dir}/cs/orvel.1 @ONLY)
set(debian_gz ${debian_dir}/changelog.gz ${debian_dir}/en/orvel.1.gz ${debian_dir}/cs/orvel.1.gz)
add_custom_command(
  OUTPUT ${debian_gz}
  COMMAND gzip -9nkf ${debian_dir}/changelog ${debian_dir}/en/orvel.1 ${debian_dir}/cs/orvel.1
  DEPENDS ${debian_dir}/changelog ${debian_dir}/en/orvel.1 ${debian_dir}/cs/orvel.1
  COMMENT "Compressing the manual pages and the changelog")
add_custom_target(orvel_debian_docs ALL DEPENDS ${debian_gz})
install(FILES ${debian_dir}/en/orvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${debian_dir}/cs/orvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man1)
install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvel)

# The Debian package.
set(CPACK_PACKAGE_NAME orvel)
set(CPACK_PACKAGE_VENDOR ORVEL)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual laboratory for signals and systems")
# One string (a list would be joined with ";"), lines under 80 characters.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "ORVEL is a teaching laboratory for courses on signals and systems, with a\n"
  "Czech or English user interface. Each exercise explains its theory, lets\n"
  "the student set parameters and shows the signal, spectrum, response or\n"
  "stability verdict in charts and pictures: Fourier series, phasors, sample\n"
  "pulses, continuous systems, stability tests, sampling, the DFT, difference\n"
  "equations and polynomial division.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links (the Qt 6 libraries among them, with their
# versions) come from dpkg-shlibdeps. On Debian 12 libqt6gui6 itself holds
# the xcb platform plugin and the JPEG, GIF and ICO image plugins, so
# qt6-qpa-plugins (Wayland and other platforms) is not needed. The program
# carries its faces; the font packages stay for Qt's own dialogs, which draw
# with the system's fonts, and for a face that could not be registered.
# Qt's own dialogs speak Czech from Qt's catalogue (qtbase_cs.qm).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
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
