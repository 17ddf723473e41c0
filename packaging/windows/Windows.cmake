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
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${ORVEL_WINDOWS_RUNTIME_DLLS}
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# The main window's picture is a JPEG.
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)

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
