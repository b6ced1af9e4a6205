/*
 * Reads the side tables whose rows belong to an owner record. The open functions turn the owner's
 * identifier into a filter and hand it to OpenDbTable; LinkOwnedId later checks that an identifier
 * found in such rows names a loaded record.
 */
#include "Data/Loading/OwnerRows.h"

#include "Base/Strings/CodePage.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Texts/Language.h"

CDBTable OpenOwnerRows(IDBenvironment* environment, const char* folder, const char* fileName,
                       const char* field, const CKelmoraID& owner)
{
  char query[512];
  BuildFieldQuery(query, field, IdString(owner).c_str(), false);
  return OpenDbTable(environment, folder, fileName, query);
}

CDBTable OpenChildRows(IDBenvironment* environment, const char* folder, const char* fileName,
                       const char* field, const CKelmoraID& parent)
{
  // Refused before the query is built, so a bad parent is reported as such and not as an empty row
  // set.
  if (!parent.IsValid())
  {
    ThrowDbInvalidParent(fileName, parent);
  }
  return OpenOwnerRows(environment, folder, fileName, field, parent);
}

void LinkOwnedId(const CKelmoraID& owner, const CKelmoraID& id, const TGlobalTable* table,
                 const char* fileName)
{
  if (table == nullptr || table->FindObject(id) == nullptr)
  {
    ThrowLinkError(owner, id, fileName);
  }
}

void ReadLanguageText(char* out, CDBTable& table, int language)
{
  const char* column = LanguageColumn(language);
  if (!table.ReadString(column, out, 256))
  {
    ThrowDbFormatted("DB: Error reading field '%s'. Table '%s'. Query '%s'", column, DbTableName(table),
                     DbTableQuery(table));
  }
  // A column that reads well but is blank gets its own message, apart from the read error above.
  if (out[0] == '\0')
  {
    ThrowDbFormatted("DB: Error empty string. Table '%s'. Query '%s'", DbTableName(table),
                     DbTableQuery(table));
  }
  // Done last, in the caller's buffer, so out holds converted text only when the function returns
  // normally.
  OemToAnsiInPlace(out);
}
