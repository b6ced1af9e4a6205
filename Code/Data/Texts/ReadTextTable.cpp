#include "Data/ReadTextTable.h"

#include "Base/CDBTable.h"
#include "Base/CodePage.h"
#include "Data/CTextTable.h"
#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/IdString.h"
#include "Data/KyDbException.h"
#include "Data/Language.h"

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
    ForEachRow(
        table, [column](CDBTable& t, CTextTable& texts, int) { ReadTextRow(t, texts, column); }, loading, 0);
    result.table.Reset(new CTextTable(loading));
  }
  catch (const KyDbException& e)
  {
    result.table.Reset();
    result.message = e.what();
  }
  return result;
}
