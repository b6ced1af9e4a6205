# Font fixtures are written by the content tools' font writer.
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools)
