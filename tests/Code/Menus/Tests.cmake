# The game's screens are installed whole in a process of their own: the
# makers are the process's.
set(ZV_OWN_PROCESS_TESTS "GameScreens.*")
target_link_libraries(${TEST_TARGET} PRIVATE Popups)
# The menu screens are built over the interface tests' dialog fixture.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/InterfaceFixture.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/Dialogs/DialogFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface
                                                  ${CMAKE_CURRENT_LIST_DIR}/Start)
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools)
# The lobby talk reads the races of the sample game data.
target_link_libraries(${TEST_TARGET} PRIVATE ZvTestGlobals)

# The real game clicked from the main menu to a started skirmish on a virtual
# X screen; the pictures stay in <build>/screens.
zv_xvfb_scene(menu_scene MenuScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/menu_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
              LIBS Menus Popups Strategic App)
add_dependencies(${TEST_TARGET} zorvath)

# The same run in a game set to French: the menus' and the game's buttons
# carry their French words.
zv_xvfb_scene(french_menu_scene FrenchMenuScreenshots PROGRAM menu_scene
              ARGS ${ZV_ROOT}/EXE/ ${PROJECT_BINARY_DIR}/screens/french_menu_scene-work 1)

# Saved games loaded through the load menu and the quick load on a virtual X
# screen, from a save a headless game wrote; the pictures stay in
# <build>/screens.
zv_xvfb_scene(load_scene LoadScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/load_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases/SkirmishStart.cpp
              INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases
              LIBS Menus Popups Strategic App ZvGameHarness ai)
# The same in a game set to German: the load menu and the strategic map's
# buttons carry their German words.
zv_xvfb_scene(german_load_scene GermanLoadScreenshots PROGRAM load_scene
              ARGS ${ZV_ROOT}/EXE/ ${PROJECT_BINARY_DIR}/screens/german_load_scene-work 2)

# The game's window on a screen larger than its picture, full screen and in
# a window, on a bare virtual X screen and under a window manager: the
# window fits the screen and shows the whole menu; the screen dumps stay in
# <build>/screens.
zv_xvfb_scene(window_scene WindowFitScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/window_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
              LIBS Menus Popups Strategic App
              RUNNER ${CMAKE_CURRENT_LIST_DIR}/Programs/window_fit.sh
              ARGS ${ZV_ROOT}/EXE/ ${PROJECT_BINARY_DIR}/screens/window_scene-work)

# Copies of the game on 127.0.0.1, each on its own virtual X screen: one
# hosts with a password, the other joins through the menus, both meet in the
# lobby, play a turn each and see the other's move on their map; the guest
# is killed and a new copy rejoins into its own realm and sees the computer
# player move; both go back to the main menu and start a single-play game;
# the pictures stay in <build>/screens.
zv_xvfb_scene(lobby_scene LobbyScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/lobby_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/NetScene.cpp
              LIBS Menus Popups Strategic App
              ARGS ${ZV_ROOT}/EXE/ ${PROJECT_BINARY_DIR}/screens/lobby_scene-work
                   ${PROJECT_SOURCE_DIR}/tests/Support/run-on-xvfb.sh
              TIMEOUT 900)

# A new campaign clicked from the main menu on a virtual X screen: its first
# chapter won, the carry-over screen with a leader and two items dragged
# into its slots, the next chapter started with them; the pictures stay in
# <build>/screens.
zv_xvfb_scene(campaign_scene CampaignScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/campaign_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/Popups/Programs/SceneInput.cpp
              INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/Popups/Programs
              LIBS Menus Popups Strategic App
              TIMEOUT 400)

# Two copies of the game launched by a network lobby on 127.0.0.1, each on
# its own virtual X screen: the host through the lobby's scenario choice to
# the hosting lobby, the other straight to the joining lobby; the pictures
# stay in <build>/screens.
zv_xvfb_scene(quick_lobby_scene QuickLobbyScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/quick_lobby_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
              LIBS Menus Strategic App
              ARGS ${ZV_ROOT}/EXE/ ${PROJECT_BINARY_DIR}/screens/quick_lobby_scene-work
                   ${PROJECT_SOURCE_DIR}/tests/Support/run-on-xvfb.sh
              TIMEOUT 400)

# Every way a game goes back to the menus, each followed by a main menu whose
# buttons work, on a virtual X screen; the pictures stay in <build>/screens.
zv_xvfb_scene(return_scene ReturnScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/return_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/EndScreen.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases/SkirmishStart.cpp
              INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases
              LIBS Menus Popups Strategic App ZvGameHarness ai
              TIMEOUT 400)

# A player's first skirmish from the main menu, with the screens the game
# program installs, on a virtual X screen: the briefing and the turn's
# report, the map, a leader's walks out of the capital and back in by its
# castle, a leader hired through the capital's Units button, a turn ended
# and the next one come back, a spell researched, the game saved and loaded
# through the game menu, and the game menu's way back to the main menu; the
# pictures stay in <build>/screens.
zv_xvfb_scene(skirmish_scene SkirmishScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/skirmish_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/SkirmishSteps.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/Strategic/Support/CellPoints.cpp
              INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/Strategic/Support
              LIBS Menus Popups Strategic App
              TIMEOUT 600)

# A computer player's attack in a player's first skirmish, from the main
# menu on a virtual X screen: the small two-lord sample at the hard level,
# turns ended until the computer player attacks, the battle fought to its
# end, and the game menu's way back to the main menu; the pictures stay in
# <build>/screens.
zv_xvfb_scene(attack_scene AttackScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/attack_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/SkirmishSteps.cpp
              LIBS Menus Popups Strategic App
              TIMEOUT 1200)

# Every way a network game goes back to the menus, played by copies of the
# game on 127.0.0.1 each on its own virtual X screen: the host quits, loads
# from its game menu, falls silent, wins the scenario on its first move,
# crashes; after each every player's main menu works; the pictures stay in
# <build>/screens.
zv_xvfb_scene(net_return_scene NetReturnScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/net_return_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/NetScene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/EndScreen.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/EndingScenario.cpp
              LIBS Menus Popups Strategic App ContentTools
              ARGS ${ZV_ROOT}/EXE/ ${PROJECT_BINARY_DIR}/screens/net_return_scene-work
                   ${PROJECT_SOURCE_DIR}/tests/Support/run-on-xvfb.sh
              TIMEOUT 1100)
# The scenario that ends on the host's first move is built from a sample's
# description while the game runs.
target_compile_definitions(net_return_scene PRIVATE ZV_SAMPLE_SCENARIOS="${PROJECT_SOURCE_DIR}/Content/Scenarios")

# A host whose port another program holds, on a virtual X screen: the
# hosting menu says so in a box whose button goes back to the main menu;
# the pictures stay in <build>/screens.
zv_xvfb_scene(taken_port_scene TakenPortScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/taken_port_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/NetScene.cpp
              LIBS Menus Popups Strategic App)

# The waiting screens on a virtual X screen: the one a new client shows until
# the scenario arrives, and the one on the game's way back to the menus; the
# pictures stay in <build>/screens.
zv_xvfb_scene(wait_scene WaitScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/wait_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
              LIBS Menus Popups Strategic App)
