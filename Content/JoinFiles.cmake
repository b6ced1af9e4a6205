# Joins the files of FILES (a list separated by "|") into OUT, in order.
string(REPLACE "|" ";" files "${FILES}")
file(WRITE "${OUT}.part" "")
foreach(file ${files})
  file(READ "${file}" text)
  file(APPEND "${OUT}.part" "${text}")
endforeach()
file(RENAME "${OUT}.part" "${OUT}")
