/*
 * Turns loading errors into KyDbException with a text that names the table, field or record
 * concerned. The specific functions hand their arguments to ThrowDbFormatted, which builds the
 * text and passes it to ThrowDbException, where the exception is raised. None of the throwing
 * functions returns, and CGlobalData::Load catches the exception and gives its text to the caller.
 */
#include "Data/Loading/DbErrors.h"

#include "Base/CKelmoraID.h"
#include "Base/Database/CDBTable.h"
#include "Base/Database/IDBenvironment.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/KyDbException.h"

#include <cstdarg>
#include <cstdio>

namespace
{
// Passing null for %s is undefined, so absent texts are printed as empty ones.
const char* OrEmpty(const char* text)
{
  return text != nullptr ? text : "";
}
}

const char* DbTableName(CDBTable& table)
{
  return OrEmpty(table.GetName());
}

const char* DbTableQuery(CDBTable& table)
{
  return OrEmpty(table.GetFilter());
}

// Arguments are not checked here: callers must pass non-null strings for %s and types that match
// the format.
void ThrowDbFormatted(const char* format, ...)
{
  char message[kDbMessageSize];
  va_list args;
  va_start(args, format);
  // A longer text is cut to kDbMessageSize - 1 characters and still ends with a zero.
  std::vsnprintf(message, sizeof message, format, args);
  // Must stand before the throw, as nothing after it would run.
  va_end(args);
  ThrowDbException(message);
}

void ThrowDbException(const char* text)
{
  // Keeps an exception raised here from carrying an empty text.
  if (text == nullptr || *text == '\0')
  {
    throw KyDbException("DB: Unknown error");
  }
  throw KyDbException(text);
}

void ThrowDbFileError(const char* path)
{
  ThrowDbFormatted("DB: Error with file '%s'", OrEmpty(path));
}

void ThrowDbOpenError(const char* path, IDBenvironment* environment)
{
  // Without an environment the message simply ends after the colon, as in "DB: Error opening
  // 'GItem.dbf': ".
  const char* error = environment != nullptr ? OrEmpty(environment->GetErrorText()) : "";
  ThrowDbFormatted("DB: Error opening '%s': %s", OrEmpty(path), error);
}

void ThrowDbMissing(const char* tableName, const char* item)
{
  ThrowDbFormatted("DB: Missing '%s' from '%s'", OrEmpty(item), OrEmpty(tableName));
}

void ThrowDbInvalidValueInTable(const char* value, CDBTable& table)
{
  ThrowDbFormatted("DB: Error invalid value '%s' in table '%s'", OrEmpty(value), DbTableName(table));
}

void ThrowDbFieldReadError(const char* field, CDBTable& table)
{
  ThrowDbFormatted("DB: Error reading field '%s' in table '%s' \n %s", OrEmpty(field), DbTableName(table),
                   OrEmpty(table.GetErrorText()));
}

void ThrowDbInvalidValue(const char* value, const char* field, CDBTable& table)
{
  ThrowDbFormatted("DB: Invalid value '%s' in field '%s'.\n    Table is '%s'\n    Query is '%s'",
                   OrEmpty(value), OrEmpty(field), DbTableName(table), DbTableQuery(table));
}

void ThrowDbInvalidInt(int value, const char* field, CDBTable& table)
{
  ThrowDbFormatted("DB: Invalid value '%d' in field '%s' in table '%s'\n    Query is '%s'", value,
                   OrEmpty(field), DbTableName(table), DbTableQuery(table));
}

void ThrowDbOutOfBounds(int value, int lowest, int highest, const char* field, CDBTable& table)
{
  // The bounds are printed with their sign: 1 and 1000 appear as [+1:+1000].
  ThrowDbFormatted("DB: Value '%d' from '%s' is out of bound [%+d:%+d]. Table '%s'", value, OrEmpty(field),
                   lowest, highest, DbTableName(table));
}

void ThrowDbLookupError(CDBTable& table, const char* field, int value)
{
  ThrowDbFormatted("DB: Error finding lookup '%d'. field '%s', table '%s'", value, OrEmpty(field),
                   DbTableName(table));
}

// Forwards to the overload by name, so both give the same text; that one also serves callers that
// have no CDBTable at hand.
void ThrowDbDuplicateRecord(CDBTable& table, const CKelmoraID& id)
{
  ThrowDbDuplicateRecord(DbTableName(table), id);
}

void ThrowDbDuplicateRecord(const char* tableName, const CKelmoraID& id)
{
  // The temporary from IdString lives until the call ends, so its c_str stays valid while the
  // message is formatted.
  ThrowDbFormatted("DB: Error duplicate record. id '%s', table '%s'", IdString(id).c_str(),
                   OrEmpty(tableName));
}

// For records keyed by a number; the wording matches the duplicate error for ids.
void ThrowDbDuplicateNumber(CDBTable& table, int number)
{
  ThrowDbFormatted("DB: Error duplicate record. id '%d', table '%s'", number, DbTableName(table));
}

void ThrowDbInvalidSubclass(CDBTable& table, const CKelmoraID& id)
{
  ThrowDbFormatted("DB: Error invalid subclass. id '%s', table '%s'", IdString(id).c_str(),
                   DbTableName(table));
}

void ThrowDbInvalidParent(const char* tableName, const CKelmoraID& id)
{
  ThrowDbFormatted("DB: Error invalid parent. id '%s', table '%s'", IdString(id).c_str(), OrEmpty(tableName));
}

void ThrowDbListEmpty(CDBTable& table)
{
  ThrowDbFormatted("DB: List is empty. Table '%s'", DbTableName(table));
}

// Takes a file name instead of a CDBTable, so a link check can report an error without an open
// table.
void ThrowLinkError(const CKelmoraID& record, const CKelmoraID& target, const char* fileName)
{
  ThrowDbFormatted("GLOBAL: Error linking '%s' to '%s' in file '%s'", IdString(record).c_str(),
                   IdString(target).c_str(), OrEmpty(fileName));
}
