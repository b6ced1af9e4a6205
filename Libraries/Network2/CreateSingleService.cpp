#include "Network2/CreateSingleService.h"

#include "Network2/impl/CNetSingleService.h"

bool CreateSingleService(IKyNetService** out, CLogFile* log)
{
  IKyNetService* service = new CNetSingleService(log);
  if (out)
  {
    *out = service;
  }
  else
  {
    delete service;
  }
  return true;
}
