# Writes the battle clip list (cmake -P): the screen's own clips of
# Clips/battle.txt, then every clip that the unit image table names, with
# what the clip painter needs to draw it, so that no unit lacks a clip:
#   cmake -DSCREEN=<Clips/battle.txt> -DUNIT_IMAGES=<iunit.csv>
#         -DUNITS=<GUnits.csv> -DATTACKS=<GAttacks.csv>
#         -DPICTURES=<Pictures/Units.csv> -DOUT=<battle list> -P BattleClips.cmake
#
# Per unit of the table (the names as the battle screen builds them):
#   the unit clip ("UNITMOVE", last letter A or D) - the figure striking,
#     from its picture in the picture list, 72 x 84 (120 x 108 when large);
#   the spell clip ("SPELL", D only when "SPELLDIR") - the attack over the
#     whole side struck, 192 x 176;
#   each part of the individual spell clip ("INDIVSPELL", side letter before
#     the part count, D only when "INDIVDIR") - the attack on one unit.
# All have 12 frames: the tables' reaction frames fall on the ninth.

cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/ReadTable.cmake)

foreach(input SCREEN UNIT_IMAGES UNITS ATTACKS PICTURES OUT)
  if(NOT ${input})
    message(FATAL_ERROR "BattleClips: ${input} is required")
  endif()
endforeach()

# Sets <prefix>_<key>_<COLUMN> for the named columns of every row, keyed by
# the row's first field.
function(index_table path prefix)
  read_table("${path}" rows)
  math(EXPR last "${rows_count} - 1")
  foreach(i RANGE ${last})
    set(row "${rows_${i}}")
    list(GET row 0 key)
    foreach(column IN LISTS ARGN)
      list(LENGTH row length)
      set(value "")
      if(rows_col_${column} LESS length)
        list(GET row ${rows_col_${column}} value)
      endif()
      set(${prefix}_${key}_${column} "${value}" PARENT_SCOPE)
    endforeach()
  endforeach()
endfunction()

index_table("${UNITS}" unit RACE_ID SIZE_SMALL ATTACK_ID)
index_table("${ATTACKS}" attack CLASS SOURCE REACH)
index_table("${PICTURES}" picture SPRITE RECOLOUR)
read_table("${UNIT_IMAGES}" images)

file(READ "${SCREEN}" text)
string(APPEND text "\n# The units' clips, written from the unit image table by BattleClips.cmake.\n")
math(EXPR last "${images_count} - 1")
foreach(i RANGE ${last})
  set(row "${images_${i}}")
  list(GET row ${images_col_UNIT_ID} id)
  list(GET row ${images_col_UNITMOVE} move)
  list(GET row ${images_col_SPELL} spell)
  list(GET row ${images_col_SPELLDIR} spell_dir)
  list(GET row ${images_col_INDIVSPELL} indiv)
  list(GET row ${images_col_INDIVDIR} indiv_dir)
  # The game reads the names upper-cased.
  string(TOUPPER "${move}" move)
  string(TOUPPER "${spell}" spell)
  string(TOUPPER "${indiv}" indiv)
  set(attack "${unit_${id}_ATTACK_ID}")
  set(blow "source=${attack_${attack}_SOURCE} class=${attack_${attack}_CLASS} reach=${attack_${attack}_REACH}")
  if(unit_${id}_SIZE_SMALL STREQUAL "F")
    set(figure "120 108 12 70 strike large=1")
  else()
    set(figure "72 84 12 70 strike large=0")
  endif()
  string(APPEND figure " race=${unit_${id}_RACE_ID} art=${picture_${id}_SPRITE}")
  if(NOT picture_${id}_RECOLOUR STREQUAL "")
    string(APPEND figure " recolour=${picture_${id}_RECOLOUR}")
  endif()

  string(LENGTH "${move}" length)
  math(EXPR stem "${length} - 1")
  string(SUBSTRING "${move}" 0 ${stem} move_stem)
  string(LENGTH "${spell}" length)
  math(EXPR stem "${length} - 1")
  string(SUBSTRING "${spell}" 0 ${stem} spell_stem)
  string(LENGTH "${indiv}" length)
  math(EXPR stem "${length} - 2")
  string(SUBSTRING "${indiv}" 0 ${stem} indiv_stem)
  math(EXPR stem "${length} - 1")
  string(SUBSTRING "${indiv}" ${stem} 1 parts)

  set(spell_sides A)
  if(spell_dir STREQUAL "T")
    list(APPEND spell_sides D)
  endif()
  set(indiv_sides A)
  if(indiv_dir STREQUAL "T")
    list(APPEND indiv_sides D)
  endif()
  foreach(side A D)
    string(APPEND text "${move_stem}${side} ${figure} side=${side} ${blow}\n")
  endforeach()
  foreach(side IN LISTS spell_sides)
    string(APPEND text "${spell_stem}${side} 192 176 12 70 spell side=${side} ${blow}\n")
  endforeach()
  foreach(side IN LISTS indiv_sides)
    if(parts GREATER 0)
      foreach(part RANGE 1 ${parts})
        string(APPEND text "${indiv_stem}${side}${part} 72 84 12 70 impact side=${side} ${blow}\n")
      endforeach()
    endif()
  endforeach()
endforeach()

file(WRITE "${OUT}.tmp" "${text}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
