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
add_executable(menu_scene ${CMAKE_CURRENT_LIST_DIR}/Programs/menu_scene.cpp
                          ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
                          ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/LoopScript.cpp
                          ${PROJECT_SOURCE_DIR}/tests/Support/ScreenShots.cpp)
target_include_directories(menu_scene PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface
                                              ${PROJECT_SOURCE_DIR}/tests/Support)
target_link_libraries(menu_scene PRIVATE Menus App ZvTestSupport)
zv_warnings(menu_scene)
add_dependencies(${TEST_TARGET} menu_scene zorvath)
add_test(NAME MenuScreenshots
         COMMAND ${PROJECT_SOURCE_DIR}/tests/Support/run-on-xvfb.sh $<TARGET_FILE:menu_scene> ${ZV_ROOT}/EXE/
                 ${PROJECT_BINARY_DIR}/screens/menu-work)
set_tests_properties(MenuScreenshots PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
                     ENVIRONMENT "ZV_SCREEN_DIR=${PROJECT_BINARY_DIR}/screens")

# Saved games loaded through the load menu and the quick load on a virtual X
# screen, from a save a headless game wrote; the pictures stay in
# <build>/screens.
add_executable(load_scene ${CMAKE_CURRENT_LIST_DIR}/Programs/load_scene.cpp
                          ${CMAKE_CURRENT_LIST_DIR}/Programs/MenuScene.cpp
                          ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases/SkirmishStart.cpp
                          ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/LoopScript.cpp
                          ${PROJECT_SOURCE_DIR}/tests/Support/ScreenShots.cpp)
target_include_directories(load_scene PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface
                                              ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases
                                              ${PROJECT_SOURCE_DIR}/tests/Support)
target_link_libraries(load_scene PRIVATE Menus Strategic App ZvGameHarness ai ZvTestSupport)
zv_warnings(load_scene)
add_dependencies(${TEST_TARGET} load_scene)
add_test(NAME LoadScreenshots
         COMMAND ${PROJECT_SOURCE_DIR}/tests/Support/run-on-xvfb.sh $<TARGET_FILE:load_scene> ${ZV_ROOT}/EXE/
                 ${PROJECT_BINARY_DIR}/screens/load-work)
set_tests_properties(LoadScreenshots PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
                     ENVIRONMENT "ZV_SCREEN_DIR=${PROJECT_BINARY_DIR}/screens")
