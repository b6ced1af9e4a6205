#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Strings/ky_string.h"

#include <cstdint>

// A read-only resource container: a "KYDB" file of records, each found by its
// 32-bit identifier through a table of contents loaded at open. A failed open
// is kept as an error text; the object then answers no record.
class CResourceFile
{
public:
  // Size of the container header, and of the header in front of every
  // record's data.
  static constexpr uint32_t kHeaderSize = 28;
  static constexpr uint32_t kRecordHeaderSize = 28;
  static constexpr uint32_t kVersion = 9;

  // One table-of-contents entry as stored: identifier, data size, a value the
  // reader keeps without reading it, and the file position of the record.
  struct SEntry
  {
    uint32_t id = 0;
    uint32_t size = 0;
    uint32_t info = 0;
    uint32_t position = 0;
  };

  // Opens and checks the file; never throws.
  explicit CResourceFile(const char* path);
  CResourceFile(const CResourceFile&) = delete;
  CResourceFile& operator=(const CResourceFile&) = delete;
  ~CResourceFile();

  bool IsOpen() const;
  // Empty while there is no error.
  const ky_string& GetError() const;
  const ky_string& GetFileName() const;

  bool HasRecord(uint32_t id) const;
  // False and 0 when the record is missing.
  bool GetRecordSize(uint32_t id, uint32_t& size) const;
  // The file position of the record's data (past its record header).
  bool GetRecordOffset(uint32_t id, uint32_t& position) const;
  // Reads the first n bytes of the record's data; false when n exceeds the
  // record's size or fewer bytes can be read.
  bool ReadRecord(uint32_t id, void* buffer, uint32_t n);
  // Reads n bytes of the record's data from its byte `from` on; false when
  // they reach past the record's end or fewer bytes can be read.
  bool ReadRecordPart(uint32_t id, uint32_t from, void* buffer, uint32_t n);
  // One more than the largest identifier of both tables; 1 when empty.
  uint32_t GetNextResourceId() const;

private:
  struct SState;
  const SEntry* FindEntry(uint32_t id) const;
  bool ReadResourceFileHeader();
  bool ReadToc();

  OwnerPtr<SState> m_state;
};
