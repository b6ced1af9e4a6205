# Font, picture and clip fixtures are written by the content tools; the
# scene's tests load the sample game data and scenario, and the minimap's
# control runs on the interface tests' screen fixture.
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools ZvTestGlobals Scenario)
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/InterfaceFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}
                                                  ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface)

# The strategic map of the 96-cell sample on a virtual X screen: screenshots
# compared with the saved pictures, which stay in <build>/screens/imglib.
add_executable(strategic_map ${CMAKE_CURRENT_LIST_DIR}/Programs/strategic_map.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/SampleScene.cpp
                             ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/LoopScript.cpp
                             ${PROJECT_SOURCE_DIR}/tests/Support/ScreenShots.cpp)
target_include_directories(strategic_map PRIVATE ${CMAKE_CURRENT_LIST_DIR}
                                                 ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface
                                                 ${PROJECT_SOURCE_DIR}/tests/Support)
target_link_libraries(strategic_map PRIVATE ImgLib ZvTestGlobals)
zv_warnings(strategic_map)
add_dependencies(${TEST_TARGET} strategic_map)
add_test(NAME StrategicMapScreenshot
         COMMAND ${PROJECT_SOURCE_DIR}/tests/Support/run-on-xvfb.sh $<TARGET_FILE:strategic_map>
                 ${PROJECT_BINARY_DIR}/screens/imglib ${PROJECT_BINARY_DIR}/screens/imglib/work)
set_tests_properties(StrategicMapScreenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

# A sheet of unit faces in every mode, plain and mirrored, on a virtual X
# screen; the picture stays in <build>/screens/imglib.
add_executable(face_sheet ${CMAKE_CURRENT_LIST_DIR}/Programs/face_sheet.cpp
                          ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/LoopScript.cpp
                          ${PROJECT_SOURCE_DIR}/tests/Support/ScreenShots.cpp)
target_include_directories(face_sheet PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface
                                              ${PROJECT_SOURCE_DIR}/tests/Support)
target_link_libraries(face_sheet PRIVATE ImgLib ZvTestGlobals)
zv_warnings(face_sheet)
add_dependencies(${TEST_TARGET} face_sheet)
add_test(NAME FaceSheetScreenshot
         COMMAND ${PROJECT_SOURCE_DIR}/tests/Support/run-on-xvfb.sh $<TARGET_FILE:face_sheet>
                 ${PROJECT_BINARY_DIR}/screens/imglib ${PROJECT_BINARY_DIR}/screens/imglib/faces)
set_tests_properties(FaceSheetScreenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
