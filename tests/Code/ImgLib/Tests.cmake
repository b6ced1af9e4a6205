# Font, picture and clip fixtures are written by the content tools; the
# scene's tests load the sample game data and scenario, and the minimap's
# control runs on the interface tests' screen fixture.
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools ZvTestGlobals Scenario)
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/InterfaceFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}
                                                  ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface)

# The strategic map of the 96-cell sample on a virtual X screen: screenshots
# compared with the saved pictures, which stay in <build>/screens/imglib.
zv_xvfb_scene(strategic_map StrategicMapScreenshot
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/strategic_map.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/SampleScene.cpp
              INCLUDES ${CMAKE_CURRENT_LIST_DIR}
              LIBS ImgLib ZvTestGlobals
              ARGS ${PROJECT_BINARY_DIR}/screens/imglib
                   ${PROJECT_BINARY_DIR}/screens/imglib/work)

# A sheet of unit faces in every mode, plain and mirrored, on a virtual X
# screen; the picture stays in <build>/screens/imglib.
zv_xvfb_scene(face_sheet FaceSheetScreenshot
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/face_sheet.cpp
              LIBS ImgLib ZvTestGlobals
              ARGS ${PROJECT_BINARY_DIR}/screens/imglib
                   ${PROJECT_BINARY_DIR}/screens/imglib/faces)
