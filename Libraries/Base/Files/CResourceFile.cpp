/*
 * Opens a container, loads its two tables of contents into hash maps, and then reads record data
 * from the file on demand. The constructor parses in file order, header first and tables next,
 * each step starting from what the one before left. An error text set at any step makes IsOpen
 * false, and FindEntry then answers null for every identifier. Lookups use tableA alone; tableB
 * only counts toward the next identifier. Reads share one file position, so calls on the same
 * object must not overlap.
 */
#include "Base/Files/CResourceFile.h"

#include "Base/Containers/ky_hash_map.h"
#include "Base/Streams/LittleEndian.h"
#include "Platform/Os/FileHandles.h"

#include <cstring>
#include <memory>

namespace
{
using EntryMap = ky_hash_map<uint32_t, CResourceFile::SEntry>;

const char kErrorOpening[] = "KyDB: Error opening file";
const char kErrorHeader[] = "KyDB: Error reading file header";
const char kInvalidHeader[] = "KyDB: Invalid file header";
const char kInvalidVersion[] = "KyDB: Invalid version";
const char kErrorToc[] = "KyDB: Error reading TOC";

constexpr uint32_t kEntrySize = 16;

bool ReadU32(OsFile file, uint32_t& value)
{
  unsigned char bytes[4];
  if (OsReadFile(file, bytes, sizeof(bytes)) != sizeof(bytes))
  {
    return false;
  }
  value = GetLE32(bytes);
  return true;
}
}

// The maps are filled during construction and not changed afterwards, so the pointers FindEntry
// gives out last as long as the object.
struct CResourceFile::SState
{
  ky_string path;
  ky_string error;
  OsFile file = kInvalidOsFile;
  int64_t fileSize = 0;
  uint32_t tocOffset = 0;
  uint32_t nextId = 1;
  EntryMap tableA;
  EntryMap tableB;
};

CResourceFile::CResourceFile(const char* path) : m_state(new SState)
{
  SState& state = *m_state;
  state.path = path;
  state.file = OsOpenFile(path, true, OPEN_EXISTING);
  if (state.file == kInvalidOsFile)
  {
    state.error = kErrorOpening;
    return;
  }
  state.fileSize = OsFileSize(state.file);
  if (ReadResourceFileHeader() && ReadToc())
  {
    // Both tables count, so a new identifier clashes with neither: 3 and 7 in tableA with 9 in
    // tableB give 10.
    uint32_t largest = 0;
    for (const EntryMap* table : {&state.tableA, &state.tableB})
    {
      for (const auto& item : *table)
      {
        largest = item.first > largest ? item.first : largest;
      }
    }
    state.nextId = largest + 1;
  }
}

CResourceFile::~CResourceFile()
{
  // Tests the handle rather than IsOpen, because a file that opened but failed its checks still
  // has to be closed.
  if (m_state->file != kInvalidOsFile)
  {
    OsCloseFile(m_state->file);
  }
}

bool CResourceFile::ReadResourceFileHeader()
{
  SState& state = *m_state;
  // These 24 bytes and the table offset read after them make up the 28 of kHeaderSize.
  unsigned char header[24];
  if (OsReadFile(state.file, header, sizeof(header)) != sizeof(header))
  {
    state.error = kErrorHeader;
    return false;
  }
  // Five bytes are compared: the four letters and the zero that ends the literal.
  if (std::memcmp(header, "KYDB", 5) != 0)
  {
    state.error = kInvalidHeader;
    return false;
  }
  if (GetLE32(header + 8) != kVersion)
  {
    state.error = kInvalidVersion;
    return false;
  }
  if (!ReadU32(state.file, state.tocOffset))
  {
    state.error = kErrorHeader;
    return false;
  }
  return true;
}

