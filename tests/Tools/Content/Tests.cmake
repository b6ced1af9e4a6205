# The tests run the content programs themselves as well.
add_dependencies(${TEST_TARGET} dbfbuild dbfdump kydbpack contentcheck)
# The picture tools' tests share the engine tests' picture fixtures.
add_dependencies(${TEST_TARGET} dbipack dbidump)
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine/PictureFixtures.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Libraries/Engine)
