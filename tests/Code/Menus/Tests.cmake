# The menu screens are built over the interface tests' dialog fixture.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/InterfaceFixture.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/Dialogs/DialogFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface)
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools)
# The lobby talk reads the races of the sample game data.
target_link_libraries(${TEST_TARGET} PRIVATE ZvTestGlobals)
