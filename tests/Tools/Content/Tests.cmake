# The tests run the content programs themselves as well.
add_dependencies(${TEST_TARGET} dbfbuild dbfdump kydbpack)
