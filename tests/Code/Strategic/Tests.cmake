# The text helpers' tests build their own text table from CSV rows; those
# over a scenario read the sample game data and the sample scenario.
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools)
# The chat overlay is drawn for a client of the headless host.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Code/ImgLib/SampleScene.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Code/Client/HeadlessHost.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Support
                                                   ${PROJECT_SOURCE_DIR}/tests/Code/ImgLib
                                                   ${PROJECT_SOURCE_DIR}/tests/Code/Client)
# The battle fixtures, compiled once for the battle screen's tests and
# programs: the scenario tests' builders (every source of that folder but
# its tests) and the server battle tests' scenes.
file(GLOB ZV_BATTLE_SCENARIO_FIXTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/Code/Scenario/*.cpp)
list(FILTER ZV_BATTLE_SCENARIO_FIXTURES EXCLUDE REGEX "Test\\.cpp$")
add_library(ZvBattleFixtures STATIC ${ZV_BATTLE_SCENARIO_FIXTURES}
                                    ${PROJECT_SOURCE_DIR}/tests/Code/Server/Battle/BattleScene.cpp
                                    ${PROJECT_SOURCE_DIR}/tests/Code/Server/Rules/RulesFixture.cpp
                                    ${PROJECT_SOURCE_DIR}/tests/Code/Server/Rules/CheckFixture.cpp)
target_include_directories(ZvBattleFixtures PUBLIC ${PROJECT_SOURCE_DIR}/tests/Code/Server/Battle
                                                   ${PROJECT_SOURCE_DIR}/tests/Code/Scenario
                                                   ${PROJECT_SOURCE_DIR}/tests/Code/Server/Rules)
target_link_libraries(ZvBattleFixtures PUBLIC Scenario ContentTools ZvTestGlobals GTest::gtest)
zv_test_options(ZvBattleFixtures)

# The battle screen's tests play results on the content's dialog over the
# interface tests' fixture, with the battle fixtures.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/InterfaceFixture.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/Dialogs/DialogFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface)
target_link_libraries(${TEST_TARGET} PRIVATE ZvBattleFixtures ZvTestGlobals ai)

# What the battle screen draws with, as its scene program and the battle
# frame benchmark load it from the installed tree.
add_library(ZvBattleScreenScene STATIC ${CMAKE_CURRENT_LIST_DIR}/Programs/BattleScreenScene.cpp)
target_include_directories(ZvBattleScreenScene PUBLIC ${CMAKE_CURRENT_LIST_DIR}/Programs)
target_link_libraries(ZvBattleScreenScene PUBLIC Strategic)
zv_warnings(ZvBattleScreenScene)

# The battle screen in a headless single-play game on a virtual X screen:
# the player's stack fights a weak neutral stack by clicks; the pictures
# stay in <build>/screens/battle.
zv_xvfb_scene(battle_screen BattleScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/battle_screen.cpp
              LIBS Strategic ai ZvGameHarness ZvBattleFixtures ZvBattleScreenScene
              ARGS ${PROJECT_BINARY_DIR}/screens/battle
                   ${PROJECT_BINARY_DIR}/screens/battle/work)

# A skirmish on the strategic map on a virtual X screen: the map, the end of
# a turn, the computer player's turn, the next turn and the saves; the
# pictures stay in <build>/screens.
zv_xvfb_scene(game_scene StrategicScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/game_scene.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases/SkirmishStart.cpp
              INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases
              LIBS Popups Strategic App ZvGameHarness ai)

# A battle inside a running game on a virtual X screen: the player's stack
# attacks a weak neutral stack from the strategic map, the battle is played
# by clicks and the map comes back without the beaten stack; the pictures
# stay in <build>/screens.
zv_xvfb_scene(battle_game BattleGameScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/battle_game.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases/SkirmishStart.cpp
              INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases
              LIBS Popups Strategic App ai ZvGameHarness ZvBattleFixtures)

# The selected stack's task on a virtual X screen: selection, the walk
# shown and walked, a bag picked up and its items shown, the right button's
# pages, Tab and guard, the target marker, the attack on a neutral stack;
# the pictures stay in <build>/screens.
zv_xvfb_scene(map_tasks MapTaskScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/map_tasks.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Support/CellPoints.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases/SkirmishStart.cpp
              INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases ${CMAKE_CURRENT_LIST_DIR}/Support
              LIBS Popups Strategic App ZvGameHarness ai
              ARGS ${ZV_ROOT}/EXE/ ${PROJECT_BINARY_DIR}/screens/map-work)
# The capital picture's tests place the engine tests' coloured images.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine/EngineImages.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine)
