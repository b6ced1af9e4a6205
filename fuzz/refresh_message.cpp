// A refresh as a client receives it: the scenario's objects are read from the
// frame, applied to a data cache of that scenario, and the refresh is framed
// again.
#include "Support/FuzzGameData.h"

#include "Base/Streams/CStreamBits.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Client/Session/CKelDataCache.h"
#include "Data/Texts/Language.h"
#include "Network2/CNetMsg.h"
#include "Network2/CNetMsg_exception.h"
#include "Network2/NetMsgFraming.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  zvfuzz::LoadGameData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size > static_cast<size_t>(CNetMsg::kMaxSize))
    return 0;
  CRefreshInfo refresh;
  CStreamBits in(data, static_cast<int>(size), false);
  try
  {
    if (!ReadNetMsg(refresh, in))
      return 0;
  }
  catch (const CNetMsg_exception&)
  {
    return 0;
  }
  CStreamBits out;
  WriteNetMsg(refresh, out);
  CKelDataCache cache(nullptr, refresh.GetScenarioId());
  for (const CKelmoraID& id : refresh.GetObjectIds())
  {
    cache.ApplyObject(refresh.TakeObject(id));
  }
  return 0;
}
