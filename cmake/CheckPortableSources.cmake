# Fails on what builds on Linux but not with MinGW for Windows: M_PI (not
# declared by MinGW's <cmath>; std::numbers::pi is everywhere).
# Usage: cmake -DROOT=<source dir> -P CheckPortableSources.cmake
file(GLOB_RECURSE sources ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
     ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h ${ROOT}/fuzz/*.cpp ${ROOT}/packaging/*.cpp
     ${ROOT}/resources/*.cpp)
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "(^|[^A-Za-z0-9_])M_PI([^A-Za-z0-9_]|$)")
  if(lines)
    file(RELATIVE_PATH name ${ROOT} ${source})
    list(APPEND found ${name})
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " names)
  message(FATAL_ERROR "M_PI is not declared on Windows (MinGW); use std::numbers::pi in:\n  ${names}")
endif()
