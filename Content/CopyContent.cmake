# Copies the content that another build tree made (FROM, a build folder) into
# this one: every data folder of its installation tree but EXE, and the
# generated tables of its Content folder and its sub-folders (TO_ROOT,
# TO_CONTENT).
file(GLOB folders LIST_DIRECTORIES true "${FROM}/root/*")
foreach(folder ${folders})
  get_filename_component(name ${folder} NAME)
  if(IS_DIRECTORY ${folder} AND NOT name STREQUAL "EXE")
    file(COPY ${folder} DESTINATION ${TO_ROOT})
  endif()
endforeach()
file(GLOB_RECURSE tables RELATIVE "${FROM}/Content" "${FROM}/Content/*.csv")
foreach(table ${tables})
  get_filename_component(subfolder "${TO_CONTENT}/${table}" DIRECTORY)
  file(COPY "${FROM}/Content/${table}" DESTINATION "${subfolder}")
endforeach()
