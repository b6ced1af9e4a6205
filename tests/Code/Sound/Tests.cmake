# The sound fixtures write their banks with the content tools.
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools ZvTestGlobals)
# The sound players' tests share the engine tests' sound fixtures.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine/Sound/SoundFixtures.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine/Sound)
