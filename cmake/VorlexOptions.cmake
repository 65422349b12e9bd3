# Compiler settings shared by every target of the project.
add_library(vx_warnings INTERFACE)
target_compile_options(vx_warnings INTERFACE -Wall -Wextra)
if(VX_WARNINGS_AS_ERRORS)
  target_compile_options(vx_warnings INTERFACE -Werror)
endif()

# Sanitizer flags (the asan and tsan presets set them) go to every target added
# after this call, compiling and linking; host tools are added before it.
set(VX_SANITIZER_FLAGS "" CACHE STRING "Sanitizer flags for the library, tests and benchmarks")
macro(vx_apply_sanitizers)
  if(VX_SANITIZER_FLAGS)
    separate_arguments(_vx_san UNIX_COMMAND "${VX_SANITIZER_FLAGS}")
    add_compile_options(${_vx_san})
    add_link_options(${_vx_san})
  endif()
endmacro()

include(${CMAKE_CURRENT_LIST_DIR}/VorlexSourceFilter.cmake)

# Adds every source of a folder to a target; files are picked up without editing CMake.
function(vx_glob_sources target)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    vx_drop_gui_sources(_srcs ${CMAKE_CURRENT_SOURCE_DIR})
    target_sources(${target} PRIVATE ${_srcs})
  endforeach()
endfunction()

# Precompiled standard and Qt headers: nearly every source includes them and they are
# most of what the compiler reads (about 140,000 lines per file without them).
set(VX_PCH_HEADERS <QHash> <QObject> <QString> <QStringList> <QVariant>
    <functional> <memory> <mutex> <vector>)
option(VX_PRECOMPILED_HEADERS "Precompile the common Qt and standard headers" ON)
function(vx_precompile_headers target)
  if(NOT VX_PRECOMPILED_HEADERS)
    return()
  endif()
  get_target_property(_type ${target} TYPE)
  if(NOT ARGN AND _type STREQUAL "OBJECT_LIBRARY" AND TARGET vx_core AND NOT target STREQUAL "vx_core")
    # The object libraries of libvorlex compile with vx_core's flags: they share its
    # precompiled header instead of each building the same one again (-Winvalid-pch,
    # an error here, tells if their flags ever part).
    target_precompile_headers(${target} REUSE_FROM vx_core)
  else()
    target_precompile_headers(${target} PRIVATE ${VX_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# Links a benchmark or study tool with libpg_query where it is installed (it has no
# pkg-config file), defining VX_HAVE_PG_QUERY for its sources.
function(vx_link_pg_query target)
  find_library(VX_PG_QUERY_LIBRARY pg_query)
  find_path(VX_PG_QUERY_INCLUDE pg_query.h)
  if(VX_PG_QUERY_LIBRARY AND VX_PG_QUERY_INCLUDE)
    target_include_directories(${target} SYSTEM PRIVATE ${VX_PG_QUERY_INCLUDE})
    target_link_libraries(${target} PRIVATE ${VX_PG_QUERY_LIBRARY})
    target_compile_definitions(${target} PRIVATE VX_HAVE_PG_QUERY=1)
  endif()
endfunction()
