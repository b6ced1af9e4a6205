#include "Engine/Images/CNamedRecordIndex.h"

#include "Base/Files/CResourceFile.h"
#include "Base/Streams/LittleEndian.h"
#include "Base/Strings/quick_string.h"
#include "Engine/Images/NamedRecordFormat.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

using namespace NamedRecordFormat;

struct CNamedRecordIndex::SState
{
  OwnerPtr<CResourceFile> file;
  // Sorted by name, one entry per name (the first the file lists).
  std::vector<std::pair<quick_string<kNameLength>, uint32_t>> index;
};

namespace
{
// Entries read at once when the index is loaded (about 32 KB).
constexpr uint64_t kEntriesPerRead = 128;

bool NameBefore(const std::pair<quick_string<kNameLength>, uint32_t>& a,
                const std::pair<quick_string<kNameLength>, uint32_t>& b)
{
  return a.first < b.first;
}
}

CNamedRecordIndex::CNamedRecordIndex(const char* fileName) : m_state(new SState)
{
  m_state->file.Reset(new CResourceFile(fileName));
  if (!m_state->file->IsOpen() || !CheckHeader() || !LoadIndex())
  {
    m_state->file.Reset();
    m_state->index.clear();
  }
}

CNamedRecordIndex::~CNamedRecordIndex() = default;

bool CNamedRecordIndex::CheckHeader()
{
  uint32_t size = 0;
  uint8_t header[kHeaderSize];
  return m_state->file->GetRecordSize(kHeaderRecord, size) && size == kHeaderSize &&
         m_state->file->ReadRecord(kHeaderRecord, header, kHeaderSize) &&
         std::memcmp(header, "KFF", 4) == 0 && GetLE32(header + 4) == kVersion;
}

// The record's size must be exactly the count's entries behind the count,
// computed wide so that no count can wrap it into a match.
bool CNamedRecordIndex::LoadIndex()
{
  CResourceFile& file = *m_state->file;
  uint32_t size = 0;
  uint8_t countBytes[4];
  if (!file.GetRecordSize(kIndexRecord, size) ||
      !file.ReadRecord(kIndexRecord, countBytes, sizeof(countBytes)))
  {
    return false;
  }
  const uint64_t count = GetLE32(countBytes);
  if (count * kEntrySize + 4 != size)
  {
    return false;
  }
  if (!ReadEntries(count))
  {
    return false;
  }
  // Sorted once rather than inserted one by one in the file's order, which
  // moved half the table for every other clip of a large container.
  std::vector<std::pair<quick_string<kNameLength>, uint32_t>>& index = m_state->index;
  std::stable_sort(index.begin(), index.end(), NameBefore);
  index.erase(std::unique(index.begin(), index.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              index.end());
  return true;
}

// Reads a slice of entries at a time into one small buffer that stays in
// the cache: the clips' indexes are 300 to 450 KB, of which each entry's
// name and record (19 of its 260 bytes) are used.
bool CNamedRecordIndex::ReadEntries(uint64_t count)
{
  const uint64_t slice = std::min<uint64_t>(count, kEntriesPerRead);
  std::unique_ptr<uint8_t[]> entries;
  try
  {
    entries = std::make_unique_for_overwrite<uint8_t[]>(slice * kEntrySize);
    m_state->index.reserve(count);
  }
  catch (const std::bad_alloc&)
  {
    return false;
  }
  for (uint64_t first = 0; first < count; first += slice)
  {
    const uint64_t inSlice = std::min(slice, count - first);
    if (!m_state->file->ReadRecordPart(kIndexRecord, static_cast<uint32_t>(4 + first * kEntrySize),
                                       entries.get(), static_cast<uint32_t>(inSlice * kEntrySize)))
    {
      return false;
    }
    AddEntries(entries.get(), inSlice);
  }
  return true;
}

void CNamedRecordIndex::AddEntries(const uint8_t* entries, uint64_t count)
{
  for (uint64_t i = 0; i < count; ++i)
  {
    const uint8_t* entry = entries + i * kEntrySize;
    char name[kNameLength + 1] = {};
    std::memcpy(name, entry, kNameLength);
    m_state->index.emplace_back(quick_string<kNameLength>(name), GetLE32(entry + kNameField));
  }
}

bool CNamedRecordIndex::IsOpen() const
{
  return m_state->file && m_state->file->IsOpen();
}

ky_string CNamedRecordIndex::GetFileName() const
{
  return IsOpen() ? m_state->file->GetFileName() : ky_string();
}

OsFile CNamedRecordIndex::OpenRecord(const char* name, uint32_t* size) const
{
  if (!IsOpen() || !name)
  {
    return kInvalidOsFile;
  }
  char key[kNameLength + 1] = {};
  for (int i = 0; i < kNameLength && name[i]; ++i)
  {
    char c = name[i];
    key[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const std::pair<quick_string<kNameLength>, uint32_t> wanted(quick_string<kNameLength>(key), 0);
  const auto found = std::lower_bound(m_state->index.begin(), m_state->index.end(), wanted, NameBefore);
  uint32_t position = 0;
  uint32_t bytes = 0;
  if (found == m_state->index.end() || wanted.first < found->first ||
      !m_state->file->GetRecordOffset(found->second, position) ||
      !m_state->file->GetRecordSize(found->second, bytes))
  {
    return kInvalidOsFile;
  }
  OsFile handle = OsOpenFile(m_state->file->GetFileName().c_str(), true, OPEN_EXISTING);
  if (handle == kInvalidOsFile)
  {
    return kInvalidOsFile;
  }
  if (OsSeekFile(handle, position, FILE_BEGIN) != position)
  {
    OsCloseFile(handle);
    return kInvalidOsFile;
  }
  if (size)
  {
    *size = bytes;
  }
  return handle;
}
