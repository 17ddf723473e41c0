# Build-time tools run on the build machine, in a cross build too: there they
# are built apart with the build machine's compiler and Qt (cmake/host-tools),
# or taken ready-made from ORVEL_HOST_TOOLS. Sets ORVEL_HOST_TOOLS_DIR and the
# target orvel_host_tools that commands using them depend on.
set(ORVEL_HOST_TOOLS "" CACHE PATH
    "Folder with build-machine builds of orvel_make_icon (empty: built here)")
if(ORVEL_HOST_TOOLS)
  set(ORVEL_HOST_TOOLS_DIR ${ORVEL_HOST_TOOLS})
  add_custom_target(orvel_host_tools)
else()
  include(ExternalProject)
  set(ORVEL_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
  ExternalProject_Add(orvel_host_tools
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/host-tools
    BINARY_DIR ${ORVEL_HOST_TOOLS_DIR}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DORVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    INSTALL_COMMAND ""
    # The tools' own sources change now and then: let their build decide.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${ORVEL_HOST_TOOLS_DIR}/orvel_make_icon)
endif()
