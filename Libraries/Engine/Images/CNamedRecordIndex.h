#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Strings/ky_string.h"
#include "Platform/Os/FileHandles.h"

#include <cstdint>

// A resource container that holds whole files under names (a ".ff" file):
// record 1 identifies it ("KFF", version 2), record 2 lists name -> record.
// A record is handed out as a read-only file handle at the record's first
// byte, so that a reader of files can read it as a file of its own.
class CNamedRecordIndex
{
public:
  // Opens and loads; on any failure the index is not open.
  explicit CNamedRecordIndex(const char* fileName);
  CNamedRecordIndex(const CNamedRecordIndex&) = delete;
  CNamedRecordIndex& operator=(const CNamedRecordIndex&) = delete;
  ~CNamedRecordIndex();

  bool IsOpen() const;
  // Empty when not open.
  ky_string GetFileName() const;
  // A new handle positioned at the named record's data, which the caller
  // closes; kInvalidOsFile when not open, absent or not openable. Lookups
  // use the first 15 characters of the name, upper-cased. The record's size
  // is written when asked for.
  OsFile OpenRecord(const char* name, uint32_t* size = nullptr) const;

private:
  struct SState;
  bool CheckHeader();
  bool LoadIndex();
  bool ReadEntries(uint64_t count);
  void AddEntries(const uint8_t* entries, uint64_t count);

  OwnerPtr<SState> m_state;
};
