#include "Engine/Images/CNamedRecordIndex.h"

#include "Base/Containers/ky_o_c_s.h"
#include "Base/Files/CResourceFile.h"
#include "Base/Streams/LittleEndian.h"
#include "Base/Strings/quick_string.h"
#include "Engine/Images/NamedRecordFormat.h"

#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

using namespace NamedRecordFormat;

struct CNamedRecordIndex::SState
{
  OwnerPtr<CResourceFile> file;
  ky_o_c_s<std::pair<quick_string<kNameLength>, unsigned long>> index;
};

CNamedRecordIndex::CNamedRecordIndex(const char* fileName) : m_state(new SState)
{
  m_state->file.Reset(new CResourceFile(fileName));
  if (!m_state->file->IsOpen() || !CheckHeader() || !LoadIndex())
  {
    m_state->file.Reset();
    m_state->index.Clear();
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
  // Left unfilled: the read writes every byte of it.
  std::unique_ptr<uint8_t[]> record;
  try
  {
    record = std::make_unique_for_overwrite<uint8_t[]>(size);
    m_state->index.Reserve(count);
  }
  catch (const std::bad_alloc&)
  {
    return false;
  }
  if (!file.ReadRecord(kIndexRecord, record.get(), size))
  {
    return false;
  }
  for (uint64_t i = 0; i < count; ++i)
  {
    const uint8_t* entry = record.get() + 4 + i * kEntrySize;
    char name[kNameLength + 1] = {};
    std::memcpy(name, entry, kNameLength);
    m_state->index.Insert({quick_string<kNameLength>(name), GetLE32(entry + kNameField)});
  }
  return true;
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
  auto found = m_state->index.Find(quick_string<kNameLength>(key));
  uint32_t position = 0;
  uint32_t bytes = 0;
  if (found == m_state->index.end() ||
      !m_state->file->GetRecordOffset(static_cast<uint32_t>(found->second), position) ||
      !m_state->file->GetRecordSize(static_cast<uint32_t>(found->second), bytes))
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
