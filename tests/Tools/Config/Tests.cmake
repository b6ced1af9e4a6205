# The game's reader of the settings file and its version information are
# linked here only, to read back what the settings program's core wrote.
target_link_libraries(${TEST_TARGET} PRIVATE Base)
if(TARGET zorvath)
  add_dependencies(${TEST_TARGET} zorvath)
endif()

# The program under a virtual X screen, driven by synthetic keys: its
# screenshots go to <build>/screens/config and are compared with the saved
# pictures of Pictures/.
if(TARGET config)
  add_executable(config_picture ${CMAKE_CURRENT_LIST_DIR}/Programs/config_picture.cpp)
  target_link_libraries(config_picture PRIVATE ZvTestSupport PkgConfig::GTK3)
  zv_warnings(config_picture)
  find_package(X11 REQUIRED)
  add_executable(close_window ${CMAKE_CURRENT_LIST_DIR}/Programs/close_window.cpp)
  target_link_libraries(close_window PRIVATE X11::X11)
  zv_warnings(close_window)
  add_dependencies(${TEST_TARGET} config config_picture close_window)
  add_test(NAME ConfigScreens
           COMMAND ${PROJECT_SOURCE_DIR}/tests/Support/run-on-xvfb.sh
                   ${CMAKE_CURRENT_LIST_DIR}/Programs/config_screens.sh $<TARGET_FILE:config>
                   $<TARGET_FILE:zorvath> ${CMAKE_CURRENT_LIST_DIR}/Pictures ${PROJECT_BINARY_DIR}/screens/config
                   $<TARGET_FILE:config_picture> $<TARGET_FILE:close_window>)
  set_tests_properties(ConfigScreens PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
