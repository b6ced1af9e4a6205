# The whole program runs in-process and loads the process's game data once:
# each of those tests needs a process of its own.
set(ZV_OWN_PROCESS_TESTS "Application.*")

# The screenshot test: the game's window on a virtual X screen, compared with
# the picture the display saves.
add_executable(display_scene ${CMAKE_CURRENT_LIST_DIR}/Programs/display_scene.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/Programs/MessageBoxScene.cpp
                             ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/LoopScript.cpp
                             ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine/EngineImages.cpp
                             ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/SampleScreens.cpp
                             ${PROJECT_SOURCE_DIR}/tests/Support/ScreenShots.cpp)
target_include_directories(display_scene PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine
                                                 ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface
                                                 ${PROJECT_SOURCE_DIR}/tests/Support)
target_link_libraries(display_scene PRIVATE App ContentTools ZvTestSupport)
zv_warnings(display_scene)
add_dependencies(${TEST_TARGET} display_scene)
add_test(NAME DisplayScreenshot
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/Programs/display_screenshot.sh $<TARGET_FILE:display_scene>
                 ${ZV_ROOT}/Interf)
set_tests_properties(DisplayScreenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
# The message box of the content's scripts, answered by keys; its picture
# is kept in <build>/screens.
add_test(NAME MessageBoxScreenshot
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/Programs/display_screenshot.sh $<TARGET_FILE:display_scene>
                 ${ZV_ROOT}/Interf msgbox)
set_tests_properties(MessageBoxScreenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
                     ENVIRONMENT "ZV_SCREEN_DIR=${PROJECT_BINARY_DIR}/screens")
# The capital layers are checked against the sample game data.
target_link_libraries(${TEST_TARGET} PRIVATE ZvTestGlobals)

# The application's tests run the installed game program.
add_dependencies(${TEST_TARGET} zorvath)
target_compile_definitions(${TEST_TARGET} PRIVATE ZV_GAME_PROGRAM="${ZV_ROOT}/EXE/zorvath")

# The game from start to the menus on a virtual X screen: loading picture,
# menus, quit question; the pictures stay in <build>/screens.
zv_xvfb_scene(app_scene ApplicationScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/app_scene.cpp
              LIBS App)
# The game phase plays the sample skirmish through the game harness.
target_link_libraries(${TEST_TARGET} PRIVATE ZvGameHarness ai)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Code/App/Phases)

# SIGTERM while the start's error box is up (no fonts in the interface
# folder): the box closes and the game ends with the box's process, leaving
# no window on the virtual X screen.
add_test(NAME EndSignalDuringErrorBox
         COMMAND ${PROJECT_SOURCE_DIR}/tests/Support/run-on-xvfb.sh
                 ${CMAKE_CURRENT_LIST_DIR}/Programs/end_signal_box.sh ${ZV_ROOT}/EXE)
set_tests_properties(EndSignalDuringErrorBox PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

# The start to the menus in one process, the game data loading on its worker
# beside the resources and the intro: run under ThreadSanitizer by
# scripts/test (build-tsan), and in every tree for the start itself.
zv_start_test(startup_threads StartupThreads ${CMAKE_CURRENT_LIST_DIR}/Programs/startup_threads.cpp App)
