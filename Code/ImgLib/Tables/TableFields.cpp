/*
 * Each reader copies a field into a zeroed local buffer, converts it with SetImageNameFromText and
 * leaves the result in out. They differ in the test that follows.
 */
#include "ImgLib/Tables/TableFields.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

namespace
{
constexpr int kTextSize = 256;
}

void ReadMapImageName(CImgID& out, CDBTable& table, const char* field)
{
  char text[kTextSize] = {};
  ReadStringField(text, table, field);
  SetImageNameFromText(out, text);
  if (!IsValidImageName(out.c_str()))
  {
    // Shows the text as read, not the shortened upper-case name; out has already been overwritten
    // by then.
    ThrowDbInvalidValue(text, field, table);
  }
}

void ReadSoundName(CImgID& out, CDBTable& table, const char* field)
{
  char text[kTextSize] = {};
  ReadStringField(text, table, field);
  SetImageNameFromText(out, text);
  if (!IsImageNameWellFormed(out.c_str()))
  {
    ThrowDbInvalidValue(text, field, table);
  }
}

void ReadPlainName(CImgID& out, CDBTable& table, const char* field, const char* tableName)
{
  char text[kTextSize] = {};
  // Reads the column directly, so the message can carry the table name given by the caller.
  if (!table.ReadString(field, text, kTextSize))
  {
    ThrowDbFormatted("DB Error: Error reading field '%s' Table '%s'", field, tableName);
  }
  SetImageNameFromText(out, text);
}
