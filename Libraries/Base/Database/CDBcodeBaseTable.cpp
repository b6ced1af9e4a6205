/*
 * Gives typed, filtered access to one dBASE file through a cursor. OpenFile or OpenClone sets up
 * the cursor, filter and field index and moves to the first visible row; First and Next then step
 * over rows that IsVisible rejects. Writers go through WritableField, which checks edit mode, name
 * and type, and then Store, which pads the text to the field's width. Readers go through FindField
 * and convert the raw characters. Failures leave their text in the engine's error state.
 */
#include "Base/Database/CDBcodeBaseTable.h"

#include "Base/Strings/CStringTree.h"
#include "Base/Strings/TextHelpers.h"
#include "Platform/Dbase/CDbfCursor.h"
#include "Platform/Dbase/CDbfExpr.h"
#include "Platform/Dbase/DbfError.h"
#include "Platform/Dbase/DbfFormat.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
constexpr const char* kNoName = "None";
constexpr const char* kTrueFilter = ".T.";
}

CDBcodeBaseTable::CDBcodeBaseTable() : m_name(kNoName) {}

CDBcodeBaseTable::~CDBcodeBaseTable()
{
  // Packing is requested while the cursor still exists, and only if this table deleted a row.
  if (m_cursor && m_packOnClose)
    m_cursor->PackOnClose();
  m_filter.reset();
  m_cursor.reset();
  m_name = kNoName;
  m_fieldIndex.Reset();
}

// Needs an open cursor, since the filter's names are parsed against its fields. A null or empty
// filter selects every row.
bool CDBcodeBaseTable::UseFilter(const char* filter)
{
  if (!filter || !*filter)
    filter = kTrueFilter;
  // Only the exact text ".T." takes the shortcut that skips evaluating the filter; another
  // expression that is true for every row is still evaluated per row.
  m_allRows = std::strcmp(filter, kTrueFilter) == 0;
  m_filter = CDbfExpr::Parse(filter, m_cursor->Fields());
  return m_filter != nullptr;
}

bool CDBcodeBaseTable::Open(const char* path, const char* filter)
{
  return OpenFile(path, nullptr, filter);
}

bool CDBcodeBaseTable::OpenFile(const char* path, const char* realPath, const char* filter)
{
  m_name = path ? path : "";
  DbfClearError();
  // A known real path goes straight to the engine, while m_name keeps the text the caller used.
  m_cursor = realPath ? CDbfCursor::OpenResolved(realPath) : CDbfCursor::Open(m_name.c_str());
  if (!m_cursor || !UseFilter(filter))
    return false;
  First();
  m_fieldIndex.Reset(new CStringTree);
  const auto& fields = m_cursor->Fields();
  // Field numbers start at 1: the first field is stored as 1, and FindField passes that number to
  // the cursor's Field unchanged.
  for (size_t i = 0; i < fields.size(); ++i)
    m_fieldIndex->Insert(fields[i].name.c_str(), static_cast<int>(i + 1));
  return true;
}

bool CDBcodeBaseTable::OpenClone(const CDBcodeBaseTable& existing, const char* filter)
{
  // A clone reports the path text of the table it was cloned from, even if the caller opened it by
  // another spelling.
  m_name = existing.m_name;
  DbfClearError();
  if (!existing.m_cursor)
  {
    DbfSetError(DbfError::BadArgument, "The table to clone is not open");
    return false;
  }
  m_cursor = existing.m_cursor->Clone();
  if (!m_cursor || !UseFilter(filter))
    return false;
  // The index is shared, not rebuilt: both tables read the same file, so the field numbers agree.
  m_fieldIndex = existing.m_fieldIndex;
  First();
  return true;
}

const char* CDBcodeBaseTable::GetName()
{
  return m_name.c_str();
}

const char* CDBcodeBaseTable::GetFilter()
{
  return m_filter ? m_filter->Source().c_str() : "";
}

bool CDBcodeBaseTable::BeginEdit()
{
  if (!m_cursor)
    return false;
  m_editing = true;
  // The row's lock is taken once for the edit's writes, not once per field.
  // Another program's lock does not refuse the edit: its writes then wait
  // for the lock one by one, and fail as they did.
  m_cursor->HoldRecord();
  return true;
}

bool CDBcodeBaseTable::EndEdit()
{
  // Edit mode ends even when the writes fail to reach the file, so trying again needs a new
  // BeginEdit.
  m_editing = false;
  // The edit's writes reach the file here.
  return !m_cursor || m_cursor->ReleaseRecord();
}

bool CDBcodeBaseTable::AppendBlank()
{
  return m_cursor && m_cursor->AppendBlank();
}

