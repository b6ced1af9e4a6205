# The text helpers' tests build their own text table from CSV rows.
target_link_libraries(${TEST_TARGET} PRIVATE ContentTools)
