/*
 * Turns the stored player id into live objects on every call: the player through the map, then its
 * attitudes row through the global data. No result is cached here, so callers see the current
 * state and have to accept null.
 */
#include "ai/Player/CAiContext.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/World/CAiAttitudesTable.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/PlayerMeans.h"

// Taking a share here opens the logs if no other holder has them open.
CAiContext::CAiContext(IKelmoraObjectMap* objectMap, const CKelmoraID& playerId,
                       CServerActions* serverActions)
    : map(objectMap), player(playerId), actions(serverActions), logs(CAiLogs::Share())
{
}

CKelPlayer* CAiContext::Player() const
{
  return FindPlayer(map, player);
}

const CAiAttitudes* CAiContext::Attitudes() const
{
  const CKelPlayer* owner = Player();
  const CGlobalData* data = CGlobalData::Get();
  if (owner == nullptr || owner->GetAttitude() == nullptr || data == nullptr ||
      data->GetAiAttitudes() == nullptr)
  {
    return nullptr;
  }
  return data->GetAiAttitudes()->Find(*owner->GetAttitude());
}

const char* CAiContext::PlayerName() const
{
  const CKelPlayer* owner = Player();
  return owner != nullptr ? owner->GetName() : "";
}
