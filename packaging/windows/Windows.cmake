# Windows: orvel.exe with our icon and version information, installed with
# every DLL and Qt plugin it needs beside it, so the folder runs anywhere;
# packaged as an NSIS installer and a portable zip:
#   cmake --install build --prefix DIR
#   cd build && cpack -G NSIS     # ORVEL-<version>-win64.exe
#   cd build && cpack -G ZIP      # ORVEL-<version>-win64.zip
set(ORVEL_WINDOWS_DESCRIPTION "ORVEL – Virtuální laboratoř")

# The .exe carries the icon and its version (orvel.rc.in) and opens no console.
set(ORVEL_ICO ${icon_dir}/${ORVEL_APP_ID}.ico)
set(ORVEL_VERSION_PATCH 0)
if(PROJECT_VERSION_PATCH)
  set(ORVEL_VERSION_PATCH ${PROJECT_VERSION_PATCH})
endif()
configure_file(${orvel_packaging_dir}/windows/orvel.rc.in ${CMAKE_BINARY_DIR}/packaging/orvel.rc
               @ONLY)
target_sources(orvel PRIVATE ${CMAKE_BINARY_DIR}/packaging/orvel.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/packaging/orvel.rc TARGET_DIRECTORY orvel
                            PROPERTIES OBJECT_DEPENDS ${ORVEL_ICO})
add_dependencies(orvel orvel_icons)
set_target_properties(orvel PROPERTIES WIN32_EXECUTABLE ON)

# Everything in one folder: Qt finds its plugins in the program's own folder.
install(TARGETS orvel RUNTIME DESTINATION .)
set(windows_libraries Qt6::Core Qt6::Gui Qt6::Widgets)
set(windows_plugins
    platforms Qt6::QWindowsIntegrationPlugin
    styles Qt6::QWindowsVistaStylePlugin
    # the main window's picture is a JPEG
    imageformats Qt6::QJpegPlugin)
set(installed_dlls "")
foreach(library IN LISTS windows_libraries)
  install(FILES $<TARGET_FILE:${library}> DESTINATION .)
  list(APPEND installed_dlls $<TARGET_FILE_NAME:${library}>)
endforeach()
foreach(dll IN LISTS ORVEL_WINDOWS_RUNTIME_DLLS)
  install(FILES ${dll} DESTINATION .)
  get_filename_component(name ${dll} NAME)
  list(APPEND installed_dlls ${name})
endforeach()
while(windows_plugins)
  list(POP_FRONT windows_plugins folder plugin)
  install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
  list(APPEND installed_dlls ${folder}/$<TARGET_FILE_NAME:${plugin}>)
endwhile()
# The DLLs come with their debugging symbols; a stripped install (as CPack
# makes) leaves them out, as it does for the program.
install(CODE "set(orvel_strip \"${CMAKE_STRIP}\")\nset(orvel_dlls \"${installed_dlls}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll IN LISTS orvel_dlls)
      execute_process(COMMAND "${orvel_strip}" --strip-unneeded "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${dll}"
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "Could not strip ${dll}")
      endif()
    endforeach()
  endif()
]])

# One example set-up per exercise for a teacher to start from, in the folder
# "examples" beside the program (share/doc/orvel/examples on Linux).
file(GLOB orvel_examples ${PROJECT_SOURCE_DIR}/examples/*.orvel)
install(FILES ${orvel_examples} DESTINATION examples)

# The licences of what the folder holds: the faces the program carries, Qt
# (LGPL 3) and the MinGW-w64 runtime, from the build machine's packages.
get_property(font_licences GLOBAL PROPERTY ORVEL_FONT_LICENCES)
set(ORVEL_WINDOWS_LICENCES
    /usr/share/doc/libqt6core6/copyright qt6-base-copyright.txt
    /usr/share/common-licenses/LGPL-3 LGPL-3.txt
    /usr/share/common-licenses/GPL-3 GPL-3.txt
    /usr/share/doc/gcc-mingw-w64-base/copyright gcc-mingw-w64-runtime-copyright.txt
    /usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64-runtime-copyright.txt
    CACHE STRING "Licence files shipped in licences/: pairs of source file and name")
install(FILES ${font_licences} DESTINATION licences)
set(licences ${ORVEL_WINDOWS_LICENCES})
while(licences)
  list(POP_FRONT licences source name)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "${source} is missing (the licence shipped as ${name}); "
                        "set ORVEL_WINDOWS_LICENCES")
  endif()
  install(FILES ${source} DESTINATION licences RENAME ${name})
endwhile()

# The installer: 64-bit, under Program Files, a Start-menu entry with our icon,
# an uninstaller listed in Apps & features; /S installs silently.
set(CPACK_PACKAGE_NAME ORVEL)
set(CPACK_PACKAGE_VENDOR ORVEL)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Virtual laboratory for signals and systems (Czech)")
set(CPACK_PACKAGE_FILE_NAME ORVEL-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ORVEL)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ORVEL)
set(CPACK_PACKAGE_EXECUTABLES orvel "${ORVEL_WINDOWS_DESCRIPTION}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "${ORVEL_WINDOWS_DESCRIPTION}")
set(CPACK_NSIS_DISPLAY_NAME "${ORVEL_WINDOWS_DESCRIPTION}")
set(CPACK_NSIS_MUI_ICON ${ORVEL_ICO})
set(CPACK_NSIS_MUI_UNIICON ${ORVEL_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME orvel.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A 64-bit installer (the default 32-bit one needs a 32-bit Windows layer) that
# reads this UTF-8 script as UTF-8.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

# Extra installer steps (for example a file association) go here, each undone
# in the uninstaller's list: NSIS commands, one per line.
# Set-up files (.orvel) open with ORVEL on a double click; the uninstaller
# takes the extension back only where it is still ours.
# Written as CPackConfig.cmake will read them again: \" and \\ stand for
# the NSIS script's " and \.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
WriteRegStr HKCR \".orvel\" \"\" \"ORVEL.Setup\"
WriteRegStr HKCR \".orvel\" \"Content Type\" \"application/x-orvel-setup\"
WriteRegStr HKCR \"ORVEL.Setup\" \"\" \"Nastavení cvičení ORVEL\"
WriteRegStr HKCR \"ORVEL.Setup\\DefaultIcon\" \"\" \"$INSTDIR\\orvel.exe,0\"
WriteRegStr HKCR \"ORVEL.Setup\\shell\\open\\command\" \"\" '\"$INSTDIR\\orvel.exe\" \"%1\"'
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
ReadRegStr $0 HKCR \".orvel\" \"\"
StrCmp $0 \"ORVEL.Setup\" 0 +2
DeleteRegKey HKCR \".orvel\"
DeleteRegKey HKCR \"ORVEL.Setup\"
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_STRIP_FILES ON)
include(CPack)

if(ORVEL_TESTS AND CMAKE_CROSSCOMPILING)
  # Installs the installer into a fresh Wine prefix and runs the installed
  # program on Xvfb; needs Wine, so it runs in cross builds.
  add_test(NAME windows_installer
           COMMAND ${orvel_packaging_dir}/windows/check-installer ${CMAKE_BINARY_DIR} ${ORVEL_WINE}
                   ${PROJECT_SOURCE_DIR}/examples)
  set_tests_properties(windows_installer PROPERTIES TIMEOUT 600)
endif()
