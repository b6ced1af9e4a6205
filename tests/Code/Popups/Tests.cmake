# The popups are built over the interface tests' dialog fixture, with a
# client of the headless host and a text table that names its texts.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/InterfaceFixture.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/Dialogs/DialogFixture.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Code/Client/HeadlessHost.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Code/Client/MessageBytes.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Code/Strategic/Support/IdTextTable.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface
                                                   ${PROJECT_SOURCE_DIR}/tests/Code/Client
                                                   ${PROJECT_SOURCE_DIR}/tests/Code/Strategic/Support)
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools ZvTestGlobals)
# The drag-and-drop elements are tried on the scenario tests' scenarios with
# the built sample game data (every source of that folder but its tests).
file(GLOB ZV_POPUP_SCENARIO_FIXTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/Code/Scenario/*.cpp)
list(FILTER ZV_POPUP_SCENARIO_FIXTURES EXCLUDE REGEX "Test\\.cpp$")
target_sources(${TEST_TARGET} PRIVATE ${ZV_POPUP_SCENARIO_FIXTURES}
                                      ${PROJECT_SOURCE_DIR}/tests/Code/Server/Rules/RulesFixture.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Code/Server/Rules/CheckFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Code/Scenario
                                                  ${PROJECT_SOURCE_DIR}/tests/Code/Server/Rules)
# The answers of a stack's group are tried on the game phase of the sample
# skirmish, played headless through the game harness.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases/SkirmishStart.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases)
target_link_libraries(${TEST_TARGET} PRIVATE ZvGameHarness ai)
# The briefing and the turn and event popups in the game's window on a
# virtual X screen; the pictures stay in <build>/screens.
zv_xvfb_scene(popup_scene PopupScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/popup_scene.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/Client/MessageBytes.cpp
              INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/Client
              LIBS Popups)

# A game played to one of its popups in the game's window on a virtual X
# screen: a single-play skirmish driven by synthetic input; the pictures
# stay in <build>/screens.
function(zv_game_popup_scene name test)
  zv_xvfb_scene(${name} ${test}
                SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/${name}.cpp
                        ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases/SkirmishStart.cpp
                INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases
                LIBS Popups App ZvGameHarness ai)
endfunction()

# The end of a skirmish by the code word of victory, the end-of-scenario
# screen, back to the menus.
zv_game_popup_scene(endgame_scene EndGameScreenshots)
# The game menu: a volume kept in the settings file, saves, a saved game
# loaded through the menus.
zv_game_popup_scene(game_menu_scene GameMenuScreenshots)
target_link_libraries(game_menu_scene PRIVATE Menus)
# A stack or site screen of a skirmish in the game's window on a virtual X
# screen, the scene answering as the server would; the pictures stay in
# <build>/screens. Further arguments go to the program.
function(zv_stack_scene name test)
  zv_xvfb_scene(${name} ${test}
                SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/${name}.cpp
                        ${CMAKE_CURRENT_LIST_DIR}/Programs/SceneGame.cpp
                        ${CMAKE_CURRENT_LIST_DIR}/Programs/SceneSteps.cpp
                        ${CMAKE_CURRENT_LIST_DIR}/Programs/SceneGold.cpp
                        ${CMAKE_CURRENT_LIST_DIR}/Programs/SceneInput.cpp
                        ${PROJECT_SOURCE_DIR}/tests/Code/Client/MessageBytes.cpp
                INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/Client
                LIBS Popups
                ARGS ${ZV_ROOT}/EXE/ ${PROJECT_BINARY_DIR}/screens/${name}-work ${ARGN})
endfunction()

# The stack management screen with a unit moved.
zv_stack_scene(stack_scene StackScreenshots)
# Spells, nobles and a leader's new level: the box of no spell, the book's
# pages and a cast on the map, a noble's missions, stealing grid and result,
# the gift of a leader at the start of a turn.
zv_stack_scene(spell_scene SpellScreenshots)
target_include_directories(spell_scene PRIVATE ${PROJECT_SOURCE_DIR}/tests/Code/Strategic/Support)
target_link_libraries(spell_scene PRIVATE Strategic)
zv_scene_sources(spell_scene ${PROJECT_SOURCE_DIR}/tests/Code/Strategic/Support/CellPoints.cpp)
# The merchant's screen: a piece bought, an item sold.
zv_stack_scene(merchant_scene MerchantScreenshots)
# The mage tower's screen: a spell bought.
zv_stack_scene(mage_scene MageTowerScreenshots)
# The diplomacy screen: the lords and their relations, an alliance proposed
# and answered, gold given, an item offered and the answer.
zv_stack_scene(diplo_scene DiplomacyScreenshots)
# The mercenary camp's screen: a unit hired.
zv_stack_scene(camp_scene MercenaryCampScreenshots)
# The city stack screen: a soldier hired into the garrison and dismissed,
# the leader's items put on and swapped.
zv_stack_scene(city_scene CityStackScreenshots)
# The hire screen: the last soldier of the longest list and the noble at the
# end of the leaders', reached through the list's scroll button and key.
zv_stack_scene(hire_scene HireScreenshots)
# The drag-and-drop test screen: its dialog is test content of our own
# (Content/ beside this file), copied into <build>/test-content and checked
# by the content check against the game's pictures and texts; the scene
# loads it into the game's dialogs over a skirmish.
set(ZV_DND_CONTENT ${PROJECT_BINARY_DIR}/test-content/Interf)
set(ZV_DND_SCRIPT ${ZV_DND_CONTENT}/DragDropTest.dlg)
set(ZV_DND_SOURCE ${CMAKE_CURRENT_LIST_DIR}/Content)
add_custom_command(OUTPUT ${ZV_DND_SCRIPT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZV_DND_CONTENT}
  COMMAND ${CMAKE_COMMAND} -DFILES=${ZV_DND_SOURCE}/DragDropTest.dlg -DOUT=${ZV_DND_SCRIPT}.joined
          -P ${PROJECT_SOURCE_DIR}/Content/JoinFiles.cmake
  COMMAND dlgcheck ${ZV_ROOT}/Interf/Tapp.dbf ${ZV_DND_SOURCE}/Bindings.txt ${ZV_DND_SOURCE}/Texts.txt
          Test=${ZV_DND_SCRIPT}.joined:${ZV_ROOT}/Interf/Interf.dbi
  COMMAND ${CMAKE_COMMAND} -E rename ${ZV_DND_SCRIPT}.joined ${ZV_DND_SCRIPT}
  DEPENDS ${ZV_DND_SOURCE}/DragDropTest.dlg ${ZV_DND_SOURCE}/Bindings.txt ${ZV_DND_SOURCE}/Texts.txt
          ${PROJECT_SOURCE_DIR}/Content/JoinFiles.cmake dlgcheck content
  COMMENT "Checking the drag-and-drop test screen's dialog"
  VERBATIM)
add_custom_target(dnd_test_content DEPENDS ${ZV_DND_SCRIPT})
# Two stacks of the skirmish on the test screen: a unit dragged from one
# group to the other, an item from the inventory into a leader's slot, the
# drop frames and the dragging cursors on the way.
zv_stack_scene(dnd_scene DragDropScreenshots ${ZV_DND_SCRIPT})
add_dependencies(dnd_scene dnd_test_content)
# The screens a player reaches from a stack: its management with tinted
# faces, marks and the encyclopedia on the right button, the exchange and
# the pick-up over a bag with an item's page.
zv_stack_scene(screens_scene GameScreensScreenshots)
# The capital of a skirmish with the installation's capital pictures: a
# building ordered, a spell researched, then a village grown.
zv_game_popup_scene(capital_scene CapitalScreenshots)
# Single play at the sites: a stack of the player's walks to the merchant,
# one to the mage tower and one to the mercenary camp, and the server's
# visit opens each screen; a potion bought and a scroll sold, a spell bought
# and the known spells shown, a unit hired.
zv_game_popup_scene(site_visit_scene SiteVisitScreenshots)
target_include_directories(site_visit_scene PRIVATE ${PROJECT_SOURCE_DIR}/tests/Code/Strategic/Support)
target_link_libraries(site_visit_scene PRIVATE Strategic)
zv_scene_sources(site_visit_scene ${CMAKE_CURRENT_LIST_DIR}/Programs/SceneInput.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/Programs/SceneGold.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/Programs/SkirmishEdits.cpp
                                  ${PROJECT_SOURCE_DIR}/tests/Code/Strategic/Support/CellPoints.cpp)
# The encyclopedia's pages held open by the right button on the map: an
# enemy stack, the player's stack, the capital, a ruin, a bag, a crystal
# and a site.
zv_game_popup_scene(encyclopedia_scene EncyclopediaScreenshots)
target_include_directories(encyclopedia_scene PRIVATE ${PROJECT_SOURCE_DIR}/tests/Code/Strategic/Support)
target_link_libraries(encyclopedia_scene PRIVATE Strategic)
zv_scene_sources(encyclopedia_scene ${PROJECT_SOURCE_DIR}/tests/Code/Strategic/Support/CellPoints.cpp)
