# Drops from the list in var the sources under a gui/ folder below root (the widgets
# library builds them). Only the part of the path below root counts, so a checkout
# inside a folder named gui keeps its sources.
function(vx_drop_gui_sources var root)
  set(_kept)
  foreach(_src IN LISTS ${var})
    file(RELATIVE_PATH _rel ${root} ${_src})
    if(NOT _rel MATCHES "(^|/)gui/")
      list(APPEND _kept ${_src})
    endif()
  endforeach()
  set(${var} ${_kept} PARENT_SCOPE)
endfunction()
