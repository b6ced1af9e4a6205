#pragma once

#include <cstddef>
#include <cstdint>

// One open database table with its own cursor and filter. Every boolean
// answer is true on success; nothing throws. The cursor skips deleted rows and
// rows that fail the table's filter. Writers need BeginEdit first; readers
// take a field's characters whatever its type.
class IDBTable
{
public:
  virtual ~IDBTable() = default;
  // The path the table was opened with.
  virtual const char* GetName() = 0;
  // The source text of the table's filter.
  virtual const char* GetFilter() = 0;
  virtual bool BeginEdit() = 0;
  virtual bool EndEdit() = 0;
  // Appends a blank row and makes it current.
  virtual bool AppendBlank() = 0;
  // Marks the current row deleted (in edit mode); the table is packed when
  // the last user of its file closes it.
  virtual bool Delete() = 0;
  // Goes to the first visible row.
  virtual bool First() = 0;
  // Goes to the next visible row, or to the end.
  virtual bool Next() = 0;
  virtual bool LockAll() = 0;
  virtual bool Unlock() = 0;
  // Gathers the writes and appends of every cursor of this thread on the
  // table's file and writes them at the end, in one go under one lock
  // (CDbfFile::BeginBatch); batches nest. EndBatch is false when they could
  // not be written.
  virtual bool BeginBatch() = 0;
  virtual bool EndBatch() = 0;
  // True when the cursor has gone before the first row (or the table is
  // empty).
  virtual bool Bof() = 0;
  virtual bool Eof() = 0;
  virtual bool WriteString(const char* field, const char* text) = 0;
  virtual bool WriteBool(const char* field, bool value) = 0;
  virtual bool WriteFloat(const char* field, float value) = 0;
  virtual bool WriteInt(const char* field, int32_t value) = 0;
  // Copies the field without its trailing blanks into `buffer` of `size`
  // bytes; refused (with an empty buffer) when the field's width plus the
  // terminating zero does not fit.
  virtual bool ReadString(const char* field, char* buffer, std::size_t size) = 0;
  virtual bool ReadBool(const char* field, bool& value) = 0;
  virtual bool ReadFloat(const char* field, float& value) = 0;
  virtual bool ReadInt(const char* field, int32_t& value) = 0;
  // True when the field exists and holds only blanks.
  virtual bool IsEmpty(const char* field) = 0;
  // What the last failure of this thread's table work was.
  virtual const char* GetErrorText() = 0;
};
