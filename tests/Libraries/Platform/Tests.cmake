# shapelib reads and writes dBASE files independently of our engine; the
# table tests use it to check that our files are real dBASE III.
target_link_libraries(${TEST_TARGET} PRIVATE shp)