bool CDBcodeBaseTable::Delete()
{
  if (!m_editing || !m_cursor)
  {
    Fail(nullptr, "a row is deleted only in edit mode");
    return false;
  }
  if (!m_cursor->SetDeleted(true))
    return false;
  // Set only after the row was really marked, so a refused delete does not cause a pack.
  m_packOnClose = true;
  return true;
}

bool CDBcodeBaseTable::IsVisible() const
{
  // The deleted mark is tested first, so a deleted row stays hidden whatever the filter says. Both
  // cursor and filter must exist here.
  return !m_cursor->Deleted() && (m_allRows || m_filter->IsTrue(m_cursor->Record()));
}

bool CDBcodeBaseTable::First()
{
  // Moving ends edit mode, so writing to the row reached needs its own BeginEdit.
  m_editing = false;
  if (!m_cursor)
    return false;
  if (!m_cursor->GoTop())
    return false;
  // When the top row is hidden, Next finds the first visible one. A table with no visible row
  // still answers true, with the cursor at the end.
  if (!m_cursor->Eof() && !IsVisible())
    return Next();
  return true;
}

// Answers true on reaching the end as well, so a loop over the rows must test Eof. With row 2
// deleted, a call on row 1 skips to 2, finds it hidden, and skips on to 3.
bool CDBcodeBaseTable::Next()
{
  m_editing = false;
  if (!m_cursor)
    return false;
  // A row that cannot be read leaves the cursor at the end with the
  // engine's error set: the walk ends there and reports it.
  while (!m_cursor->Eof())
  {
    if (!m_cursor->Skip(1))
      return false;
    if (m_cursor->Eof() || IsVisible())
      break;
  }
  return true;
}

bool CDBcodeBaseTable::LockAll()
{
  return m_cursor && m_cursor->LockAll();
}

bool CDBcodeBaseTable::Unlock()
{
  return m_cursor && m_cursor->Unlock();
}

bool CDBcodeBaseTable::BeginBatch()
{
  return m_cursor && m_cursor->BeginBatch();
}

bool CDBcodeBaseTable::EndBatch()
{
  return m_cursor && m_cursor->EndBatch();
}

bool CDBcodeBaseTable::Bof()
{
  return !m_cursor || m_cursor->Bof();
}

bool CDBcodeBaseTable::Eof()
{
  return !m_cursor || m_cursor->Eof();
}

void CDBcodeBaseTable::Fail(const char* field, const char* reason) const
{
  std::string text = "Table '" + std::string(m_name.c_str()) + "'";
  if (field)
    text += ", field '" + std::string(field) + "'";
  DbfSetError(DbfError::BadValue, text + ": " + reason);
}

const DbfField* CDBcodeBaseTable::FindField(const char* name) const
{
  int number = 0;
  if (!m_cursor || !name || !m_fieldIndex || !m_fieldIndex->Find(name, &number))
  {
    DbfSetError(DbfError::NoField,
                "Table '" + std::string(m_name.c_str()) + "' has no field '" + (name ? name : "") + "'");
    return nullptr;
  }
  return m_cursor->Field(number);
}

const DbfField* CDBcodeBaseTable::WritableField(const char* name, char type) const
{
  // Edit mode is checked before the name, so a wrong name outside edit mode is reported as the
  // missing edit mode.
  if (!m_editing)
  {
    Fail(name, "the table is not in edit mode");
    return nullptr;
  }
  const DbfField* field = FindField(name);
  if (field && field->type != type)
  {
    Fail(name, (std::string("the field is not of type ") + type).c_str());
    return nullptr;
  }
  return field;
}

bool CDBcodeBaseTable::Store(const DbfField& field, const char* text, std::size_t length, bool rightAligned)
{
  // A value that is too long is refused whole, never cut, and the row keeps its old content.
  if (length > field.length)
  {
    Fail(field.name.c_str(), ("the value '" + std::string(text, length) + "' does not fit in " +
                              std::to_string(field.length) + " characters")
                                 .c_str());
    return false;
  }
  std::string stored(field.length, ' ');
  // In a field 5 wide, the number "42" starts at 5 - 2 = 3 and is stored as three blanks and "42";
  // the string "AB" starts at 0 with three blanks after it.
  stored.replace(rightAligned ? field.length - length : 0, length, text, length);
  return m_cursor->Put(field, stored);
}

bool CDBcodeBaseTable::WriteString(const char* field, const char* text)
{
  const DbfField* f = WritableField(field, 'C');
  return f && text && Store(*f, text, std::strlen(text), false);
}

bool CDBcodeBaseTable::WriteBool(const char* field, bool value)
{
  const DbfField* f = WritableField(field, 'L');
  return f && Store(*f, value ? "T" : "F", 1, false);
}

