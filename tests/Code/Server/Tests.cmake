#The tests load the built sample game data, play through the game harness
#and build their scenarios with the scenario tests' own builders (every
#source of that folder but its tests).
target_link_libraries(${TEST_TARGET} PRIVATE ZvTestGlobals ZvGameHarness ZvHumanBattles ContentTools ai)
file(GLOB ZV_SERVER_SCENARIO_FIXTURES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../Scenario/*.cpp)
list(FILTER ZV_SERVER_SCENARIO_FIXTURES EXCLUDE REGEX "Test\\.cpp$")
target_sources(${TEST_TARGET} PRIVATE ${ZV_SERVER_SCENARIO_FIXTURES})
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../Scenario)
# One network player in a process of its own, started by the network tests.
add_executable(net_peer ${CMAKE_CURRENT_LIST_DIR}/Programs/net_peer.cpp)
target_link_libraries(net_peer PRIVATE ZvGameHarness ZvTestGlobals)
zv_warnings(net_peer)
add_dependencies(${TEST_TARGET} net_peer)
target_compile_definitions(${TEST_TARGET} PRIVATE ZV_NET_PEER="$<TARGET_FILE:net_peer>")
