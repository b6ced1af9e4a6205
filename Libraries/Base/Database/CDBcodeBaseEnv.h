#pragma once

#include "Base/Containers/ky_hash_map.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Strings/ky_string.h"
#include "Platform/Os/CCriticalSection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CDBcodeBaseTable;

// The one database environment of the process, reached through
// CProxyCodeBaseEnv. It keeps every table it opened until the last proxy
// goes (or the process ends): releasing the last handle of a table does not
// close it, and opening the same file again makes a clone of it, with its own
// cursor and filter over the same shared file state.
class CDBcodeBaseEnv : public IDBenvironment
{
public:
  CDBcodeBaseEnv();
  ~CDBcodeBaseEnv() override;

  CDBTable& OpenTable(CDBTable& handle, const char* path, const char* filter, int unused) override;
  const char* GetTrueFilter() override;
  const char* GetErrorText() override;
  IDBTable* GetTable(uintptr_t table) override;
  void RegisterHandle(CDBTable* handle, uintptr_t table) override;
  void UnregisterHandle(CDBTable* handle, uintptr_t table) override;

  // Proxies count themselves here; when the last one goes every table is
  // closed and every handle becomes empty.
  void AddUser();
  void RemoveUser();
  int32_t GetUseCount();

private:
  struct OpenTableRecord
  {
    std::unique_ptr<CDBcodeBaseTable> table;
    std::vector<CDBTable*> handles;
  };
  using RecordList = std::vector<std::unique_ptr<OpenTableRecord>>;

  struct PathHash
  {
    uint32_t operator()(const ky_string& key) const;
  };

  void CloseAll();
  // The real path of a table's file: the one found for the same path text
  // while that file is open here, else resolved on disk.
  bool RealPathOf(const char* path, std::string& real);

  // Open tables by the real path of their file.
  ky_hash_map<ky_string, RecordList, PathHash> m_registry;
  int32_t m_useCount = 0;
  CCriticalSection m_lock;
  // The record of each open table, for the handle bookkeeping.
  std::unordered_map<uintptr_t, OpenTableRecord*> m_byTable;
  // Path texts already resolved, with the real path of their open file; the
  // game opens its tables by the same few texts many times.
  std::unordered_map<std::string, std::string> m_realPaths;
};
