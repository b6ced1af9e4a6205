#pragma once

#include "Content/Tables/CsvReader.h"

#include <string>
#include <vector>

// A content CSV file read for some of its columns: the records (the header
// row first) and the column of each asked-for name. Table sources carry
// their field types after a colon in the header ("IMAGE_ID:C:8"); the name
// alone finds such a column.
struct SCsvColumns
{
  std::vector<CsvRecord> records;
  std::vector<size_t> columns;

  // The value of the n-th asked-for column in a record; empty past its end.
  std::string Get(size_t record, size_t column) const;
};

// False with "path: reason" when the file cannot be read, does not parse,
// has no header row or lacks a column.
bool ReadCsvColumns(const std::string& path, const std::vector<std::string>& names, SCsvColumns& out,
                    std::string& error);
