# Installs the libraries, their public headers (the tree below the project root, as
# included: "core/ast/TastNode.h") and a package config for find_package(Vorlex).
#
# Every installed library is an exported target. The libraries and the usage requirements
# they bring sit in one export set per component, so that an application that asks for
# some components needs only those components' client libraries:
#   (always)   Vorlex::vorlex, Vorlex::vorlex-widgets
#   dbexpress  Vorlex::vorlex-dbexpress, Vorlex::vorlex-dbexpress-widgets (Qt SQL)
#   ibx        Vorlex::vorlex-ibx, Vorlex::vorlex-ibx-widgets (libfbclient)
#   ado        Vorlex::vorlex-ado, Vorlex::vorlex-ado-widgets (unixODBC)
# The last two are built only where their client library is, and so installed only there.
include(CMakePackageConfigHelpers)

set(_vx_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Vorlex)

# Installs the targets that exist as export set Vorlex<SET>Targets and a build-tree copy of
# it; appends the set's component to VX_INSTALLED_COMPONENTS.
set(VX_INSTALLED_COMPONENTS)
function(vx_install_export set component)
  set(_targets)
  foreach(_target IN LISTS ARGN)
    if(TARGET ${_target})
      list(APPEND _targets ${_target})
    endif()
  endforeach()
  if(NOT _targets)
    return()
  endif()
  install(TARGETS ${_targets} EXPORT Vorlex${set}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorlex)
  install(EXPORT Vorlex${set}Targets NAMESPACE Vorlex:: DESTINATION ${_vx_cmake_dir})
  # Lets another project use this build tree directly.
  export(EXPORT Vorlex${set}Targets NAMESPACE Vorlex:: FILE ${CMAKE_BINARY_DIR}/Vorlex${set}Targets.cmake)
  if(component)
    set(VX_INSTALLED_COMPONENTS ${VX_INSTALLED_COMPONENTS} ${component} PARENT_SCOPE)
  endif()
endfunction()

vx_install_export("" "" vorlex vorlex-widgets)
vx_install_export(DbExpress dbexpress vorlex-dbexpress vorlex-dbexpress-widgets)
vx_install_export(IBX ibx vorlex-ibx vorlex-ibx-widgets)
vx_install_export(ADO ado vorlex-ado vorlex-ado-widgets)

foreach(_dir core metadata dialects connectivity model transformer designer design)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${_dir})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${_dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorlex/${_dir}
      FILES_MATCHING PATTERN "*.h")
  endif()
endforeach()
# Headers the grammar compiler generates (token kinds, parsers).
# The header a parser's parts share is private to them; the grammar's IR is the tests'.
install(DIRECTORY ${CMAKE_BINARY_DIR}/generated/dialects/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorlex/dialects
  FILES_MATCHING PATTERN "*.h" PATTERN "*ParserParts.h" EXCLUDE PATTERN "*Grammar.h" EXCLUDE)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VorlexConfig.cmake.in
  ${CMAKE_BINARY_DIR}/VorlexConfig.cmake INSTALL_DESTINATION ${_vx_cmake_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VorlexConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VorlexConfig.cmake ${CMAKE_BINARY_DIR}/VorlexConfigVersion.cmake
  DESTINATION ${_vx_cmake_dir})
