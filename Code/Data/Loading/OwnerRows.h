#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Database/CDBTable.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

class IDBenvironment;
class TGlobalTable;

// Opens the rows of a side table whose owner field equals the owner's
// identifier (compared upper-cased).
CDBTable OpenOwnerRows(IDBenvironment* environment, const char* folder, const char* fileName,
                       const char* field, const CKelmoraID& owner);

// The same for the rows of a parent that must have a valid identifier; an
// invalid one throws "DB: Error invalid parent. id '%s', table '%s'".
CDBTable OpenChildRows(IDBenvironment* environment, const char* folder, const char* fileName,
                       const char* field, const CKelmoraID& parent);

// The identifier must name a record of table (a null table has none);
// otherwise throws the link error naming the owner, that identifier and
// fileName.
void LinkOwnedId(const CKelmoraID& owner, const CKelmoraID& id, const TGlobalTable* table,
                 const char* fileName);

// LinkOwnedId of every identifier idOf(entry) of the owner's entries, in
// order.
template <class Entries, class IdOf>
void LinkOwnedIds(const CKelmoraID& owner, const Entries& entries, IdOf idOf, const TGlobalTable* table,
                  const char* fileName)
{
  for (const auto& entry : entries)
  {
    LinkOwnedId(owner, idOf(entry), table, fileName);
  }
}

// The text of the language column of the current row, converted to the game's
// character set, into a buffer of 256 characters. A column that cannot be read
// and an empty text throw, naming the table and its query.
void ReadLanguageText(char* out, CDBTable& table, int language);

// A list of the owner's texts ("RACE_ID" rows): hands every row with the text
// of its language column (as ReadLanguageText reads it) to readRow(row, text).
// An owner without a row throws "DB: List is empty. Table '%s'". Answers the
// table, for the caller's own messages.
template <class ReadRow>
CDBTable ReadOwnerTexts(IDBenvironment* environment, const char* folder, const char* fileName,
                        const CKelmoraID& owner, int language, ReadRow&& readRow)
{
  CDBTable rows = OpenOwnerRows(environment, folder, fileName, "RACE_ID", owner);
  auto readText = [&](CDBTable& row, ReadRow& read, int)
  {
    char text[256] = {};
    ReadLanguageText(text, row, language);
    read(row, text);
  };
  if (ForEachRow(rows, readText, readRow, 0) == 0)
  {
    ThrowDbListEmpty(rows);
  }
  return rows;
}
