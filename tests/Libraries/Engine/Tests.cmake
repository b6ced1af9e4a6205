# The engine's fixtures are made by the content tools: their code is linked,
# and the picture packer runs as a program.
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools)
add_dependencies(${TEST_TARGET} dbipack dbidump kydbpack)
