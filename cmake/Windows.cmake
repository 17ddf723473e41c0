# What a Windows build needs beyond the shared rules: the MinGW runtime DLLs the
# program is shipped and run with, and, in a cross build, Wine to run the
# Windows test programs (CMAKE_CROSSCOMPILING_EMULATOR, so ctest needs nothing else).

# The MinGW-w64 runtime (C++ library, GCC support, threads) sits beside the
# compiler; the compiler says where.
set(ORVEL_WINDOWS_RUNTIME_DLLS "")
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dll_path "${dll_path}" REALPATH)
    if(NOT EXISTS "${dll_path}")
      message(FATAL_ERROR "The MinGW runtime ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
    endif()
    list(APPEND ORVEL_WINDOWS_RUNTIME_DLLS ${dll_path})
  endforeach()
endif()

# Qt's DLLs and plugins of the Qt for Windows in use.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
  get_target_property(qt_core_dll Qt6::Core LOCATION)
endif()
get_filename_component(ORVEL_QT_WINDOWS_BIN "${qt_core_dll}" DIRECTORY)
get_filename_component(ORVEL_QT_WINDOWS_PLUGINS "${ORVEL_QT_WINDOWS_BIN}/../plugins" ABSOLUTE)

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(ORVEL_WINE wine REQUIRED)
  set(runtime_dirs "")
  foreach(dll IN LISTS ORVEL_WINDOWS_RUNTIME_DLLS)
    get_filename_component(dir "${dll}" DIRECTORY)
    list(APPEND runtime_dirs "${dir}")
  endforeach()
  list(REMOVE_DUPLICATES runtime_dirs)
  list(JOIN runtime_dirs ";" runtime_path)
  set(ORVEL_WINE_PATH "${ORVEL_QT_WINDOWS_BIN};${runtime_path}")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                 GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
endif()
