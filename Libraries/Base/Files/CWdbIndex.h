#pragma once

#include "Base/Containers/OwnerPtr.h"

#include <cstdint>

// A resource container whose records are found by name through its name
// index (record 1). Lookups cut the name to 8 characters and upper-case it;
// the stored names are taken as they are.
class CWdbIndex
{
public:
  // Opens the container and loads its index; on any failure the index is not
  // open and every lookup answers not found.
  explicit CWdbIndex(const char* path);
  CWdbIndex(const CWdbIndex&) = delete;
  CWdbIndex& operator=(const CWdbIndex&) = delete;
  ~CWdbIndex();

  bool IsOpen() const;
  bool HasName(const char* name) const;
  // The size of the named record, or -1.
  int64_t GetRecordSize(const char* name) const;
  // Reads the whole named record; the buffer holds GetRecordSize bytes.
  bool ReadRecord(const char* name, void* buffer);

private:
  struct SState;
  // The record identifier of the name, or false.
  bool FindId(const char* name, uint32_t& id) const;

  OwnerPtr<SState> m_state;
};
