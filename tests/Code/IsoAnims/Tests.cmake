# The animations run on the scene of the 96-cell sample (the image library's
# scene fixture, with the shell's clock driven by hand) with clips written
# by the content tools.
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools ZvTestGlobals)
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/InterfaceFixture.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Libraries/ImgLib/SceneFixture.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Libraries/ImgLib/SampleScene.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/Libraries/ImgLib/ImgLibFixtures.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}
                                                  ${PROJECT_SOURCE_DIR}/tests/Libraries/ImgLib
                                                  ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface)

# A stack walking a bent path on the 96-cell sample, on a virtual X screen:
# screenshots along the walk compared with the saved pictures, which stay in
# <build>/screens/isoanims.
add_executable(stack_walk ${CMAKE_CURRENT_LIST_DIR}/Programs/stack_walk.cpp
                          ${PROJECT_SOURCE_DIR}/tests/Libraries/ImgLib/SampleScene.cpp
                          ${PROJECT_SOURCE_DIR}/tests/Libraries/ImgLib/ImgLibFixtures.cpp
                          ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface/LoopScript.cpp
                          ${PROJECT_SOURCE_DIR}/tests/Support/ScreenShots.cpp)
target_include_directories(stack_walk PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/ImgLib
                                              ${PROJECT_SOURCE_DIR}/tests/Libraries/Interface
                                              ${PROJECT_SOURCE_DIR}/tests/Support)
target_link_libraries(stack_walk PRIVATE IsoAnims ContentTools ZvTestGlobals ZvTestSupport GTest::gtest)
zv_warnings(stack_walk)
add_dependencies(${TEST_TARGET} stack_walk)
add_test(NAME StackWalkScreenshots
         COMMAND ${PROJECT_SOURCE_DIR}/tests/Support/run-on-xvfb.sh $<TARGET_FILE:stack_walk>
                 ${PROJECT_BINARY_DIR}/screens/isoanims ${PROJECT_BINARY_DIR}/screens/isoanims/work)
set_tests_properties(StackWalkScreenshots PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
