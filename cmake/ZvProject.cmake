# Helpers that give every folder of the tree the same build rules.
#
# A folder is one static library named after its last path component. Every
# .cpp below it belongs to the library, except a file called Main.cpp, which is
# the entry of the program built from that folder. Adding a source file needs no
# change to any CMakeLists.txt.

set(ZV_INCLUDE_ROOTS
    ${PROJECT_SOURCE_DIR}/Libraries
    ${PROJECT_SOURCE_DIR}/Code
    ${PROJECT_SOURCE_DIR}/Tools)

set(ZV_LIBRARIES "" CACHE INTERNAL "")

function(zv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# zv_library(<name> <folder> [DEPS <targets...>])
function(zv_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/*.c")
  list(FILTER srcs EXCLUDE REGEX "/(Main\\.cpp|Programs/.*)$")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${ZV_INCLUDE_ROOTS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    zv_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ZV_INCLUDE_ROOTS})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set(ZV_LIBRARIES "${ZV_LIBRARIES};${name}|${dir}" CACHE INTERNAL "")
endfunction()

# zv_program(<name> <folder> [DEPS <targets...>]): the program whose entry is
# <folder>/Main.cpp, placed in the installation tree's EXE folder.
function(zv_program name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} "${PROJECT_SOURCE_DIR}/${dir}/Main.cpp")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZV_ROOT}/EXE)
  zv_warnings(${name})
endfunction()

# One test program per code folder that has tests: tests/<folder>/*.cpp make
# test_<library>, linked with that library.
function(zv_add_tests)
  foreach(entry ${ZV_LIBRARIES})
    if(entry STREQUAL "")
      continue()
    endif()
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 dir)
    file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    # Programs/ holds helper programs, Harness/ the game harness library.
    list(FILTER tsrcs EXCLUDE REGEX "/(Programs|Harness)/")
    if(NOT tsrcs)
      continue()
    endif()
    add_executable(test_${name} ${tsrcs})
    target_link_libraries(test_${name} PRIVATE ${name} ZvTestSupport ZvTestMain GTest::gmock)
    zv_warnings(test_${name})
    # Tests are compiled for a quick build rather than quick code: the suite
    # spends its time in the code under test, which keeps its own flags.
    target_compile_options(test_${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
    if(TARGET content)
      add_dependencies(test_${name} content)
    endif()
    # A test folder may add links or definitions in its Tests.cmake, which
    # sees the test program's name as TEST_TARGET.
    if(EXISTS "${PROJECT_SOURCE_DIR}/tests/${dir}/Tests.cmake")
      set(TEST_TARGET test_${name})
      include("${PROJECT_SOURCE_DIR}/tests/${dir}/Tests.cmake")
    endif()
    gtest_discover_tests(test_${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 300
                 ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endforeach()
endfunction()
