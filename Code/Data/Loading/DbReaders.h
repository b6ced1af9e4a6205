#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Database/CDBTable.h"

#include <climits>
#include <cstdint>
#include <utility>

// The field readers of the game data loaders. Each reads one field of the
// current row and throws KyDbException (see DbErrors.h) when the field
// cannot be read or its value is refused.

class CCurrency;
class CKelmoraID;
class CPercent;
class CTextRef;
class CTextTable;
class IDBenvironment;

// Opens folder + file name (a backslash between them unless the folder ends
// with a separator) with the filter; an empty filter selects every row.
// Throws the open error when the table cannot be opened.
CDBTable OpenDbTable(IDBenvironment* environment, const char* folder, const char* fileName,
                     const char* filter);

// The field's text without trailing blanks, into a buffer of 256 characters.
void ReadStringField(char* out, CDBTable& table, const char* field);
void ReadIntField(int32_t& out, CDBTable& table, const char* field, int32_t lowest = INT_MIN,
                  int32_t highest = INT_MAX);
// An integer that must lie in lowest..highest; any other is an invalid value
// (the invalid-value text, not the out-of-bound one).
int32_t ReadValidInt(CDBTable& table, const char* field, int32_t lowest, int32_t highest);
void ReadIntPairField(std::pair<int32_t, int32_t>& out, CDBTable& table, const char* first,
                      const char* second);
// -100..100, else the invalid-value text.
void ReadPercentField(CPercent& out, CDBTable& table, const char* field);
void ReadBoolField(bool& out, CDBTable& table, const char* field);
// A valid identifier; an empty or malformed text fails.
void ReadIdField(CKelmoraID& out, CDBTable& table, const char* field);
void ReadCurrencyField(CCurrency& out, CDBTable& table, const char* field);
// At most 8 characters, upper-cased, into a buffer of 9.
void ReadNameField(char* out, CDBTable& table, const char* field);
// An empty field leaves the pointer as it is; otherwise it owns the identifier.
void ReadOptionalIdField(OwnerPtr<CKelmoraID>& out, CDBTable& table, const char* field);
// A text identifier that the text table holds.
void ReadTextField(CTextRef& out, CDBTable& table, const char* field, const CTextTable* texts);

// Filter expressions, into caller buffers of 512 characters:
// UPPER(field) = "VALUE" (or <> when negate), all upper-cased.
void BuildFieldQuery(char* buffer, const char* field, const char* value, bool negate);
// first .AND. second, or whichever of the two is not empty.
void JoinQuery(char* buffer, const char* first, const char* second);

// The row loop: the callback (table, container, registry) for each visible row
// until the end; answers the number of rows visited.
template <class Callback, class Container, class Registry>
int ForEachRow(CDBTable& table, Callback&& callback, Container& container, Registry&& registry)
{
  int rows = 0;
  while (!table.Eof())
  {
    callback(table, container, registry);
    ++rows;
    table.Next();
  }
  return rows;
}
