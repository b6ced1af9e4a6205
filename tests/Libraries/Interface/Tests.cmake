# Font fixtures are written by the content tools' font writer.
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools)
# The map view's tests place the engines' test images.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine/EngineImages.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine)
# The tests in sub-folders share the fixtures of this folder.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# The text table reader of the game data reads the fixtures.
target_link_libraries(${TEST_TARGET} PRIVATE Data)
