# Shared by the content scripts run with cmake -P.
#
# read_table(path prefix): reads a CSV file without quoted fields; sets
# <prefix>_count, <prefix>_<n> (the fields of row n as a list) and, for the
# header's field names, <prefix>_col_<NAME> = position.
function(read_table path prefix)
  file(STRINGS "${path}" lines ENCODING UTF-8)
  list(POP_FRONT lines header)
  string(REPLACE "," ";" header "${header}")
  set(position 0)
  foreach(field IN LISTS header)
    string(REGEX REPLACE ":.*" "" field "${field}")
    set(${prefix}_col_${field} ${position} PARENT_SCOPE)
    math(EXPR position "${position} + 1")
  endforeach()
  set(count 0)
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      continue()
    endif()
    string(REPLACE "," ";" fields "${line}")
    set(${prefix}_${count} "${fields}" PARENT_SCOPE)
    math(EXPR count "${count} + 1")
  endforeach()
  set(${prefix}_count ${count} PARENT_SCOPE)
endfunction()
