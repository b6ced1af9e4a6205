/*
 * Finds records of a resource file by name. The constructor opens the file and loads the name map
 * once; each lookup then turns the name into an identifier through FindId and asks the reader for
 * that record.
 */
#include "Base/Files/CWdbIndex.h"

#include "Base/Files/CResourceFile.h"
#include "Base/Files/WdbNames.h"

struct CWdbIndex::SState
{
  OwnerPtr<CResourceFile> reader;
  WdbNameMap names;
};

CWdbIndex::CWdbIndex(const char* path) : m_state(new SState)
{
  m_state->reader.Reset(new CResourceFile(path));
  if (!m_state->reader->IsOpen() || !LoadWdbNameIndex(*m_state->reader, m_state->names))
  {
    // A null reader is what IsOpen reports as closed; the map is cleared too, since a failed load
    // can leave part of the names in it.
    m_state->reader.Reset();
    m_state->names.Clear();
  }
}

CWdbIndex::~CWdbIndex() = default;

bool CWdbIndex::IsOpen() const
{
  return m_state->reader.Get() != nullptr;
}

bool CWdbIndex::FindId(const char* name, uint32_t& id) const
{
  char key[9];
  NormalizeWdbName(key, name);
  auto found = m_state->names.Find(quick_string<8>(key));
  if (found == m_state->names.end())
  {
    return false;
  }
  id = found->second;
  return true;
}

bool CWdbIndex::HasName(const char* name) const
{
  uint32_t id = 0;
  return FindId(name, id);
}

int64_t CWdbIndex::GetRecordSize(const char* name) const
{
  uint32_t id = 0;
  uint32_t size = 0;
  // IsOpen comes first because a closed index has no reader to ask.
  if (!IsOpen() || !FindId(name, id) || !m_state->reader->GetRecordSize(id, size))
  {
    return -1;
  }
  return size;
}

bool CWdbIndex::ReadRecord(const char* name, void* buffer)
{
  uint32_t id = 0;
  uint32_t size = 0;
  return IsOpen() && FindId(name, id) && m_state->reader->GetRecordSize(id, size) &&
         m_state->reader->ReadRecord(id, buffer, size);
}
