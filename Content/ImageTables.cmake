# Writes the image tables keyed by game records (cmake -P) from the picture
# list and the game data, so that every unit, leader, spell, building and
# landmark has its row by construction:
#   cmake -DPICTURES=<Pictures/Units.csv> -DSPELLS=<GSpells.csv>
#         -DBUILDINGS=<GBuild.csv> -DLANDMARKS=<GLmark.csv> -DOUT=<folder>
#         -P ImageTables.cmake
# makes <folder>/iunit.csv, istack.csv, ispell.csv, IBUILD.csv, ILmark.csv.
#
# Names, from the last four digits nnnn of a record's identifier:
#   units    face from the list; clips UMnnnnA, USnnnnA, UInnnnA1 (the last
#            letter, or the letter before the part count, is the side),
#            whose names are also the battle sounds (BattleSounds.cmake);
#            the sound of a hit HIT + race (HITHUMAN .. HITBEAST);
#   leaders  the list's figure with variant 0 standing, its clip ("A")
#            moving; sounds by race letter r: LACKr, LAMVr, LMOVr, LIDLr,
#            LKILr;
#   spells   animations SAnnnn and SEnnnn, icon SPLnnnn, sounds by spell
#            category c: SPCc and SPEc;
#   buildings icon BLDnnnn; landmarks GLMN + three digits + 8.

cmake_minimum_required(VERSION 3.16)

foreach(input PICTURES SPELLS BUILDINGS LANDMARKS OUT)
  if(NOT ${input})
    message(FATAL_ERROR "ImageTables: ${input} is required")
  endif()
endforeach()

# The rows of a CSV file without quoted fields, header dropped, each a list.
function(read_rows path out)
  file(STRINGS "${path}" lines ENCODING UTF-8)
  list(POP_FRONT lines)
  set(rows "")
  foreach(line IN LISTS lines)
    if(NOT line STREQUAL "")
      string(REPLACE "," "|" line "${line}")
      list(APPEND rows "${line}")
    endif()
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# Field <index> of a row read above.
function(field row index out)
  string(REPLACE "|" ";" fields "${row}")
  list(LENGTH fields length)
  if(index LESS length)
    list(GET fields ${index} value)
  else()
    set(value "")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(number_of id out)
  string(LENGTH "${id}" length)
  math(EXPR start "${length} - 4")
  string(SUBSTRING "${id}" ${start} 4 number)
  set(${out} "${number}" PARENT_SCOPE)
endfunction()

read_rows("${PICTURES}" pictures)
set(hit_sounds "" HITHUMAN HITDWARF HITHERET HITUNDEA HITBEAST)
set(units "UNIT_ID:C:10,FACE:C:8,HIT:C:8,UNITMOVE:C:8,UNITFRAME:N:5,SPELL:C:8,SPELLFRAME:N:5,SPELLDIR:L:1,INDIVSPELL:C:8,INDIVFRAME:N:5,INDIVDIR:L:1\n")
set(stacks "UNIT_ID:C:10,STOPPED:C:8,SPEED:N:5,MOVING:C:8,ACKNO_SND:C:8,ACKMOV_SND:C:8,MOVE_SND:C:8,IDLE_SND:C:8,KILLED_SND:C:8\n")
foreach(row IN LISTS pictures)
  field("${row}" 0 id)
  field("${row}" 1 face)
  field("${row}" 2 figure)
  number_of("${id}" n)
  # The sound of a unit struck, by its race (the first digit of its number).
  string(SUBSTRING "${n}" 0 1 race_digit)
  list(GET hit_sounds ${race_digit} hit)
  string(APPEND units "${id},${face},${hit},UM${n}A,8,US${n}A,8,T,UI${n}A1,8,T\n")
  if(NOT figure STREQUAL "")
    string(SUBSTRING "${figure}" 3 1 race)
    string(SUBSTRING "${figure}" 1 -1 clip)
    string(APPEND stacks "${id},${figure}0,4,A${clip}0,LACK${race},LAMV${race},LMOV${race},LIDL${race},LKIL${race}\n")
  endif()
endforeach()

read_rows("${SPELLS}" spells)
set(spell_rows "SPELL_ID:C:10,ANIM:C:8,EFFECT:C:8,ACTION:N:5,ICON:C:8,LAYERTOP:L:1,SOUND:C:8,SND_EFFECT:C:8\n")
foreach(row IN LISTS spells)
  field("${row}" 0 id)
  field("${row}" 1 category)
  number_of("${id}" n)
  string(APPEND spell_rows "${id},SA${n},SE${n},6,SPL${n},T,SPC${category},SPE${category}\n")
endforeach()

read_rows("${BUILDINGS}" buildings)
set(building_rows "BUILD_ID:C:10,ICON:C:8\n")
foreach(row IN LISTS buildings)
  field("${row}" 0 id)
  number_of("${id}" n)
  string(APPEND building_rows "${id},BLD${n}\n")
endforeach()

read_rows("${LANDMARKS}" landmarks)
set(landmark_rows "LMARK_ID:C:10,IMG_ID:C:8,GROUND:L:1\n")
foreach(row IN LISTS landmarks)
  field("${row}" 0 id)
  number_of("${id}" n)
  string(SUBSTRING "${n}" 1 3 three)
  string(APPEND landmark_rows "${id},GLMN${three}8,F\n")
endforeach()

foreach(table iunit:units istack:stacks ispell:spell_rows IBUILD:building_rows ILmark:landmark_rows)
  string(REPLACE ":" ";" pair "${table}")
  list(GET pair 0 name)
  list(GET pair 1 variable)
  file(WRITE "${OUT}/${name}.csv.tmp" "${${variable}}")
  file(COPY_FILE "${OUT}/${name}.csv.tmp" "${OUT}/${name}.csv" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUT}/${name}.csv.tmp")
endforeach()
