# The capitals' moving layers and their sounds, which the capital screen
# opens with its pictures ("capital.dbi"): the clips of Clips/capital.txt
# painted by clipbuild into "capital.ff" of the second picture folder
# (contact sheet in <build>/art/clips/capital.png), the sounds of
# Sounds/capital.txt made by wavmake into the bank "capital.wdb" of Sounds2.
if(TARGET clipbuild AND TARGET kydbpack)
  set(capital_clip_work ${CMAKE_CURRENT_BINARY_DIR}/Clips/capital)
  set(capital_ff ${ZV_FOLDER_imgs2}/capital.ff)
  add_custom_command(OUTPUT ${capital_ff}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${capital_clip_work}
    COMMAND ${ZV_TOOL_clipbuild} ${CMAKE_CURRENT_SOURCE_DIR}/Pictures/Zorvath.pal ${CMAKE_CURRENT_SOURCE_DIR}/Clips/capital.txt
            ${capital_clip_work} ${PROJECT_BINARY_DIR}/art/clips/capital.png ${capital_clip_work}/clips.list
    COMMAND ${ZV_TOOL_kydbpack} --files ${capital_ff} ${capital_clip_work}/clips.list
    DEPENDS ${ZV_TOOL_clipbuild} ${ZV_TOOL_kydbpack} ${CMAKE_CURRENT_SOURCE_DIR}/Pictures/Zorvath.pal
            ${CMAKE_CURRENT_SOURCE_DIR}/Clips/capital.txt
    COMMENT "Painting the capitals' moving layers"
    VERBATIM)
  list(APPEND outputs ${capital_ff})
endif()
if(TARGET wavmake AND TARGET kydbpack)
  zv_sound_bank(capital ${ZV_FOLDER_sounds2}/capital.wdb)
endif()
