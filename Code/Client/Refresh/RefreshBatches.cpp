/*
 * Splits a set of scenario objects into refresh messages by measuring framed sizes. Each object
 * found in the source is framed alone, the size of an empty refresh is taken off, and the rest is
 * added to a running total that decides when the next refresh starts.
 */
#include "Client/Refresh/RefreshBatches.h"

#include "Base/Streams/CStreamBits.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Network2/CNetMsg.h"
#include "Network2/NetMsgFraming.h"
#include "Scenario/CKelmoraScenarioMap.h"

namespace
{
// The framed size of a refresh; 0 when it cannot be framed.
int FramedSize(CRefreshInfo& refresh)
{
  CStreamBits stream;
  return WriteNetMsg(refresh, stream) ? stream.GetSize() : 0;
}

// The bytes that one object adds to a refresh; 0 when it cannot be sent.
int ObjectSize(const CKelmoraScenarioMap& source, CKelmoraID id, int emptySize)
{
  CRefreshInfo alone(*source.GetScenarioId());
  if (!alone.AddObject(source, id))
  {
    return 0;
  }
  const int size = FramedSize(alone);
  // The empty frame's bytes count once per refresh, not once per object: with an emptySize of 60,
  // an object framed alone at 200 bytes adds 140.
  return size > 0 ? size - emptySize : 0;
}
}

bool BuildRefreshes(const CKelmoraScenarioMap& source, const NetIdSet& ids,
                    std::vector<OwnerPtr<CRefreshInfo>>& refreshes)
{
  const CKelmoraID scenario = *source.GetScenarioId();
  CRefreshInfo empty(scenario);
  const int emptySize = FramedSize(empty);
  bool all = true;
  OwnerPtr<CRefreshInfo> current;
  int currentSize = 0;
  for (const CKelmoraID& id : ids)
  {
    const int size = ObjectSize(source, id, emptySize);
    if (size <= 0)
    {
      all = false;
      continue;
    }
    // A total of exactly kMaxSize still fits.
    if (current && currentSize + size > CNetMsg::kMaxSize)
    {
      // The move has to leave current null, because the next check relies on that to open a new
      // refresh.
      refreshes.push_back(std::move(current));
    }
    if (!current)
    {
      current.Reset(new CRefreshInfo(scenario));
      currentSize = emptySize;
    }
    current->AddObject(source, id);
    currentSize += size;
  }
  if (current)
  {
    refreshes.push_back(std::move(current));
  }
  return all;
}
