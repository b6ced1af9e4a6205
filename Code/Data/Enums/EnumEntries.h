#pragma once

#include "Base/Containers/ky_vector.h"
#include "Base/Strings/easy_string.h"

#include <cstdint>

class CDBTable;

// One row of a lookup table: its ID and its TEXT.
struct EnumEntry
{
  int32_t id = -1;
  easy_string text;
};

using EnumEntries = ky_vector<EnumEntry>;

// Reads every visible row; false when the table is not open, a field cannot
// be read, or an ID or a TEXT repeats. The rows read so far are kept.
bool ReadEnumTable(EnumEntries& out, CDBTable& table, const char* idField, const char* textField);
// The first entry with that identifier, or the end.
EnumEntries::const_iterator FindEnumEntryById(const EnumEntries& entries, int32_t id);
// The first entry whose text equals the text exactly (null counts as empty), or the end.
EnumEntries::const_iterator FindEnumEntryByText(const EnumEntries& entries, const char* text);
