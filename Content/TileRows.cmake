# Writes the CSV source of a table from a rule file (cmake -P):
#   cmake -DRULES=<rules> -DOUT=<csv> -P TileRows.cmake
# Every rule line "TERRAIN GROUND FIRST LAST QTY" sets the quantity of the
# tiles FIRST..LAST; lines starting with # are comments. The rows come out
# in the order each tile was first named.

if(NOT RULES OR NOT OUT)
  message(FATAL_ERROR "TileRows: RULES and OUT are required")
endif()

file(STRINGS "${RULES}" lines)
set(keys "")
set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^([A-Za-z][A-Za-z]) +([A-Za-z]) +([0-9]+) +([0-9]+) +([0-9]+)$")
    message(FATAL_ERROR "${RULES}:${number}: expected TERRAIN GROUND FIRST LAST QTY")
  endif()
  set(terrain ${CMAKE_MATCH_1})
  set(ground ${CMAKE_MATCH_2})
  set(first ${CMAKE_MATCH_3})
  set(last ${CMAKE_MATCH_4})
  set(quantity ${CMAKE_MATCH_5})
  if(first GREATER last OR last GREATER 99)
    message(FATAL_ERROR "${RULES}:${number}: tiles must run upwards within 0..99")
  endif()
  foreach(tile RANGE ${first} ${last})
    set(key "${terrain},${ground},${tile}")
    if(NOT DEFINED "qty_${key}")
      list(APPEND keys "${key}")
    endif()
    set("qty_${key}" ${quantity})
  endforeach()
endforeach()

set(csv "TERRAIN:C:2,GROUND:C:1,NDX:N:5,QTY:N:5\n")
foreach(key IN LISTS keys)
  string(APPEND csv "${key},${qty_${key}}\n")
endforeach()
file(WRITE "${OUT}" "${csv}")
