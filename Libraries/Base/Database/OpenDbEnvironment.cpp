#include "Base/OpenDbEnvironment.h"

#include "Base/CDBcodeBaseEnv.h"
#include "Base/CProxyCodeBaseEnv.h"
#include "Base/SmartPtr.h"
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
  CCriticalSection& creation = CreationLock();
  CScopedLock lock(&creation);
  lock.Lock();
  SmartPtr<CDBcodeBaseEnv>& shared = SharedEnvironment();
  if (!shared)
    shared.Reset(new CDBcodeBaseEnv);
  return new CProxyCodeBaseEnv(shared);
}
