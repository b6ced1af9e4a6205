# The tests load the built sample game data.
target_link_libraries(${TEST_TARGET} PRIVATE ZvTestGlobals)
