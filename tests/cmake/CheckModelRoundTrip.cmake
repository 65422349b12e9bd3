# `vorlex model --lines` over a corpus: no statement may fail to load, render or come
# back the same, and the two renderings must mean the same. With -DSTRICT=ON every
# token difference between a statement and its first rendering fails too (a corpus
# whose differences are all named rewrites); without it they are counted, for corpora
# that still show differences the token check does not name.
# FILE may list several files (separated by ";"). With -DWORK_DIR=... the lines that are
# only a "--" comment (a file that explains each statement on the line before it) are
# emptied in copies there, which keep the line numbers, and the copies are checked.
#   cmake -DVORLEX=... -DDIALECT=... -DFILE=... [-DSTRICT=ON] [-DSETTINGS="--set P=V"] [-DWORK_DIR=...]
#         -P CheckModelRoundTrip.cmake
separate_arguments(_settings UNIX_COMMAND "${SETTINGS}")
set(_files ${FILE})
if(WORK_DIR)
  set(_files)
  foreach(_file IN LISTS FILE)
    file(READ ${_file} _text)
    string(REGEX REPLACE "(^|\n)--[^\n]*" "\\1" _text "${_text}")
    get_filename_component(_name ${_file} NAME)
    file(WRITE ${WORK_DIR}/${DIALECT}-${_name} "${_text}")
    list(APPEND _files ${WORK_DIR}/${DIALECT}-${_name})
  endforeach()
endif()
execute_process(COMMAND ${VORLEX} model --dialect ${DIALECT} ${_settings} --lines ${_files}
  OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
if(STRICT)
  set(_kinds "parse|load|render|fixpoint|meaning|tokens")
else()
  set(_kinds "parse|load|render|fixpoint|meaning")
endif()
string(REGEX MATCHALL "[^\n]*: (${_kinds}): [^\n]*" _failures "${_out}")
string(REGEX MATCHALL ": tokens: " _tokens "${_out}")
list(LENGTH _tokens _token_count)
message(STATUS "token differences not yet named: ${_token_count}")
if(_failures)
  string(REPLACE ";" "\n" _shown "${_failures}")
  message(FATAL_ERROR "${_shown}")
endif()
if(NOT _rc EQUAL 0 AND _token_count EQUAL 0)
  message(FATAL_ERROR "vorlex model failed (${_rc}):\n${_out}")
endif()