// Reads both tables. The count of a table must fit in the rest of the file,
// and every readable record must lie wholly inside the file, so that a damaged
// table can neither allocate without bound nor point a read outside the file.
bool CResourceFile::ReadToc()
{
  SState& state = *m_state;
  bool good = true;
  // A zero offset means there are no tables, which is accepted only for a file that is nothing but
  // its header.
  if (state.tocOffset == 0)
  {
    good = state.fileSize == kHeaderSize;
  }
  else if (OsSeekFile(state.file, state.tocOffset, FILE_BEGIN) != state.tocOffset)
  {
    good = false;
  }
  // The tables lie one after the other, so the second count is read where the first table's
  // entries ended.
  for (EntryMap* table : {&state.tableA, &state.tableB})
  {
    if (!good || state.tocOffset == 0)
    {
      break;
    }
    uint32_t count = 0;
    int64_t at = OsSeekFile(state.file, 0, FILE_CURRENT);
    // The position was taken before the count, hence the 4. With 100 bytes and a table at 28, 68
    // remain: 4 entries (64 bytes) fit, 5 do not. The 64-bit product cannot wrap.
    good = ReadU32(state.file, count) && static_cast<int64_t>(count) * kEntrySize <= state.fileSize - at - 4;
    // The table in one read (its size is bounded by the file's above).
    const std::size_t tableBytes = good ? static_cast<std::size_t>(count) * kEntrySize : 0;
    const auto entries = std::make_unique_for_overwrite<unsigned char[]>(tableBytes);
    good = good && OsReadFile(state.file, entries.get(), tableBytes) == tableBytes;
    for (uint32_t i = 0; good && i < count; ++i)
    {
      const unsigned char* bytes = entries.get() + static_cast<std::size_t>(i) * kEntrySize;
      SEntry entry{GetLE32(bytes), GetLE32(bytes + 4), GetLE32(bytes + 8), GetLE32(bytes + 12)};
      // Summed in 64 bits so that large fields cannot wrap past the check. Position 28 and size 10
      // end at 66.
      int64_t end = static_cast<int64_t>(entry.position) + kRecordHeaderSize + entry.size;
      good =
          good && (table != &state.tableA || end <= state.fileSize) && table->Insert(entry.id, entry).second;
    }
  }
  if (!good)
  {
    // One bad entry rejects both tables, and nextId keeps its initial 1.
    state.error = kErrorToc;
    state.tableA.Clear();
    state.tableB.Clear();
  }
  return good;
}

bool CResourceFile::IsOpen() const
{
  return m_state->file != kInvalidOsFile && m_state->error.IsEmpty();
}

const ky_string& CResourceFile::GetError() const
{
  return m_state->error;
}

const ky_string& CResourceFile::GetFileName() const
{
  return m_state->path;
}

const CResourceFile::SEntry* CResourceFile::FindEntry(uint32_t id) const
{
  if (!IsOpen())
  {
    return nullptr;
  }
  auto found = m_state->tableA.Find(id);
  return found != m_state->tableA.end() ? &found->second : nullptr;
}

bool CResourceFile::HasRecord(uint32_t id) const
{
  return FindEntry(id) != nullptr;
}

bool CResourceFile::GetRecordSize(uint32_t id, uint32_t& size) const
{
  const SEntry* entry = FindEntry(id);
  size = entry ? entry->size : 0;
  return entry != nullptr;
}

bool CResourceFile::GetRecordOffset(uint32_t id, uint32_t& position) const
{
  const SEntry* entry = FindEntry(id);
  position = entry ? entry->position + kRecordHeaderSize : 0;
  return entry != nullptr;
}

bool CResourceFile::ReadRecord(uint32_t id, void* buffer, uint32_t n)
{
  return ReadRecordPart(id, 0, buffer, n);
}

bool CResourceFile::ReadRecordPart(uint32_t id, uint32_t from, void* buffer, uint32_t n)
{
  const SEntry* entry = FindEntry(id);
  // The 64-bit sum cannot wrap. For a record of 10 bytes, from 8 with n 2 passes and n 3 fails.
  if (!entry || static_cast<uint64_t>(from) + n > entry->size)
  {
    return false;
  }
  int64_t data = static_cast<int64_t>(entry->position) + kRecordHeaderSize + from;
  if (OsSeekFile(m_state->file, data, FILE_BEGIN) != data)
  {
    return false;
  }
  return n == 0 || OsReadFile(m_state->file, buffer, n) == n;
}

uint32_t CResourceFile::GetNextResourceId() const
{
  return m_state->nextId;
}
