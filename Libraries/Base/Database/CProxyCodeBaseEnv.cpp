/*
 * Counts itself as a user of the shared environment for as long as it lives and forwards each call
 * to it.
 */
#include "Base/Database/CProxyCodeBaseEnv.h"

CProxyCodeBaseEnv::CProxyCodeBaseEnv(const SmartPtr<CDBcodeBaseEnv>& shared) : m_shared(shared)
{
  m_shared->AddUser();
}

CProxyCodeBaseEnv::~CProxyCodeBaseEnv()
{
  // May close every table if this was the last user; m_shared is released only after this body, so
  // the environment still exists during the call.
  m_shared->RemoveUser();
}

CDBTable& CProxyCodeBaseEnv::OpenTable(CDBTable& handle, const char* path, const char* filter, int unused)
{
  return m_shared->OpenTable(handle, path, filter, unused);
}

const char* CProxyCodeBaseEnv::GetTrueFilter()
{
  return m_shared->GetTrueFilter();
}

const char* CProxyCodeBaseEnv::GetErrorText()
{
  return m_shared->GetErrorText();
}

IDBTable* CProxyCodeBaseEnv::GetTable(uintptr_t table)
{
  return m_shared->GetTable(table);
}

void CProxyCodeBaseEnv::RegisterHandle(CDBTable* handle, uintptr_t table)
{
  m_shared->RegisterHandle(handle, table);
}

void CProxyCodeBaseEnv::UnregisterHandle(CDBTable* handle, uintptr_t table)
{
  m_shared->UnregisterHandle(handle, table);
}

CDBTable& CProxyCodeBaseEnv::MakeHandle(CDBTable& handle, IDBTable* table)
{
  // The inherited version would bind the handle to this proxy, which may be destroyed before the
  // handle.
  return m_shared->MakeHandle(handle, table);
}
