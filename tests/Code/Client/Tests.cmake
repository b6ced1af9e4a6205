# The tests load the built sample game data.
target_link_libraries(${TEST_TARGET} PRIVATE ZvTestGlobals)
# Scenarios for the refreshes and the data cache come from the scenario
# tests' own builders (every source of that folder but its tests).
file(GLOB ZV_SCENARIO_FIXTURES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../Scenario/*.cpp)
list(FILTER ZV_SCENARIO_FIXTURES EXCLUDE REGEX "Test\\.cpp$")
target_sources(${TEST_TARGET} PRIVATE ${ZV_SCENARIO_FIXTURES})
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../Scenario)
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools)
