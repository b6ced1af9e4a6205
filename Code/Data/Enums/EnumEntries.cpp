/*
 * Reads a lookup table into a list and searches it linearly by identifier or text; reading uses
 * both searches to keep each of them unique.
 */
#include "Data/Enums/EnumEntries.h"

#include "Base/Database/CDBTable.h"

#include <cstring>

EnumEntries::const_iterator FindEnumEntryById(const EnumEntries& entries, int32_t id)
{
  for (auto it = entries.begin(); it != entries.end(); ++it)
  {
    if (it->id == id)
    {
      return it;
    }
  }
  return entries.end();
}

EnumEntries::const_iterator FindEnumEntryByText(const EnumEntries& entries, const char* text)
{
  const char* sought = text != nullptr ? text : "";
  for (auto it = entries.begin(); it != entries.end(); ++it)
  {
    if (std::strcmp(it->text.c_str(), sought) == 0)
    {
      return it;
    }
  }
  return entries.end();
}

bool ReadEnumTable(EnumEntries& out, CDBTable& table, const char* idField, const char* textField)
{
  bool ok = table.IsOpen();
  EnumEntries work;
  work.reserve(4096);
  while (ok && !table.Eof())
  {
    int32_t id = 0;
    char text[256] = {};
    if (!table.ReadInt(idField, id) || !table.ReadString(textField, text))
    {
      ok = false;
      break;
    }
    // With {1, "A"} already read, both {1, "B"} and {2, "A"} end the reading.
    if (FindEnumEntryById(work, id) != work.end() || FindEnumEntryByText(work, text) != work.end())
    {
      ok = false;
      break;
    }
    work.push_back(EnumEntry{id, easy_string(text)});
    // A failed step to the next row ends the loop and becomes the result.
    ok = table.Next();
  }
  // Replaces the caller's former entries, even on failure.
  out = work;
  return ok;
}
