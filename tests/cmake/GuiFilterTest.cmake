# cmake -DVX_CMAKE_DIR=<repo>/cmake -P GuiFilterTest.cmake
# Sources under a gui/ folder of the project are dropped; a checkout that itself
# lies in a folder named gui keeps the rest.
include(${VX_CMAKE_DIR}/VorlexSourceFilter.cmake)
set(_root /home/u/gui/vorlex/core)
set(_files ${_root}/a.cpp ${_root}/gui/b.cpp ${_root}/x/gui/c.h ${_root}/guide/d.cpp ${_root}/mygui/e.cpp)
vx_drop_gui_sources(_files ${_root})
set(_expected ${_root}/a.cpp ${_root}/guide/d.cpp ${_root}/mygui/e.cpp)
if(NOT _files STREQUAL _expected)
  message(FATAL_ERROR "kept: ${_files}\nexpected: ${_expected}")
endif()
