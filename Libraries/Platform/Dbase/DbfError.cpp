/*
 * Holds one code and text per thread, reached through Current() and created at first use; they
 * stay as they are until that thread sets or clears them.
 */
#include "Platform/Dbase/DbfError.h"

#include <utility>

namespace
{
struct LastError
{
  DbfError code = DbfError::None;
  std::string text;
};

LastError& Current()
{
  thread_local LastError error;
  return error;
}
}

void DbfSetError(DbfError code, std::string text)
{
  Current().code = code;
  Current().text = std::move(text);
}

void DbfClearError()
{
  Current().code = DbfError::None;
  Current().text.clear();
}

DbfError DbfLastError()
{
  return Current().code;
}

const char* DbfLastErrorText()
{
  return Current().code == DbfError::None ? "No error" : Current().text.c_str();
}
