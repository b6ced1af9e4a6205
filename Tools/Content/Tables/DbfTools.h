#pragma once

#include <string>
#include <vector>

// Builds the table `output` from one or more content CSV files (see
// docs/content-format.md), joined in the order given; every file must have
// the same header row. False with "file:line: reason" in `error`; a failed
// build leaves no table behind.
bool BuildDbfFromCsv(const std::string& output, const std::vector<std::string>& inputs, std::string& error);

// Any dBASE III table as a content CSV text (header row, then every record
// that is not deleted, text converted back to UTF-8).
bool DumpDbfAsCsv(const std::string& path, std::string& csv, std::string& error);
