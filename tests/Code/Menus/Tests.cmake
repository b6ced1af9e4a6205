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
              LIBS Menus App)
add_dependencies(${TEST_TARGET} zorvath)

# Saved games loaded through the load menu and the quick load on a virtual X
# screen, from a save a headless game wrote; the pictures stay in
# <build>/screens.
zv_xvfb_scene(load_scene LoadScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/load_scene.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases/SkirmishStart.cpp
              INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases
              LIBS Menus Strategic App ZvGameHarness ai)
