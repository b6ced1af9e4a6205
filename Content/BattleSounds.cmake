# Writes the battle bank's list (cmake -P): the sounds wavmake made from
# Sounds/battle.txt under their own names, then, for every unit type, the
# names the battle screen plays: its own blow (UMnnnnA), its spell (USnnnnA)
# and its single strikes (UInnnnA1) sound like its attack, picked by the
# attack's class, source and reach:
#   cmake -DUNITS=<GUnits.csv> -DATTACKS=<GAttacks.csv>
#         -DSOUNDS=<wavmake's sounds.list> -DOUT=<list> -P BattleSounds.cmake
# The names must match the unit clips of ImageTables.cmake.

cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/ReadTable.cmake)

foreach(input UNITS ATTACKS SOUNDS OUT)
  if(NOT ${input})
    message(FATAL_ERROR "BattleSounds: ${input} is required")
  endif()
endforeach()

read_table("${ATTACKS}" attack)
math(EXPR last "${attack_count} - 1")
foreach(i RANGE ${last})
  set(row "${attack_${i}}")
  list(GET row ${attack_col_ATT_ID} id)
  list(GET row ${attack_col_CLASS} class)
  list(GET row ${attack_col_SOURCE} source)
  list(GET row ${attack_col_REACH} reach)
  # Classes: 1 paralyse, 2 petrify, 3 damage, 4 drain, 5 heal, 6 fear,
  # 7 boost; a blow's sound follows its source: 1 weapon (by reach: 3
  # adjacent, 2 any, 1 all), 2 mind .. 8 earth.
  set(by_class "" HEX STONE "" DRAIN HEAL HOWL BOOST)
  set(by_source "" "" HEX HOLY DRAIN FLAME FROST SHOCK QUAKE)
  set(by_reach "" BLAST ARROW CLASH)
  list(GET by_class ${class} sound)
  if(class EQUAL 3 AND source EQUAL 1)
    list(GET by_reach ${reach} sound)
  elseif(class EQUAL 3)
    list(GET by_source ${source} sound)
  endif()
  if(sound STREQUAL "")
    message(FATAL_ERROR "BattleSounds: attack ${id} has no sound for class ${class}, source ${source}")
  endif()
  set(sound_of_${id} ${sound})
endforeach()

file(READ "${SOUNDS}" list)
read_table("${UNITS}" unit)
math(EXPR last "${unit_count} - 1")
foreach(i RANGE ${last})
  set(row "${unit_${i}}")
  list(GET row ${unit_col_UNIT_ID} id)
  list(GET row ${unit_col_ATTACK_ID} attack)
  if(NOT DEFINED sound_of_${attack})
    message(FATAL_ERROR "BattleSounds: unit ${id} has the unknown attack ${attack}")
  endif()
  string(SUBSTRING "${id}" 6 4 n)
  # The tables read names upper-cased (hex digits of the neutrals included).
  string(TOUPPER "${n}" n)
  set(file ${sound_of_${attack}}.WAV)
  string(APPEND list "UM${n}A ${file}\nUS${n}A ${file}\nUI${n}A1 ${file}\n")
endforeach()

file(WRITE "${OUT}.tmp" "${list}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
