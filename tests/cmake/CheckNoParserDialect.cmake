# check and model refuse a dialect that cannot parse yet the same way: one message
# on standard error, nothing on standard output, exit status 2.
file(WRITE "${WORK_DIR}/statement.sql" "SELECT a FROM t\n")
foreach(_command check model)
  execute_process(COMMAND "${VORLEX}" ${_command} --dialect ${DIALECT} --lines "${WORK_DIR}/statement.sql"
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 2 OR NOT _out STREQUAL "" OR NOT _err MATCHES "^vorlex: [^\n]+\n$")
    message(FATAL_ERROR "${_command}: exit ${_rc}, output '${_out}', error '${_err}'")
  endif()
  set(_err_${_command} "${_err}")
endforeach()
if(NOT _err_check STREQUAL _err_model)
  message(FATAL_ERROR "check says '${_err_check}', model says '${_err_model}'")
endif()
