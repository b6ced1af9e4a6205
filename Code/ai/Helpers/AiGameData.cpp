#include "ai/Helpers/AiGameData.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/TBuildingType.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "ai/Player/CAiContext.h"

const TLordType* PlayerLordType(const CAiContext& context)
{
  return GetPlayerLordType(context.Player());
}

CTurnNumber CurrentScenarioTurn(const IKelmoraObjectMap* map)
{
  const CScenarioInfo* info = GetScenarioInfo(map);
  return info != nullptr ? info->GetCurrentTurn() : CTurnNumber();
}
