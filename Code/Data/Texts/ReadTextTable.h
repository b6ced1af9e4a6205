#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Strings/ky_string.h"

#include <cstdint>

class CTextTable;
class IDBenvironment;

struct TextTableReadResult
{
  OwnerPtr<CTextTable> table; // null on failure
  ky_string message;          // empty on success
};

// Reads a text table (TXT_ID and one column per language) in one language,
// converting the texts from the OEM to the ANSI set. Never throws: a failure
// answers no table and the load message.
TextTableReadResult ReadTextTable(const char* fileName, const char* folder, IDBenvironment* environment,
                                  int32_t language);
