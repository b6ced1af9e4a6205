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
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ZV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 warns of overlapping copies inside std::string's concatenation
  # at -O3 where there are none (its -Wrestrict false positive).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Unity builds: the sources of a library or test program are compiled in
# ZV_UNITY_GROUPS translation units instead of one each, which saves most of
# the time spent reading the same headers again. A source's unit is chosen by
# a hash of its file name alone, so adding, moving or removing a file never
# moves another file to a different unit: a name clash between two files
# (file-local helpers of the same name, a `using` that makes a name
# ambiguous) shows as a compile error that names both, on the build that
# adds the second one. Name file-local helpers after their file, or mark a
# file that cannot share a unit with ZV_UNITY_ALONE in the first lines of
# its source (it is then compiled on its own). -DZV_UNITY=OFF builds one
# unit per file, for quick rebuilds while editing one file.
option(ZV_UNITY "Compile each library and test program in a few unity units" ON)
set(ZV_UNITY_GROUPS 8 CACHE STRING "Unity units per library or test program")

# zv_unity(<target>): groups the target's C++ sources into unity units.
function(zv_unity target)
  if(NOT ZV_UNITY)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(tdir ${target} SOURCE_DIR)
  foreach(src ${srcs})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${src}")
      set(src "${tdir}/${src}")
    endif()
    file(STRINGS "${src}" alone LIMIT_COUNT 12 REGEX "ZV_UNITY_ALONE")
    if(alone)
      set_source_files_properties("${src}" TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    get_filename_component(name "${src}" NAME)
    string(MD5 hash "${name}")
    string(SUBSTRING "${hash}" 0 6 hash)
    math(EXPR unit "0x${hash} % ${ZV_UNITY_GROUPS}")
    set_source_files_properties("${src}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "unit${unit}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # g++ takes a class of a source file whose members use that file's
  # anonymous namespace for a class of a header once the file is included
  # in a unit.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Under clang the libraries share one precompiled header of the standard
# headers they use most: nine lines in ten of a library's unit come from the
# standard library, and parsing them was a quarter of the time clang spent on
# the libraries. The header is compiled once, by ZvStdPch, with the options
# every library has, and reused by each (zv_library). g++ 12 is left without
# it: some of its warnings at -O2 come and go with what a unit includes.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/ZvStdPch.cpp CONTENT "// The precompiled header's owner.\n")
  add_library(ZvStdPch STATIC ${PROJECT_BINARY_DIR}/ZvStdPch.cpp)
  zv_warnings(ZvStdPch)
  target_precompile_headers(ZvStdPch PRIVATE
    <algorithm> <array> <atomic> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
    <deque> <filesystem> <functional> <map> <memory> <mutex> <optional> <set>
    <string> <string_view> <unordered_map> <utility> <vector>)
endif()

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
    if(TARGET ZvStdPch)
      target_precompile_headers(${name} REUSE_FROM ZvStdPch)
    endif()
    zv_unity(${name})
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

# zv_test_options(<target>): the compile options of test code. Tests are
# compiled for a quick build rather than quick code, unoptimised in every
# tree (a test unit compiles in less than half the time it takes at -O1): the
# suite spends its time in the code under test, which keeps its own flags.
# The test programs share one precompiled header with the test entry, which
# needs the same options.
function(zv_test_options target)
  zv_warnings(${target})
  target_compile_options(${target} PRIVATE -O0
                                           $<$<CXX_COMPILER_ID:GNU>:-Winvalid-pch>)
  if(ZV_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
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
    zv_test_options(test_${name})
    # Every test program reads GoogleTest, GoogleMock and the standard
    # headers from the one header compiled with the test entry.
    target_precompile_headers(test_${name} REUSE_FROM ZvTestMain)
    # The ThreadSanitizer tree runs only tests that need no content.
    if(TARGET content AND NOT ZV_TSAN)
      add_dependencies(test_${name} content)
    endif()
    # A test folder may add links or definitions in its Tests.cmake, which
    # sees the test program's name as TEST_TARGET.
    if(EXISTS "${PROJECT_SOURCE_DIR}/tests/${dir}/Tests.cmake")
      set(TEST_TARGET test_${name})
      include("${PROJECT_SOURCE_DIR}/tests/${dir}/Tests.cmake")
    endif()
    zv_unity(test_${name})
    list(LENGTH tsrcs cost)
    zv_register_tests(test_${name} "${ZV_OWN_PROCESS_TESTS}" ${cost})
    unset(ZV_OWN_PROCESS_TESTS)
  endforeach()
endfunction()

# The tests of a test program as CTest sees them. By default each test runs
# in a process of its own (found by listing the program before it runs).
# With ZV_TEST_SHARDS=<n> the program runs as n processes that share its
# tests out between them (GoogleTest's sharding): far fewer process starts,
# which is most of the time of a sanitized run. Tests that need a process to
# themselves (a GoogleTest filter the folder's Tests.cmake names in
# ZV_OWN_PROCESS_TESTS, such as the whole program's runs, which load the
# process's data once) keep one process each in both modes. The shards of
# programs of more test files start first (CTest's cost, until it has
# measured times of its own), so that no large program is left to the end.
function(zv_register_tests target own cost)
  set(env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  if(NOT ZV_TEST_SHARDS GREATER 0)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 300 ENVIRONMENT "${env}")
    return()
  endif()
  set(filter "*")
  if(own)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "${own}"
                         PROPERTIES TIMEOUT 300 ENVIRONMENT "${env}")
    set(filter "-${own}")
  endif()
  math(EXPR last "${ZV_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${target}.shard${shard} COMMAND ${target})
    set_tests_properties(${target}.shard${shard} PROPERTIES TIMEOUT 900 COST ${cost}
      ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${ZV_TEST_SHARDS};GTEST_SHARD_INDEX=${shard};GTEST_FILTER=${filter}")
  endforeach()
endfunction()

# A scene program's file is built file by file and shares no precompiled
# header: it needs none of the unity build's options.
function(zv_scene_options target)
  zv_warnings(${target})
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# Adds helper files to a scene program, each compiled once in an object
# library of its own that every scene program using it links: the headers
# come from the program's include folders and libraries, as the first
# program that uses the file names them.
function(zv_scene_sources name)
  get_target_property(includes ${name} INCLUDE_DIRECTORIES)
  get_target_property(libs ${name} LINK_LIBRARIES)
  foreach(src ${ARGN})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    string(MAKE_C_IDENTIFIER "scene_${rel}" obj)
    if(NOT TARGET ${obj})
      add_library(${obj} OBJECT ${src})
      if(includes)
        target_include_directories(${obj} PRIVATE ${includes})
      endif()
      target_link_libraries(${obj} PRIVATE ${libs})
      zv_scene_options(${obj})
    endif()
    target_link_libraries(${name} PRIVATE ${obj})
  endforeach()
endfunction()

# A program that plays a screen by synthetic input on a virtual X screen and
# the test that runs it through tests/Support/run-on-xvfb.sh, inside the test
# folder's Tests.cmake (TEST_TARGET builds it):
#   zv_xvfb_scene(<program> <test> SOURCES ... [LIBS ...] [INCLUDES ...]
#                 [ARGS ...] [TIMEOUT s] [RUNNER script] [PROGRAM other])
# PROGRAM plays another scene's program (with other ARGS) instead of
# building one.
# RUNNER replaces run-on-xvfb.sh: it is given the program and ARGS and runs
# it on screens of its own. The program is given ARGS, by default the installed game's EXE folder and
# a work folder <build>/screens/<program>-work; the pictures it keeps go to
# $ZV_SCREEN_DIR, <build>/screens.
function(zv_xvfb_scene name test)
  cmake_parse_arguments(S "" "TIMEOUT;RUNNER;PROGRAM" "SOURCES;LIBS;INCLUDES;ARGS" ${ARGN})
  if(NOT S_RUNNER)
    set(S_RUNNER ${PROJECT_SOURCE_DIR}/tests/Support/run-on-xvfb.sh)
  endif()
  if(NOT S_ARGS)
    set(S_ARGS ${ZV_ROOT}/EXE/ ${PROJECT_BINARY_DIR}/screens/${name}-work)
  endif()
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 300)
  endif()
  if(S_PROGRAM)
    # Another scene's program, played with other arguments.
    set(name ${S_PROGRAM})
  else()
    # The program's own file is compiled for it; the helper files that
    # several scene programs share are compiled once, for all of them.
    list(POP_FRONT S_SOURCES main)
    add_executable(${name} ${main})
    target_include_directories(${name} PRIVATE ${S_INCLUDES})
    target_link_libraries(${name} PRIVATE ${S_LIBS} ZvScene)
    zv_scene_options(${name})
    zv_scene_sources(${name} ${S_SOURCES})
    add_dependencies(${TEST_TARGET} ${name})
  endif()
  add_test(NAME ${test} COMMAND ${S_RUNNER} $<TARGET_FILE:${name}> ${S_ARGS})
  # Scenes start before the test programs' shards, those given the longest
  # time first, so that none is left running alone at the end of a run on
  # few cores (CTest follows the costs until it has measured times of its
  # own).
  set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${S_TIMEOUT} LABELS scene COST ${S_TIMEOUT}
                       ENVIRONMENT "ZV_SCREEN_DIR=${PROJECT_BINARY_DIR}/screens")
endfunction()

# A whole start of an installed program in one process, with the dummy
# drivers, given the installed EXE folder; its own file links the library
# that starts it. ThreadSanitizer runs these in build-tsan (scripts/test):
#   zv_start_test(<program> <test> <source> <library>)
function(zv_start_test name test source library)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${library})
  zv_warnings(${name})
  add_dependencies(${TEST_TARGET} ${name})
  add_test(NAME ${test} COMMAND ${name} ${ZV_ROOT}/EXE)
  set_tests_properties(${test} PROPERTIES TIMEOUT 300 ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
