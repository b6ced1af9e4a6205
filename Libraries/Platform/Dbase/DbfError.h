#pragma once

#include <string>

// The last error of the table engine, kept per thread so that two threads
// working on their own tables never see each other's failures.
enum class DbfError
{
  None = 0,
  NotFound,      // no such file
  Io,            // the system refused a read or write
  BadFile,       // not a dBASE III table, or a damaged one
  BadExpression, // a filter expression that does not parse
  NoField,       // no field of that name or number
  BadValue,      // a value that does not fit or does not parse
  NoRecord,      // no current record (end of table)
  Locked,        // another process holds the lock
  ReadOnly,      // the file cannot be written
  BadArgument,   // null or empty argument
};

void DbfSetError(DbfError code, std::string text);
void DbfClearError();
DbfError DbfLastError();
// "No error" while none is set. Valid until the thread's next error.
const char* DbfLastErrorText();
