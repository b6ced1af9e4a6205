/*
 * Looks up lord types, the current turn and a leader upgrade by following ids and links from the
 * map or context, with a fallback where a link is absent. Choosing an upgrade joins two sources:
 * the choices the rules offer the leader and the priority table of the player's lord.
 */
#include "ai/Helpers/AiGameData.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordType.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/TBuildingType.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Server/Rules/PlayerMeans.h"
#include "ai/Player/CAiContext.h"

#include <vector>

const TLordType* PlayerLordType(const CAiContext& context)
{
  return GetPlayerLordType(context.Player());
}

CTurnNumber CurrentScenarioTurn(const IKelmoraObjectMap* map)
{
  const CScenarioInfo* info = GetScenarioInfo(map);
  return info != nullptr ? info->GetCurrentTurn() : CTurnNumber();
}

const CLordLeaderUpg::Entry* ChooseLeaderUpgrade(const IKelmoraObjectMap* map, const CKelmoraID& player,
                                                 const CKelStack& stack)
{
  std::vector<CKelmoraID> choices;
  const TLordType* lord = GetPlayerLordType(FindPlayer(map, player));
  const CLordLeaderUpg* table = lord != nullptr ? lord->GetLeaderUpgrades() : nullptr;
  if (table == nullptr || stack.GetLeaderId() == nullptr ||
      !GetLeaderUpgradeChoices(&choices, *stack.GetLeaderId(), player, map))
  {
    return nullptr;
  }
  const CLordLeaderUpg::Entry* selected = nullptr;
  for (const CKelmoraID& choice : choices)
  {
    auto entry = table->Find(choice);
    // Strictly greater, so of two choices with equal priority the earlier one stays; priorities of
    // 3, 7 and 7 select the second.
    if (entry != table->End() && entry->priority > 0 &&
        (selected == nullptr || entry->priority > selected->priority))
    {
      // Points into the lord's table, so the result lives no longer than that entry.
      selected = &*entry;
    }
  }
  return selected;
}
