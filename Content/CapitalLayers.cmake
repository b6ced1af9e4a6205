# Writes the capitals' picture layers "capital.dat" from the game data
# (cmake -P), so that every building type has its layers in the capital of
# the race whose lords build it:
#   cmake -DGLOBALS=<Content/Globals> -DOUT=<capital.dat> -P CapitalLayers.cmake
# Each race gets one base layer (the whole picture, layer 0), the moving
# layers of its base (Clips/capital.txt: banners on the towers, smoke or
# fire, birds crossing the sky now and then, between the base and the
# buildings) and one still layer per building at its place in the building
# table, its depth the table's POS_Z (the rows nearer the viewer drawn over
# those behind). A building answers the pointer over the ground it stands
# on, the lower three fifths of its rectangle, so that the rows' hit
# rectangles never overlap.

cmake_minimum_required(VERSION 3.16)

foreach(input GLOBALS OUT)
  if(NOT ${input})
    message(FATAL_ERROR "CapitalLayers: ${input} is required")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/ReadTable.cmake)

function(last_index count out)
  math(EXPR last "${count} - 1")
  set(${out} ${last} PARENT_SCOPE)
endfunction()

read_table(${GLOBALS}/LRace.csv race_names)
read_table(${GLOBALS}/Grace.csv races)
read_table(${GLOBALS}/GLord.csv lords)
read_table(${GLOBALS}/GBuiList.csv lists)
read_table(${GLOBALS}/GBuild.csv buildings)

# race type -> constant name without "L_"; race id -> race type; lord -> race.
last_index(${race_names_count} last)
foreach(i RANGE ${last})
  list(GET race_names_${i} 0 type)
  list(GET race_names_${i} 1 name)
  string(REGEX REPLACE "^L_" "" name "${name}")
  set(name_of_${type} ${name})
endforeach()
last_index(${races_count} last)
foreach(i RANGE ${last})
  list(GET races_${i} ${races_col_RACE_ID} id)
  list(GET races_${i} ${races_col_RACE_TYPE} type)
  set(type_of_${id} ${type})
endforeach()
last_index(${lords_count} last)
foreach(i RANGE ${last})
  list(GET lords_${i} ${lords_col_LORD_ID} lord)
  list(GET lords_${i} ${lords_col_RACE_ID} race)
  set(race_of_${lord} ${type_of_${race}})
endforeach()
last_index(${lists_count} last)
foreach(i RANGE ${last})
  list(GET lists_${i} ${lists_col_LORD_ID} lord)
  list(GET lists_${i} ${lists_col_BUILD_ID} building)
  set(owner_of_${building} ${race_of_${lord}})
endforeach()

last_index(${buildings_count} last)
foreach(i RANGE ${last})
  set(row "${buildings_${i}}")
  list(GET row ${buildings_col_BUILD_ID} id)
  list(GET row ${buildings_col_PIC_1} picture)
  list(GET row ${buildings_col_POS_X} x)
  list(GET row ${buildings_col_POS_Y} y)
  list(GET row ${buildings_col_POS_CX} cx)
  list(GET row ${buildings_col_POS_CY} cy)
  list(GET row ${buildings_col_POS_Z} depth)
  set(type ${owner_of_${id}})
  if(NOT type)
    message(FATAL_ERROR "CapitalLayers: no lord builds ${id}")
  endif()
  math(EXPR right "${x} + ${cx} - 1")
  math(EXPR bottom "${y} + ${cy} - 1")
  math(EXPR ground "${bottom} + 1 - ${cy} * 3 / 5")
  list(APPEND layers_${type} "${depth}=0, ${id}, ${picture}, 0, ${x}, ${y}, , 0, 0, 0, ${x}, ${ground}, ${right}, ${bottom}")
endforeach()

# The moving layers of each race's base, by race type (1 human, 2 dwarf,
# 3 heretic, 4 undead): layer number, clip, x, y, delay, random delay, sound.
# The banners stand on the peaks of the first, middle and last towers of the
# base picture (Tools/Content/Art/CapitalPainter); the birds wait between
# their runs and call as they set off.
set(moving_1 "1 CFLAGH 39 2 0 0 0" "2 CFLAGH 199 2 0 0 0" "3 CFLAGH 359 2 0 0 0"
             "4 CSMOKE 84 30 0 0 0" "5 CBIRDS 120 8 6 8 1")
set(moving_2 "1 CFLAGD 39 2 0 0 0" "2 CFLAGD 199 2 0 0 0" "3 CFLAGD 359 2 0 0 0"
             "4 CSMOKE 244 30 0 0 0" "5 CSMOKE 320 34 0 0 0" "6 CBIRDS 40 10 7 8 1")
set(moving_3 "1 CFLAGE 39 2 0 0 0" "2 CFLAGE 199 2 0 0 0" "3 CFLAGE 359 2 0 0 0"
             "4 CFIRE 152 55 0 0 0" "5 CFIRE 232 55 0 0 0" "6 CRAVENS 160 6 6 6 1")
set(moving_4 "1 CFLAGU 39 2 0 0 0" "2 CFLAGU 199 2 0 0 0" "3 CFLAGU 359 2 0 0 0"
             "4 CWITCH 152 55 0 0 0" "5 CWITCH 232 55 0 0 0" "6 CBATS 200 12 5 6 1")

set(text "; The capitals' picture layers, written by Content/CapitalLayers.cmake.\n")
foreach(type 3 1 2 4)
  set(name ${name_of_${type}})
  string(SUBSTRING ${name} 0 5 initial)
  list(LENGTH layers_${type} count)
  list(LENGTH moving_${type} moving)
  math(EXPR count "${count} + ${moving} + 1")
  string(APPEND text "\n[${name}]\nLayerCount=${count}\n")
  string(APPEND text "LAYER_0=1, , CAP${initial}, 0, 0, 0, , 0, 0, 0, 0, 0, 0, 0\n")
  foreach(entry IN LISTS moving_${type})
    string(REPLACE " " ";" v "${entry}")
    list(GET v 0 number)
    list(GET v 1 clip)
    list(GET v 2 x)
    list(GET v 3 y)
    list(GET v 4 delay)
    list(GET v 5 spread)
    list(GET v 6 sound)
    string(APPEND text "LAYER_${number}=1, , ${clip}, 1, ${x}, ${y}, , ${delay}, ${spread}, ${sound}, -1, -1, -1, -1\n")
  endforeach()
  foreach(layer IN LISTS layers_${type})
    string(REPLACE "=" "=;" parts "${layer}")
    list(GET parts 0 number)
    list(GET parts 1 values)
    string(APPEND text "LAYER_${number}${values}\n")
  endforeach()
endforeach()
file(WRITE ${OUT} "${text}")
