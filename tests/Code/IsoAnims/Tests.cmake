# The animations run on the scene of the 96-cell sample (the image library's
# scene fixture, with the shell's clock driven by hand) with clips written
# by the content tools.
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools ZvTestGlobals)
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/InterfaceFixture.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Code/ImgLib/SceneFixture.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Code/ImgLib/SampleScene.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Code/ImgLib/ImgLibFixtures.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}
                                                  ${PROJECT_SOURCE_DIR}/tests/Code/ImgLib
                                                  ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface)

# A stack walking a bent path on the 96-cell sample, on a virtual X screen:
# screenshots along the walk compared with the saved pictures, which stay in
# <build>/screens/isoanims.
zv_xvfb_scene(stack_walk StackWalkScreenshots
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/Programs/stack_walk.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/ImgLib/SampleScene.cpp
                      ${PROJECT_SOURCE_DIR}/tests/Code/ImgLib/ImgLibFixtures.cpp
              INCLUDES ${PROJECT_SOURCE_DIR}/tests/Code/ImgLib
              LIBS IsoAnims ContentTools ZvTestGlobals GTest::gtest
              ARGS ${PROJECT_BINARY_DIR}/screens/isoanims
                   ${PROJECT_BINARY_DIR}/screens/isoanims/work)
# The walk and the spell play the installation's own clips.
if(TARGET mapclips)
  add_dependencies(${TEST_TARGET} mapclips)
endif()
