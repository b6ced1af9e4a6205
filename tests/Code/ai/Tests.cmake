#The computer players' tests load the built sample game data, play whole
#games through the game harness and build their battles with the server
#tests' battle scene, which stands on the scenario tests' builders and the
#rules tests' fixtures.
target_link_libraries(${TEST_TARGET} PRIVATE ZvTestGlobals ZvGameHarness ContentTools)
file(GLOB ZV_AI_FIXTURES CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/../Scenario/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/../Server/Rules/*Fixture.cpp
     ${CMAKE_CURRENT_LIST_DIR}/../Server/Battle/BattleScene.cpp)
list(FILTER ZV_AI_FIXTURES EXCLUDE REGEX "Test\\.cpp$")
target_sources(${TEST_TARGET} PRIVATE ${ZV_AI_FIXTURES})
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../Scenario
                           ${CMAKE_CURRENT_LIST_DIR}/../Server/Battle
                           ${CMAKE_CURRENT_LIST_DIR}/Player)
