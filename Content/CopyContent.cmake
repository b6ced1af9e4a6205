# Copies the content that another build tree made (FROM, a build folder) into
# this one: every data folder of its installation tree but EXE, and the
# generated tables of its Content folder (TO_ROOT, TO_CONTENT).
file(GLOB folders LIST_DIRECTORIES true "${FROM}/root/*")
foreach(folder ${folders})
  get_filename_component(name ${folder} NAME)
  if(IS_DIRECTORY ${folder} AND NOT name STREQUAL "EXE")
    file(COPY ${folder} DESTINATION ${TO_ROOT})
  endif()
endforeach()
file(GLOB tables "${FROM}/Content/*.csv")
file(COPY ${tables} DESTINATION ${TO_CONTENT})
