# The tests load the built sample game data, save into scenario databases
# made with the content tools, start headless games through the game
# harness and reuse the scenario tests' builders and comparisons (every
# source of that folder but its tests).
target_link_libraries(${TEST_TARGET} PRIVATE ZvTestGlobals ZvGameHarness ZvHumanBattles ContentTools Server)
file(GLOB ZV_EDITOR_SCENARIO_FIXTURES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../../Code/Scenario/*.cpp)
list(FILTER ZV_EDITOR_SCENARIO_FIXTURES EXCLUDE REGEX "Test\\.cpp$")
target_sources(${TEST_TARGET} PRIVATE ${ZV_EDITOR_SCENARIO_FIXTURES})
# The shell of the headless games goes before the program's statics, as in
# the server tests.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../Code/Server/HarnessShell.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../Code/Scenario)
# The dialogs are worked without a screen over the interface tests' display
# and fonts.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/InterfaceFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface)

# The editor program on a virtual X screen, driven by the player's hand; the
# pictures stay in <build>/screens.
zv_xvfb_scene(editor_scene EditorScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/editor_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/EditorScene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/EditorViewInput.cpp
              LIBS Terramaker)
add_dependencies(${TEST_TARGET} terramaker)
# The start's error tests run the installed editor program.
target_compile_definitions(${TEST_TARGET} PRIVATE ZV_EDITOR_PROGRAM="${ZV_ROOT}/EXE/terramaker")
# The editor's tools make a scenario that computer players play, through
# the computer players' tests' game fixture.
target_link_libraries(${TEST_TARGET} PRIVATE ai)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../Code/ai/Player)

# The editing screen over a sample scenario, as the scene program and the
# editor's map benchmark set it up.
add_library(ZvEditorMapScene STATIC ${CMAKE_CURRENT_LIST_DIR}/Programs/EditorMapScene.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/Programs/EditorViewInput.cpp)
target_include_directories(ZvEditorMapScene PUBLIC ${CMAKE_CURRENT_LIST_DIR}/Programs)
target_link_libraries(ZvEditorMapScene PUBLIC Terramaker Popups Strategic App ai ZvTestGlobals ZvScene)
zv_warnings(ZvEditorMapScene)
# The editing screen over a sample scenario on a virtual X screen, played
# by synthetic input: the map view, the panels, every terrain and object
# tool and the encyclopedia; the pictures stay in <build>/screens.
zv_xvfb_scene(editor_map EditorMapScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/editor_map.cpp
              LIBS ZvEditorMapScene
              TIMEOUT 600)
# The editor's round trip: a scenario made from nothing by the player's hand
# in the running editor and saved, reopened, imported and exported in the
# editor started anew, then compared step by step and played in the game's
# server (EditorRoundTrip, which skips in the test program's own runs).
zv_xvfb_scene(editor_roundtrip EditorRoundTripScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/editor_roundtrip.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/EditorScene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/EditorViewInput.cpp
              LIBS Terramaker
              TIMEOUT 600)
set_tests_properties(EditorRoundTripScreenshots PROPERTIES FIXTURES_SETUP EditorRoundTrip)
add_test(NAME EditorRoundTripGame COMMAND ${TEST_TARGET} --gtest_filter=EditorRoundTrip.*)
set_tests_properties(EditorRoundTripGame PROPERTIES FIXTURES_REQUIRED EditorRoundTrip TIMEOUT 900
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ZV_EDITOR_ROUNDTRIP=${PROJECT_BINARY_DIR}/screens/editor_roundtrip-work/Exports/Round Trip.sg;ZV_EDITOR_ROUNDTRIP_STEPS=${PROJECT_BINARY_DIR}/screens/editor_roundtrip-work/RoundTrip")
# Every dialog of the editor's scripts opened in the running editor by the
# player's clicks and keys.
zv_xvfb_scene(editor_dialogs EditorEveryDialog
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/editor_dialogs.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/EditorScene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/EditorViewInput.cpp
              LIBS Terramaker
              TIMEOUT 600)
# The round trip's scenario in the game program's own menus: found in the
# single-play list, started through the race and lord menus and played a
# turn on its map.
zv_xvfb_scene(game_roundtrip GameRoundTripScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/game_roundtrip.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/Menus/Programs/MenuScene.cpp
              INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/Menus/Programs
              LIBS Menus Strategic Popups App
              ARGS ${ZV_ROOT}/EXE/ ${PROJECT_BINARY_DIR}/screens/game_roundtrip-work
                   ${PROJECT_BINARY_DIR}/screens/editor_roundtrip-work/Exports
              TIMEOUT 600)
set_tests_properties(GameRoundTripScreenshots PROPERTIES FIXTURES_REQUIRED EditorRoundTrip)
# The editor's dialogs over a sample scenario in the game's window on a
# virtual X screen, driven by synthetic input; the pictures stay in
# <build>/screens.
function(zv_editor_dialog_scene name test)
  zv_xvfb_scene(${name} ${test}
                SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/${name}.cpp
                        ${CMAKE_CURRENT_LIST_DIR}/Programs/DialogSceneHost.cpp
                        ${CMAKE_CURRENT_LIST_DIR}/Programs/DialogSceneSetup.cpp
                        ${PROJECT_SOURCE_DIR}/tests/Code/Popups/Programs/SceneGame.cpp
                        ${PROJECT_SOURCE_DIR}/tests/Code/Popups/Programs/SceneInput.cpp
                        ${PROJECT_SOURCE_DIR}/tests/Code/Client/MessageBytes.cpp
                INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/Client ${PROJECT_SOURCE_DIR}/tests/Code/Popups/Programs
                LIBS Terramaker Popups)
endfunction()
zv_editor_dialog_scene(scenario_dialog_scene EditorScenarioDialogScreenshots)
zv_editor_dialog_scene(object_dialog_scene EditorObjectDialogScreenshots)
zv_editor_dialog_scene(unit_dialog_scene EditorUnitDialogScreenshots)

# The editor's start to its main menu in one process, the game data and the
# terrain tiles loading on their worker beside the interface: run under
# ThreadSanitizer by scripts/test (build-tsan), and in every tree for the
# start itself.
zv_start_test(editor_threads EditorStartupThreads ${CMAKE_CURRENT_LIST_DIR}/Programs/editor_threads.cpp
              Terramaker)
