# Installs the libraries, their public headers (the tree below the project root, as
# included: "core/ast/TastNode.h") and a package config for find_package(Vorlex).
include(CMakePackageConfigHelpers)

install(TARGETS vorlex vorlex-widgets vorlex-dbexpress EXPORT VorlexTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorlex)

# The connection edit frames and the backends built only where their client library is:
# installed for the programs that link them, outside the package's exported targets.
foreach(_lib vorlex-dbexpress-widgets vorlex-ibx vorlex-ibx-widgets vorlex-ado vorlex-ado-widgets)
  if(TARGET ${_lib})
    install(TARGETS ${_lib} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  endif()
endforeach()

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

set(_vx_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Vorlex)
install(EXPORT VorlexTargets NAMESPACE Vorlex:: DESTINATION ${_vx_cmake_dir})
# Lets another project use this build tree directly.
export(EXPORT VorlexTargets NAMESPACE Vorlex:: FILE ${CMAKE_BINARY_DIR}/VorlexTargets.cmake)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VorlexConfig.cmake.in
  ${CMAKE_BINARY_DIR}/VorlexConfig.cmake INSTALL_DESTINATION ${_vx_cmake_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VorlexConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VorlexConfig.cmake ${CMAKE_BINARY_DIR}/VorlexConfigVersion.cmake
  DESTINATION ${_vx_cmake_dir})