bool CDBcodeBaseTable::WriteFloat(const char* field, float value)
{
  const DbfField* f = WritableField(field, 'N');
  if (!f)
    return false;
  // The largest float has 39 digits before the point, so sign, point and more than 350 decimals
  // still fit.
  char text[400];
  // The field's own decimal count sets the rounding: 2.5 with two decimals becomes "2.50".
  const int length = std::snprintf(text, sizeof text, "%.*f", int(f->decimals), double(value));
  return length > 0 && Store(*f, text, static_cast<std::size_t>(length), true);
}

bool CDBcodeBaseTable::WriteInt(const char* field, int32_t value)
{
  const DbfField* f = WritableField(field, 'N');
  if (!f)
    return false;
  // The longest value, "-2147483648", takes 11 characters. to_chars adds no terminating zero, so
  // the length comes from the end pointer.
  char text[16];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return Store(*f, text, static_cast<std::size_t>(result.ptr - text), true);
}

bool CDBcodeBaseTable::ReadString(const char* field, char* buffer, std::size_t size)
{
  // Emptied before anything can fail, so the caller has a valid string even when the answer is
  // false.
  if (buffer && size > 0)
    buffer[0] = 0;
  const DbfField* f = FindField(field);
  if (!f)
    return false;
  // The full width counts, not the text in the row: a field 10 wide needs 11 bytes even for "AB".
  // A buffer therefore fits every row or none.
  if (!buffer || size < std::size_t(f->length) + 1)
  {
    Fail(field, ("the field is " + std::to_string(f->length) + " characters wide, the buffer holds " +
                 std::to_string(buffer ? size : 0))
                    .c_str());
    return false;
  }
  const std::string_view text = DbfTrimRight(m_cursor->Raw(*f));
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = 0;
  return true;
}

bool CDBcodeBaseTable::ReadBool(const char* field, bool& value)
{
  value = false;
  const DbfField* f = FindField(field);
  if (!f)
    return false;
  value = DbfIsTrue(m_cursor->Raw(*f));
  return true;
}

bool CDBcodeBaseTable::ReadFloat(const char* field, float& value)
{
  value = 0;
  const DbfField* f = FindField(field);
  if (!f)
    return false;
  double number = 0;
  if (!DbfParseNumber(m_cursor->Raw(*f), number))
  {
    Fail(field, (QuotedText(DbfTrim(m_cursor->Raw(*f))) + " is not a number").c_str());
    return false;
  }
  value = static_cast<float>(number);
  return true;
}

// The value is 0 for an all-blank field, and that counts as success.
bool CDBcodeBaseTable::ReadInt(const char* field, int32_t& value)
{
  value = 0;
  const DbfField* f = FindField(field);
  if (!f)
    return false;
  const std::string_view text = m_cursor->Raw(*f);
  // Right to left: digits add up, a blank ends the number, a minus sign
  // negates it and ends it.
  constexpr int64_t kTopPlace = 1000000000;
  // For "-42" the loop adds 2 * 1 and 4 * 10, then the minus sign turns 42 into -42. The 64-bit
  // sum holds any ten digits, so the range can be checked after the loop.
  int64_t result = 0, place = 1;
  for (size_t i = text.size(); i-- > 0;)
  {
    const char c = text[i];
    if (c == ' ')
      break;
    if (c == '-')
    {
      result = -result;
      break;
    }
    // Beyond ten digits only leading zeros can still fit.
    if (c < '0' || c > '9' || (c != '0' && place > kTopPlace))
    {
      // On a bad character the caller gets the digits already read to its right: "2.50" stops at
      // the point with 50 in value and answers false.
      value = static_cast<int32_t>(result);
      Fail(field, (QuotedText(text) + " is not a whole number of 32 bits").c_str());
      return false;
    }
    result += (c - '0') * place;
    // The place stops growing at ten billion, so a long run of leading zeros cannot overflow it.
    if (place <= kTopPlace)
      place *= 10;
  }
  // Ten digits can still exceed 32 bits: "2147483648" is refused and value stays 0, while
  // "-2147483648" passes because the sign is already applied.
  if (result > INT32_MAX || result < INT32_MIN)
  {
    Fail(field, (QuotedText(text) + " is not a whole number of 32 bits").c_str());
    return false;
  }
  value = static_cast<int32_t>(result);
  return true;
}

bool CDBcodeBaseTable::IsEmpty(const char* field)
{
  // Holds fields up to 255 characters wide. A wider or unknown field makes ReadString fail, and
  // the answer is then false, just as for a field with text.
  char buffer[256];
  return ReadString(field, buffer, sizeof buffer) && buffer[0] == 0;
}

const char* CDBcodeBaseTable::GetErrorText()
{
  return DbfLastErrorText();
}
