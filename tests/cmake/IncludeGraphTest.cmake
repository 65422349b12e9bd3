# cmake -DVX_CMAKE_DIR=<repo>/cmake -DWORK_DIR=<scratch> -P IncludeGraphTest.cmake
# The include graph check on a small tree: low <- mid <- high declared, so high may include
# low through mid; a back edge from low, an edge to an undeclared neighbour, and one from
# a grammar file or to a generated header beside a grammar are each reported.
include(${VX_CMAKE_DIR}/VorlexIncludeGraph.cmake)
set(_r ${WORK_DIR})
file(REMOVE_RECURSE ${_r})
file(WRITE ${_r}/low/L.h "#pragma once\n")
file(WRITE ${_r}/low/L.cpp "#include \"low/L.h\"\n#include <QString>\n#include \"gtest/gtest.h\"\n")
file(WRITE ${_r}/mid/M.cpp "  #  include \"low/L.h\"\n")
file(WRITE ${_r}/high/H.cpp "#include \"low/L.h\"\n#include \"mid/MParser.h\"\n")
file(WRITE ${_r}/side/S.cpp "#include \"side/S.h\"\n")
file(WRITE ${_r}/side/S.h "#pragma once\n")
file(WRITE ${_r}/mid/m.grm "include \"low/L.h\";\n")
set(_targets "TARGET\tlow\t\nTARGET\tmid\tlow\nTARGET\thigh\tmid\nTARGET\tside\t\n")
foreach(_s low:low/L.h low:low/L.cpp mid:mid/M.cpp mid:mid/m.grm high:high/H.cpp side:side/S.cpp side:side/S.h)
  string(REPLACE ":" ";" _s ${_s})
  list(GET _s 0 _t)
  list(GET _s 1 _f)
  string(APPEND _targets "SOURCE\t${_t}\t${_r}/${_f}\n")
endforeach()
file(WRITE ${_r}/targets.txt "${_targets}")
vx_undeclared_include_edges(${_r}/targets.txt ${_r} _found)
if(_found)
  message(FATAL_ERROR "declared edges reported: ${_found}")
endif()

# Back edges and an undeclared neighbour, from a source and from a grammar, to a listed
# header and to a generated one (mid/MParser.h is no file: its folder belongs to mid).
file(APPEND ${_r}/low/L.cpp "#include \"mid/MParser.h\"\n")
file(APPEND ${_r}/mid/m.grm "include \"high/H.h\";\n")
file(WRITE ${_r}/high/H.h "#pragma once\n")
file(APPEND ${_r}/targets.txt "SOURCE\thigh\t${_r}/high/H.h\n")
file(APPEND ${_r}/high/H.cpp "#include \"side/S.h\"\n")
vx_undeclared_include_edges(${_r}/targets.txt ${_r} _found)
set(_expected "low/L.cpp: low -> mid (mid/MParser.h)" "mid/m.grm: mid -> high (high/H.h)"
              "high/H.cpp: high -> side (side/S.h)")
list(SORT _found)
list(SORT _expected)
if(NOT _found STREQUAL _expected)
  message(FATAL_ERROR "reported: ${_found}\nexpected: ${_expected}")
endif()
