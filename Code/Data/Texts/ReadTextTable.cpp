/*
 * Fills a local text table row by row and puts a copy into the result only after the last row. A
 * KyDbException on the way becomes the result's message instead, so a bad row leaves no half-read
 * table.
 */
#include "Data/Texts/ReadTextTable.h"

#include "Base/Database/CDBTable.h"
#include "Base/Strings/CodePage.h"
#include "Base/Texts/CTextTable.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/KyDbException.h"
#include "Data/Texts/Language.h"

namespace
{
void ReadTextRow(CDBTable& table, CTextTable& texts, const char* column)
{
  CKelmoraID id;
  ReadIdField(id, table, "TXT_ID");
  char text[256] = {};
  if (!table.ReadString(column, text))
  {
    ThrowDbFormatted("DB: Error reading field '%s'. Table '%s'", column, DbTableName(table));
  }
  // Converted before the insert, so the table receives ANSI text only.
  OemToAnsiInPlace(text);
  if (!texts.Insert({id, easy_string(text)}).second)
  {
    ThrowDbFormatted("DB: Duplicate id '%s'. Table '%s'", IdString(id).c_str(), DbTableName(table));
  }
}
}

TextTableReadResult ReadTextTable(const char* fileName, const char* folder, IDBenvironment* environment,
                                  int32_t language)
{
  TextTableReadResult result;
  try
  {
    CDBTable table = OpenDbTable(environment, folder, fileName, "");
    const char* column = LanguageColumn(language);
    CTextTable loading;
    // The column travels in the capture; the 0 passed as the extra argument is not used.
    ForEachRow(
        table, [column](CDBTable& t, CTextTable& texts, int) { ReadTextRow(t, texts, column); }, loading, 0);
    result.table.Reset(new CTextTable(loading));
  }
  catch (const KyDbException& e)
  {
    result.table.Reset();
    // The text has to be taken here, as the exception ends with this handler.
    result.message = e.what();
  }
  return result;
}
