#pragma once

#include <map>
#include <string>
#include <vector>

// A record of a dBASE table by field name (the names without their type).
using DbfRow = std::map<std::string, std::string>;

// Every record of the table; false with the reason when it does not open or
// holds no header.
bool ReadDbfRows(const std::string& path, std::vector<DbfRow>& rows, std::string& error);

// The field's text, "" when the record has no such field.
std::string DbfField(const DbfRow& row, const std::string& name);
