#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/CDBcodeBaseEnv.h"
#include "Base/Database/IDBenvironment.h"

// A counted reference to the shared environment. Every operation goes to the
// shared environment unchanged, so the handles a proxy opens are bound to the
// shared environment itself and outlive the proxy while other proxies exist.
class CProxyCodeBaseEnv : public IDBenvironment
{
public:
  explicit CProxyCodeBaseEnv(const SmartPtr<CDBcodeBaseEnv>& shared);
  ~CProxyCodeBaseEnv() override;
  CProxyCodeBaseEnv(const CProxyCodeBaseEnv&) = delete;
  CProxyCodeBaseEnv& operator=(const CProxyCodeBaseEnv&) = delete;

  CDBTable& OpenTable(CDBTable& handle, const char* path, const char* filter, int unused) override;
  const char* GetTrueFilter() override;
  const char* GetErrorText() override;
  IDBTable* GetTable(uintptr_t table) override;
  void RegisterHandle(CDBTable* handle, uintptr_t table) override;
  void UnregisterHandle(CDBTable* handle, uintptr_t table) override;
  CDBTable& MakeHandle(CDBTable& handle, IDBTable* table) override;

private:
  SmartPtr<CDBcodeBaseEnv> m_shared;
};
