/*
 * Creates the shared environment on first use and hands out counted proxies on it, all under one
 * creation lock.
 */
#include "Base/Database/OpenDbEnvironment.h"

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/CDBcodeBaseEnv.h"
#include "Base/Database/CProxyCodeBaseEnv.h"
#include "Platform/Os/CScopedLock.h"

namespace
{
// Guards the creation of the shared environment; both live until the
// process ends.
CCriticalSection& CreationLock()
{
  static CCriticalSection lock;
  return lock;
}

SmartPtr<CDBcodeBaseEnv>& SharedEnvironment()
{
  static SmartPtr<CDBcodeBaseEnv> shared;
  return shared;
}
}

IDBenvironment* OpenDbEnvironment(const char*)
{
  // The lock is fetched before the shared pointer, so it is constructed first and, at process end,
  // destroyed last.
  CCriticalSection& creation = CreationLock();
  CScopedLock lock(&creation);
  SmartPtr<CDBcodeBaseEnv>& shared = SharedEnvironment();
  if (!shared)
    shared.Reset(new CDBcodeBaseEnv);
  return new CProxyCodeBaseEnv(shared);
}

int CountDbEnvironmentUsers()
{
  CCriticalSection& creation = CreationLock();
  CScopedLock lock(&creation);
  const SmartPtr<CDBcodeBaseEnv>& shared = SharedEnvironment();
  // Asking for the count before the first open answers 0 and creates nothing.
  return shared ? shared->GetUseCount() : 0;
}
