# shapelib reads and writes dBASE files independently of our engine; the
# table tests use it to check that our files are real dBASE III.
target_link_libraries(${TEST_TARGET} PRIVATE shp)

# SDL's allocator is given before SDL's first allocation: a process of its own.
set(ZV_OWN_PROCESS_TESTS "SdlPopulatedMemory.*")
