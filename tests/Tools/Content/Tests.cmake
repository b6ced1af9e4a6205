# The tests run the content programs themselves as well.
add_dependencies(${TEST_TARGET} dbfbuild dbfdump kydbpack contentcheck smkmake wavmake clipbuild mediacheck)
# The picture tools' tests share the engine tests' picture fixtures.
add_dependencies(${TEST_TARGET} dbipack dbidump)
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine/PictureFixtures.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine)
# The art build's tests check the databases against the loaded game data and
# the map's neighbour-mask table, and the installed pictures.
target_link_libraries(${TEST_TARGET} PRIVATE ZvTestGlobals Scenario)
add_dependencies(${TEST_TARGET} artbuild)
if(TARGET pictures)
  add_dependencies(${TEST_TARGET} pictures)
endif()
# The media check holds the installed map and spell clips to their list.
if(TARGET mapclips)
  add_dependencies(${TEST_TARGET} mapclips)
endif()
# The video encoder's tests share the engine tests' clips.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine/Video/SmackClips.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine/Video)
