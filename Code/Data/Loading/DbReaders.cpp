/*
 * Opens game data tables, reads typed fields from the current row and builds the filter
 * expressions that choose rows. Texts, identifiers, currencies and names come in through
 * ReadStringField, percentages and integer pairs through ReadIntField; a typed reader then checks
 * what it got. A failure leaves through one of the Throw functions of DbErrors, so there is no
 * status for a caller to test.
 */
#include "Data/Loading/DbReaders.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Database/CDBTable.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Texts/CTextTable.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/Texts/CTextRef.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// ReadStringField passes this size to the table whatever array it was given, so a buffer handed to
// it must hold at least this many characters.
constexpr int kTextSize = 256;
constexpr int kQuerySize = 512;

void UpperCase(char* text)
{
  // The cast matters for characters above 127: where char is signed they are negative, and toupper
  // is undefined for negative values other than EOF.
  for (; *text != '\0'; ++text)
  {
    *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
  }
}

// Reads the field's text and parses it into out; a value that is not valid
// throws the invalid-value text.
template <class T, class Parse> void ReadParsedField(T& out, CDBTable& table, const char* field, Parse parse)
{
  char text[kTextSize] = {};
  ReadStringField(text, table, field);
  const T value = parse(text);
  if (!value.IsValid())
  {
    ThrowDbInvalidValue(text, field, table);
  }
  // Assigned only after the check, so a refused value leaves out as it was.
  out = value;
}
}

CDBTable OpenDbTable(IDBenvironment* environment, const char* folder, const char* fileName,
                     const char* filter)
{
  // Folder "Data" and file "GUnits.dbf" give "Data\GUnits.dbf"; an empty or null folder adds no
  // separator, leaving the bare file name.
  std::string path = folder != nullptr ? folder : "";
  if (!path.empty() && path.back() != '\\' && path.back() != '/')
  {
    path += '\\';
  }
  path += fileName != nullptr ? fileName : "";
  CDBTable table;
  // Without an environment the table stays unopened and ends in the same open error as a failed
  // OpenTable.
  if (environment != nullptr)
  {
    const char* query = (filter != nullptr && *filter != '\0') ? filter : environment->GetTrueFilter();
    environment->OpenTable(table, path.c_str(), query, 0);
  }
  if (!table.IsOpen())
  {
    ThrowDbOpenError(path.c_str(), environment);
  }
  return table;
}

void ReadStringField(char* out, CDBTable& table, const char* field)
{
  if (!table.ReadString(field, out, kTextSize))
  {
    ThrowDbFieldReadError(field, table);
  }
}

void ReadIntField(int32_t& out, CDBTable& table, const char* field, int32_t lowest, int32_t highest)
{
  if (!table.ReadInt(field, out))
  {
    ThrowDbFieldReadError(field, table);
  }
  // The value is already in out when its range is checked, so after an out-of-bounds exception out
  // holds the refused number.
  if (out < lowest || out > highest)
  {
    ThrowDbOutOfBounds(out, lowest, highest, field, table);
  }
}

int32_t ReadValidInt(CDBTable& table, const char* field, int32_t lowest, int32_t highest)
{
  int32_t value = 0;
  // Read with the default full range, so that ReadIntField lets a value outside lowest..highest
  // through and the check below reports it: for 0..5 a 7 throws the invalid-value text.
  ReadIntField(value, table, field);
  if (value < lowest || value > highest)
  {
    ThrowDbInvalidInt(value, field, table);
  }
  return value;
}

void ReadIntPairField(std::pair<int32_t, int32_t>& out, CDBTable& table, const char* first,
                      const char* second)
{
  ReadIntField(out.first, table, first);
  ReadIntField(out.second, table, second);
}

void ReadPercentField(CPercent& out, CDBTable& table, const char* field)
{
  int32_t value = 0;
  ReadIntField(value, table, field);
  const CPercent percent(value);
  if (!percent.IsValid())
  {
    ThrowDbInvalidInt(value, field, table);
  }
  out = percent;
}

void ReadBoolField(bool& out, CDBTable& table, const char* field)
{
  if (!table.ReadBool(field, out))
  {
    ThrowDbFieldReadError(field, table);
  }
}

void ReadIdField(CKelmoraID& out, CDBTable& table, const char* field)
{
  ReadParsedField(out, table, field, [](const char* text) { return CKelmoraID(text); });
}

void ReadCurrencyField(CCurrency& out, CDBTable& table, const char* field)
{
  ReadParsedField(out, table, field,
                  [](const char* text)
                  {
                    CCurrency value;
                    value.Parse(text);
                    return value;
                  });
}

void ReadNameField(char* out, CDBTable& table, const char* field)
{
  char text[kTextSize] = {};
  ReadStringField(text, table, field);
  // Checked in the large local buffer before anything reaches out: 8 characters and the
  // terminating zero just fill the caller's 9.
  if (std::strlen(text) > 8)
  {
    ThrowDbInvalidValue(text, field, table);
  }
  UpperCase(text);
  std::memcpy(out, text, std::strlen(text) + 1);
}

void ReadOptionalIdField(OwnerPtr<CKelmoraID>& out, CDBTable& table, const char* field)
{
  if (table.IsEmpty(field))
  {
    return;
  }
  // Filled in a local owner first; if ReadIdField throws, the new identifier is freed and out
  // keeps its former one.
  OwnerPtr<CKelmoraID> id(new CKelmoraID());
  ReadIdField(*id, table, field);
  out = std::move(id);
}

void ReadTextField(CTextRef& out, CDBTable& table, const char* field, const CTextTable* texts)
{
  CKelmoraID id;
  ReadIdField(id, table, field);
  // A null text table counts as holding no text, so the reference made below always names an
  // existing entry.
  if (texts == nullptr || !texts->Contains(id))
  {
    ThrowDbFormatted("DB: Error missing requested text '%s', field '%s', table '%s'", IdString(id).c_str(),
                     field, DbTableName(table));
  }
  out = CTextRef(texts, id);
}

void BuildFieldQuery(char* buffer, const char* field, const char* value, bool negate)
{
  // Field "RACE_ID" and value "ab1" give UPPER(RACE_ID) = "AB1".
  std::snprintf(buffer, kQuerySize, "UPPER(%s)%s\"%s\"", field != nullptr ? field : "",
                negate ? " <> " : " = ", value != nullptr ? value : "");
  // The value must be in capitals too, because the left side of the comparison is upper-cased by
  // UPPER.
  UpperCase(buffer);
}

void JoinQuery(char* buffer, const char* first, const char* second)
{
  const char* a = first != nullptr ? first : "";
  const char* b = second != nullptr ? second : "";
  const char* joint = (*a != '\0' && *b != '\0') ? " .AND. " : "";
  // Joined in a separate string, so buffer may be the same array as first or second; snprintf must
  // not read from the buffer it writes.
  std::string joined = std::string(a) + joint + b;
  std::snprintf(buffer, kQuerySize, "%s", joined.c_str());
}
