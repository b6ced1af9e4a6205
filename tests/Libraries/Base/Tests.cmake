# A program that faults on request, run by the crash report tests.
add_executable(crash_child ${CMAKE_CURRENT_LIST_DIR}/Programs/crash_child.cpp)
target_link_libraries(crash_child PRIVATE Base)
zv_warnings(crash_child)
add_dependencies(${TEST_TARGET} crash_child)
target_compile_definitions(${TEST_TARGET} PRIVATE ZV_CRASH_CHILD="$<TARGET_FILE:crash_child>")
