# Compiler settings shared by every target of the project.
add_library(vx_warnings INTERFACE)
target_compile_options(vx_warnings INTERFACE -Wall -Wextra)
if(VX_WARNINGS_AS_ERRORS)
  target_compile_options(vx_warnings INTERFACE -Werror)
endif()

# Adds every source of a folder to a target; files are picked up without editing CMake.
function(vx_glob_sources target)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(FILTER _srcs EXCLUDE REGEX "/gui/")
    target_sources(${target} PRIVATE ${_srcs})
  endforeach()
endfunction()
