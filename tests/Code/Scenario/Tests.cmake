# The tests load the built sample game data.
target_link_libraries(${TEST_TARGET} PRIVATE ZvTestGlobals)
# The storage tests make their scenario databases with the content tools.
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools)
