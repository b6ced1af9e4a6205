#pragma once

// The load errors of the game data. Each raiser formats its message (at most
// 1023 characters) and throws KyDbException; none returns. A table's name is
// the path it was opened with, its query its filter expression.

class CDBTable;
class CKelmoraID;
class IDBenvironment;

// The longest load message, its terminating zero included.
constexpr int kDbMessageSize = 1024;

// The table's name and query as the messages print them (never null).
const char* DbTableName(CDBTable& table);
const char* DbTableQuery(CDBTable& table);

// Formats a message of the caller's own and throws it.
[[noreturn]] void ThrowDbFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text itself; "DB: Unknown error" for a null or empty text.
[[noreturn]] void ThrowDbException(const char* text);
[[noreturn]] void ThrowDbFileError(const char* path);
[[noreturn]] void ThrowDbOpenError(const char* path, IDBenvironment* environment);
[[noreturn]] void ThrowDbMissing(const char* tableName, const char* item);
[[noreturn]] void ThrowDbInvalidValueInTable(const char* value, CDBTable& table);
[[noreturn]] void ThrowDbFieldReadError(const char* field, CDBTable& table);
[[noreturn]] void ThrowDbInvalidValue(const char* value, const char* field, CDBTable& table);
[[noreturn]] void ThrowDbInvalidInt(int value, const char* field, CDBTable& table);
[[noreturn]] void ThrowDbOutOfBounds(int value, int lowest, int highest, const char* field, CDBTable& table);
[[noreturn]] void ThrowDbLookupError(CDBTable& table, const char* field, int value);
[[noreturn]] void ThrowDbDuplicateRecord(CDBTable& table, const CKelmoraID& id);
// The same for a table known by its name alone.
[[noreturn]] void ThrowDbDuplicateRecord(const char* tableName, const CKelmoraID& id);
[[noreturn]] void ThrowDbDuplicateNumber(CDBTable& table, int number);
[[noreturn]] void ThrowDbInvalidSubclass(CDBTable& table, const CKelmoraID& id);
[[noreturn]] void ThrowDbInvalidParent(const char* tableName, const CKelmoraID& id);
// A list that needs at least one row has none.
[[noreturn]] void ThrowDbListEmpty(CDBTable& table);
[[noreturn]] void ThrowLinkError(const CKelmoraID& record, const CKelmoraID& target, const char* fileName);
