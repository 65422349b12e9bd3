# `vorlex model --lines` over a corpus: no statement may fail to load, render or come
# back the same, and the two renderings must mean the same. With -DSTRICT=ON every
# token difference between a statement and its first rendering fails too (a corpus
# whose differences are all named rewrites); without it they are counted, for corpora
# that still show differences the token check does not name.
#   cmake -DVORLEX=... -DDIALECT=... -DFILE=... [-DSTRICT=ON] [-DSETTINGS="--set P=V"] -P CheckModelRoundTrip.cmake
separate_arguments(_settings UNIX_COMMAND "${SETTINGS}")
execute_process(COMMAND ${VORLEX} model --dialect ${DIALECT} ${_settings} --lines ${FILE}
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
