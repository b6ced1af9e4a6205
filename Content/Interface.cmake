# The interface: the dialog scripts joined from one source file per screen
# or group of screens (Interface/Shared goes into every script; the editor
# also shows the encyclopedia pages of the game), the interface text table
# Tapp.dbf, the pictures the scripts and the programs' code (Pictures.txt)
# name ("Interf.dbi" for the game and the editor, "Menus.dbi" for the
# menus, once per language with the buttons' words of Interface/Labels.csv:
# drawn by our chrome painter where no picture of
# Pictures/Interface/<NAME>.png exists), and the check of them all.
set(interface ${CMAKE_CURRENT_SOURCE_DIR}/Interface)
file(GLOB shared_dialogs CONFIGURE_DEPENDS ${interface}/Shared/*.dlg)
file(GLOB encyclopedia_dialogs CONFIGURE_DEPENDS ${interface}/Interf/Encyclopedia*.dlg)
set(script_Interf Interf)
set(script_Menus Menus)
set(script_Terramaker terramaker)
foreach(script Interf Menus Terramaker)
  file(GLOB own CONFIGURE_DEPENDS ${interface}/${script}/*.dlg)
  set(inputs ${shared_dialogs} ${own})
  if(script STREQUAL "Terramaker")
    list(APPEND inputs ${encyclopedia_dialogs})
  endif()
  list(SORT inputs)
  set(out ${ZV_FOLDER_interf}/${script_${script}}.dlg)
  string(REPLACE ";" "|" joined "${inputs}")
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DFILES=${joined} -DOUT=${out} -P ${CMAKE_CURRENT_SOURCE_DIR}/JoinFiles.cmake
    DEPENDS ${inputs} ${CMAKE_CURRENT_SOURCE_DIR}/JoinFiles.cmake
    COMMENT "Joining the dialog script ${script_${script}}.dlg"
    VERBATIM)
  set(script_file_${script} ${out})
  list(APPEND outputs ${out})
endforeach()

if(TARGET dbfbuild AND TARGET dlgimages AND TARGET dlgcheck AND ZV_DEJAVU_BOLD)
  file(GLOB text_files CONFIGURE_DEPENDS ${interface}/Tapp/*.csv)
  list(SORT text_files)
  set(tapp ${ZV_FOLDER_interf}/Tapp.dbf)
  add_custom_command(OUTPUT ${tapp}
    COMMAND ${ZV_TOOL_dbfbuild} ${tapp} ${text_files}
    DEPENDS ${ZV_TOOL_dbfbuild} ${text_files}
    COMMENT "Building the interface text table Tapp.dbf"
    VERBATIM)
  set(palette ${CMAKE_CURRENT_SOURCE_DIR}/Pictures/Zorvath.pal)
  set(drawn ${CMAKE_CURRENT_SOURCE_DIR}/Pictures/Interface)
  set(labels ${interface}/Labels.csv)
  # The pictures the programs ask for by name rather than through a script.
  set(code_pictures ${interface}/Pictures.txt)
  file(GLOB drawn_pictures CONFIGURE_DEPENDS ${drawn}/*.png)
  # One set of pictures per language, the buttons carrying its words: the
  # game loads the set of its "Language" setting (English has the plain
  # names, French and German end in FR and DE).
  set(language_sets "ENGLISH|" "FRENCH|FR" "GERMAN|DE")
  set(language_pictures)
  foreach(entry ${language_sets})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 language)
    list(LENGTH fields count)
    set(suffix "")
    if(count GREATER 1)
      list(GET fields 1 suffix)
    endif()
    set(interf_dbi ${ZV_FOLDER_interf}/Interf${suffix}.dbi)
    set(menus_dbi ${ZV_FOLDER_interf}/Menus${suffix}.dbi)
    add_custom_command(OUTPUT ${interf_dbi}
      COMMAND ${ZV_TOOL_dlgimages} ${interf_dbi} ${palette} ${drawn} ${labels} ${language} ${ZV_DEJAVU_BOLD}
              ${script_file_Interf} ${script_file_Terramaker} @${code_pictures}:Interf
      DEPENDS ${ZV_TOOL_dlgimages} ${palette} ${labels} ${drawn_pictures} ${script_file_Interf} ${script_file_Terramaker}
              ${code_pictures}
      COMMENT "Drawing the interface pictures Interf${suffix}.dbi"
      VERBATIM)
    add_custom_command(OUTPUT ${menus_dbi}
      COMMAND ${ZV_TOOL_dlgimages} ${menus_dbi} ${palette} ${drawn} ${labels} ${language} ${ZV_DEJAVU_BOLD}
              ${script_file_Menus} @${code_pictures}:Menus
      DEPENDS ${ZV_TOOL_dlgimages} ${palette} ${labels} ${drawn_pictures} ${script_file_Menus} ${code_pictures}
      COMMENT "Drawing the menu pictures Menus${suffix}.dbi"
      VERBATIM)
    list(APPEND language_pictures ${interf_dbi} ${menus_dbi})
  endforeach()
  # The editor's own pictures, in the game's palette with English words:
  # the chrome of its menus, panels and dialogs.
  set(terramaker_dbi ${ZV_FOLDER_interf}/terramaker.dbi)
  add_custom_command(OUTPUT ${terramaker_dbi}
    COMMAND ${ZV_TOOL_dlgimages} ${terramaker_dbi} ${palette} ${drawn} ${labels} ENGLISH ${ZV_DEJAVU_BOLD}
            ${script_file_Terramaker} @${code_pictures}:Terramaker
    DEPENDS ${ZV_TOOL_dlgimages} ${palette} ${labels} ${drawn_pictures} ${script_file_Terramaker} ${code_pictures}
    COMMENT "Drawing the editor's pictures terramaker.dbi"
    VERBATIM)
  list(APPEND language_pictures ${terramaker_dbi})
  # With the game's fonts, the texts the bindings name are measured in
  # their controls.
  set(fit_fonts)
  set(fit_font_files)
  if(ZV_FONTS)
    set(fit_fonts --fonts ${ZV_FOLDER_interf})
    foreach(font small normal medium large vlarge medbold)
      list(APPEND fit_font_files ${ZV_FOLDER_interf}/${font}.kft)
    endforeach()
  endif()
  # And so are the names of the game data and the sample scenarios that the
  # programs put into controls (Shown.txt).
  set(shown)
  set(shown_files)
  if(ZV_FONTS AND scen_descriptions)
    set(shown --shown ${interface}/Shown.txt ${ZV_FOLDER_globals} ${CMAKE_CURRENT_SOURCE_DIR}/Scenarios)
    set(shown_files ${interface}/Shown.txt ${ZV_FOLDER_globals}/TGlobal.dbf ${ZV_FOLDER_globals}/GUnits.dbf
                    ${ZV_FOLDER_globals}/GItem.dbf ${ZV_FOLDER_globals}/GBuild.dbf ${ZV_FOLDER_globals}/TLeader.dbf
                    ${ZV_FOLDER_globals}/GSpells.dbf ${ZV_FOLDER_globals}/Grace.dbf ${ZV_FOLDER_globals}/TAiMsg.dbf
                    ${scen_descriptions})
  endif()
  # Where the art is built, the pictures the programs put into image
  # controls and list cells (ShownPictures.txt) are measured in their boxes.
  set(shown_pictures)
  set(shown_picture_files)
  if(TARGET artbuild AND TARGET dbidump)
    set(shown_pictures --shown-pictures ${interface}/ShownPictures.txt ${ZV_ROOT})
    set(shown_picture_files ${interface}/ShownPictures.txt ${ZV_FOLDER_imgs1}/icons.dbi
                            ${ZV_FOLDER_imgs1}/kelmora.dbi ${ZV_FOLDER_imgs1}/unit.dbi ${ZV_FOLDER_imgdata}/iunit.dbf
                            ${ZV_FOLDER_imgdata}/ispell.dbf ${ZV_FOLDER_imgdata}/IBUILD.dbf
                            ${ZV_FOLDER_imgdata}/IACTION.dbf ${ZV_FOLDER_globals}/GItem.dbf)
  endif()
  # Every list box can be scrolled to its last entry: Lists.txt bounds the
  # entries of each by the game data tables.
  set(lists --lists ${interface}/Lists.txt ${ZV_FOLDER_globals})
  set(lists_files ${interface}/Lists.txt)
  foreach(table Grace GSpells GAction GUnits GLmark GLeaUpg LObjec)
    list(APPEND lists_files ${ZV_FOLDER_globals}/${table}.dbf)
  endforeach()
  set(checked ${CMAKE_CURRENT_BINARY_DIR}/interface-checked.stamp)
  add_custom_command(OUTPUT ${checked}
    COMMAND ${ZV_TOOL_dlgcheck} ${shown} ${shown_pictures} ${lists} ${fit_fonts} --pictures ${code_pictures} ${tapp} ${interface}/Bindings.txt
            ${interface}/Texts.txt
            Interf=${script_file_Interf}:${ZV_FOLDER_interf}/Interf.dbi
            Menus=${script_file_Menus}:${ZV_FOLDER_interf}/Menus.dbi
            Terramaker=${script_file_Terramaker}:${ZV_FOLDER_interf}/terramaker.dbi
            InterfFR=${script_file_Interf}:${ZV_FOLDER_interf}/InterfFR.dbi
            MenusFR=${script_file_Menus}:${ZV_FOLDER_interf}/MenusFR.dbi
            InterfDE=${script_file_Interf}:${ZV_FOLDER_interf}/InterfDE.dbi
            MenusDE=${script_file_Menus}:${ZV_FOLDER_interf}/MenusDE.dbi
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${ZV_TOOL_dlgcheck} ${tapp} ${interface}/Bindings.txt ${interface}/Texts.txt ${code_pictures} ${script_file_Interf}
            ${script_file_Menus} ${script_file_Terramaker} ${language_pictures} ${fit_font_files} ${shown_files}
            ${shown_picture_files}
            ${lists_files}
    COMMENT "Checking the interface content"
    VERBATIM)
  list(APPEND outputs ${tapp} ${language_pictures} ${checked})
endif()
