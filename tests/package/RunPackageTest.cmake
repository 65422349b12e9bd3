# Installs the build into WORK_DIR/prefix and uses it as a new user would, with no
# LD_LIBRARY_PATH: the installed programs run, the Qt Designer plugin loads from
# <prefix>/LIBDIR/qt6/plugins/designer, and one configure of the consumer project builds a
# program per library (COMPONENTS: the build's components) that then runs.
# COMPONENTS comes and goes comma-separated: a list would split into arguments.
set(components_csv "${COMPONENTS}")
string(REPLACE "," ";" COMPONENTS "${COMPONENTS}")
file(REMOVE_RECURSE ${WORK_DIR})
unset(ENV{LD_LIBRARY_PATH})
set(ENV{QT_QPA_PLATFORM} offscreen)
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
endfunction()
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

run(${prefix}/bin/vorlex dialects)
if(EXISTS ${BUILD_DIR}/apps/demo/vorlex-demo)
  run(${prefix}/bin/vorlex-demo --screenshot ${WORK_DIR}/demo.png)
endif()
set(plugin ${prefix}/${LIBDIR}/qt6/plugins/designer/libvorlex-designer.so)
if(EXISTS ${BUILD_DIR}/plugins/designer/libvorlex-designer.so)
  if(NOT EXISTS ${plugin})
    file(GLOB_RECURSE found ${prefix}/*libvorlex-designer.so)
    message(FATAL_ERROR "the Qt Designer plugin is not at ${plugin} but at: ${found}")
  endif()
  # The tool starts (its libraries load) and reports the missing form.
  execute_process(COMMAND ${prefix}/bin/vorlex-localizer ${WORK_DIR}/missing.ui RESULT_VARIABLE rc
    ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "vorlex-localizer: Cannot open file")
    message(FATAL_ERROR "vorlex-localizer did not start (${rc}): ${err}")
  endif()
endif()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix}
  -DVX_COMPONENTS=${components_csv})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
set(programs consumer-vorlex consumer-widgets)
foreach(component IN LISTS COMPONENTS)
  list(APPEND programs consumer-${component} consumer-${component}-widgets)
endforeach()
foreach(program IN LISTS programs)
  run(${WORK_DIR}/build/${program})
endforeach()
if(EXISTS ${plugin})
  run(${WORK_DIR}/build/consumer-designer-plugin ${plugin})
endif()
