#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reader and writer of the content CSV files: RFC 4180 quoting (a field with
// commas, quotes or line breaks stands in double quotes, a quote inside is
// doubled), lines ending in \n or \r\n. Empty lines are skipped.

struct CsvRecord
{
  int line = 0; // the line the record starts on, from 1
  std::vector<std::string> fields;
};

// Splits `text` into records. False with "line: reason" in `error` when a
// quote is misplaced or never closed.
bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, std::string& error);
// Reads and splits a whole file. False with "path: cannot open" or
// "path:line: reason" in `error`.
bool ReadCsvFile(const std::string& path, std::vector<CsvRecord>& records, std::string& error);

// One field as it must be written: quoted when it needs to be.
std::string CsvQuote(std::string_view field);
// A whole line, fields joined by commas, with its "\n".
std::string CsvLine(const std::vector<std::string>& fields);
