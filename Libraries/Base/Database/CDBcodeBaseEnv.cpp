/*
 * Opens dBASE tables for the whole process and tracks every handle that refers to them. OpenTable
 * turns the path into a real path and looks that up in the registry: a file already open there is
 * cloned, any other is opened from disk. Each table gets a record holding the handles bound to it,
 * reached by table address through m_byTable. One lock guards the registry, the maps and the user
 * count, and CloseAll empties them together when the last user goes.
 */
#include "Base/Database/CDBcodeBaseEnv.h"

#include "Base/Database/CDBcodeBaseTable.h"
#include "Base/Strings/TextHelpers.h"
#include "Platform/Dbase/DbfError.h"
#include "Platform/Dbase/DbfPath.h"
#include "Platform/Os/CScopedLock.h"

#include <algorithm>
#include <string>

namespace
{
constexpr std::size_t kRegistryBuckets = 203;
constexpr double kRegistryLoad = 0.75;
}

uint32_t CDBcodeBaseEnv::PathHash::operator()(const ky_string& key) const
{
  // Clearing the top bit keeps the hash within 31 bits: 0x80000005 becomes 5.
  return static_cast<uint32_t>(HashBytes(key.c_str(), static_cast<int>(key.Length()))) & 0x7FFFFFFFu;
}

CDBcodeBaseEnv::CDBcodeBaseEnv() : m_registry(kRegistryBuckets, kRegistryLoad) {}

CDBcodeBaseEnv::~CDBcodeBaseEnv()
{
  CloseAll();
}

CDBTable& CDBcodeBaseEnv::OpenTable(CDBTable& handle, const char* path, const char* filter, int)
{
  CScopedLock lock(&m_lock);
  std::string real;
  if (!path || !RealPathOf(path, real))
  {
    DbfSetError(DbfError::NotFound, "Cannot find '" + std::string(path ? path : "") + "'");
    handle = CDBTable();
    return handle;
  }
  const ky_string key(real.c_str());
  auto entry = m_registry.Find(key);
  auto table = std::make_unique<CDBcodeBaseTable>();
  // Two spellings of one path, such as "a.dbf" and "./a.dbf", resolve to the same key, so the
  // second open becomes a clone of the first table.
  const bool opened = entry != m_registry.end() && !entry->second.empty()
                          ? table->OpenClone(*entry->second.front()->table, filter)
                          : table->OpenFile(path, real.c_str(), filter);
  if (!opened)
  {
    handle = CDBTable();
    return handle;
  }
  // Recorded only after a successful open, so a failed path is resolved on disk again next time.
  m_realPaths.emplace(path, real);
  auto record = std::make_unique<OpenTableRecord>();
  IDBTable* raw = table.get();
  record->table = std::move(table);
  // The table must be in m_byTable before a handle is made for it, because RegisterHandle empties
  // a handle whose table it cannot find.
  m_byTable[reinterpret_cast<uintptr_t>(raw)] = record.get();
  if (entry == m_registry.end())
    entry = m_registry.Insert(key, RecordList()).first;
  entry->second.push_back(std::move(record));
  CDBTable made;
  MakeHandle(made, raw);
  handle = made;
  return handle;
}

bool CDBcodeBaseEnv::RealPathOf(const char* path, std::string& real)
{
  const auto known = m_realPaths.find(path);
  if (known != m_realPaths.end())
  {
    // Only while the file is open: its descriptor keeps it the same file.
    const auto entry = m_registry.Find(ky_string(known->second.c_str()));
    if (entry != m_registry.end() && !entry->second.empty())
    {
      real = known->second;
      return true;
    }
    m_realPaths.erase(known);
  }
  return DbfResolvePath(path, real);
}

const char* CDBcodeBaseEnv::GetTrueFilter()
{
  return ".T.";
}

const char* CDBcodeBaseEnv::GetErrorText()
{
  return DbfLastErrorText();
}

IDBTable* CDBcodeBaseEnv::GetTable(uintptr_t table)
{
  // A plain cast without a lookup: the value must belong to a table that is still open.
  return reinterpret_cast<IDBTable*>(table);
}

void CDBcodeBaseEnv::RegisterHandle(CDBTable* handle, uintptr_t table)
{
  CScopedLock lock(&m_lock);
  const auto it = m_byTable.find(table);
  if (it != m_byTable.end())
    it->second->handles.push_back(handle);
  else
    handle->Detach(); // not one of ours (any more)
}

void CDBcodeBaseEnv::UnregisterHandle(CDBTable* handle, uintptr_t table)
{
  CScopedLock lock(&m_lock);
  const auto it = m_byTable.find(table);
  if (it != m_byTable.end())
  {
    auto& handles = it->second->handles;
    const auto at = std::find(handles.begin(), handles.end(), handle);
    if (at != handles.end())
      handles.erase(at);
  }
  handle->Detach();
}

void CDBcodeBaseEnv::AddUser()
{
  CScopedLock lock(&m_lock);
  ++m_useCount;
}

void CDBcodeBaseEnv::RemoveUser()
{
  CScopedLock lock(&m_lock);
  // CloseAll takes m_lock again while it is held here, so the lock has to be re-entrant.
  if (--m_useCount == 0)
    CloseAll();
}

int32_t CDBcodeBaseEnv::GetUseCount()
{
  CScopedLock lock(&m_lock);
  return m_useCount;
}

void CDBcodeBaseEnv::CloseAll()
{
  CScopedLock lock(&m_lock);
  for (auto entry = m_registry.begin(); entry != m_registry.end(); entry = m_registry.Erase(entry))
  {
    for (auto& record : entry->second)
    {
      // Handles are emptied before their table is destroyed. Detach does not call back into the
      // environment, so the list stays unchanged during the loop.
      for (CDBTable* handle : record->handles)
        handle->Detach();
      // The key is the table's address, so it is erased while the record still owns the table.
      m_byTable.erase(reinterpret_cast<uintptr_t>(record->table.get()));
      record.reset();
    }
  }
  m_realPaths.clear();
}
