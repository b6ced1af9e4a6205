# The game's reader of the settings file and its version information are
# linked here only, to read back what the settings program's core wrote.
target_link_libraries(${TEST_TARGET} PRIVATE Base)
if(TARGET zorvath)
  add_dependencies(${TEST_TARGET} zorvath)
endif()
