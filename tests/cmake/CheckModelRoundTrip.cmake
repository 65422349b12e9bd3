# `vorlex model --lines` over a corpus: no statement may fail to load, render or come
# back the same, and the two renderings must mean the same. Token differences between
# a statement and its first rendering are counted but not yet failed here: the model's
# rewrite of keys that bind to one column (GROUP BY a, t.a written once) is not named
# in the token check yet, and the corpus still shows it.
#   cmake -DVORLEX=... -DDIALECT=... -DFILE=... -P CheckModelRoundTrip.cmake
execute_process(COMMAND ${VORLEX} model --dialect ${DIALECT} --lines ${FILE}
  OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
string(REGEX MATCHALL "[^\n]*: (parse|load|render|fixpoint|meaning): [^\n]*" _failures "${_out}")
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
