/*
 * Applies what a lord and the difficulty give a player at the start: a leader of the lord's kind,
 * a building in the capital and a multiplied bank. The public functions look the player up by id
 * and change the map through Apply calls. GiveLordBuilding only picks a category and leaves the
 * search to AddLordBuildingOfCategory. A missing lord or table ends the function that needs it
 * with false before it has changed the map.
 */
#include "Server/Logic/GameStart.h"

#include "Base/CCurrency.h"
#include "Data/Campaigns/CKelCampaign.h"
#include "Data/Campaigns/CampaignList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordBuildingList.h"
#include "Data/Races/TLordType.h"
#include "Data/Units/IUsLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CGlobalVariables.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/TBuildingType.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddCapitalBuilding.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackLeader.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitName.h"
#include "Server/Logic/PlayerSlot.h"
#include "Server/Rules/Hiring.h"
#include "Server/Rules/UnitLookups.h"

#include <string>
#include <vector>

namespace
{
// Whether the scenario continues a race campaign after its first scenario.
// Single scenarios are filed under the first campaign, which no race plays.
bool IsLaterCampaignScenario(const CScenarioInfo& info, const CKelmoraID& scenarioId)
{
  // Must come before the campaign lookup: a single scenario that is not the first entry of that
  // campaign would otherwise count as a later one.
  if (info.GetCampaignId() == CampaignId(1))
  {
    return false;
  }
  const SmartPtr<CampaignList> campaigns = GetCampaignList();
  const CKelCampaign* campaign = campaigns ? campaigns->Find(info.GetCampaignId()) : nullptr;
  // In a campaign of A, B, C, A gives false while B and C give true. A campaign that is unknown or
  // empty gives false, so the leader is still changed.
  return campaign != nullptr && campaign->Begin() != campaign->End() &&
         campaign->Begin()->scenarioId != scenarioId;
}

const LLeaderCategory& LordLeaderCategory(const LLordCategory& lord)
{
  if (lord == LLordCategory::L_WARRIOR)
  {
    return LLeaderCategory::L_FIGHTER;
  }
  if (lord == LLordCategory::L_DIPLOMAT)
  {
    return LLeaderCategory::L_EXPLORER;
  }
  // Reached by every lord that is neither warrior nor diplomat.
  return LLeaderCategory::L_MAGE;
}

// The first leader type the player may hire of that kind; invalid when none.
CKelmoraID FindHireableLeader(const IKelmoraObjectMap* objectMap, const CKelmoraID& playerId,
                              const LLeaderCategory& category)
{
  std::vector<CKelmoraID> leaders;
  GetHireableLeaders(objectMap, playerId, &leaders);
  // The first match wins, so the order in which GetHireableLeaders fills the list decides between
  // two types of one category. Types that are not leaders are skipped.
  for (const CKelmoraID& type : leaders)
  {
    const IUsLeader* leader = CastToLeader(FindGameUnitType(type));
    if (leader != nullptr && leader->GetCategory() != nullptr && *leader->GetCategory() == category)
    {
      return type;
    }
  }
  return CKelmoraID::Invalid();
}
}

bool GiveLordLeader(IKelmoraObjectMap* objectMap, const PlayerSlot& slot)
{
  const CScenarioInfo* info = GetScenarioInfo(objectMap);
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(objectMap, &slot.playerId);
  const LLordCategory* lord = player != nullptr ? player->GetLordCategory() : nullptr;
  if (info == nullptr || lord == nullptr || IsLaterCampaignScenario(*info, *objectMap->GetScenarioId()))
  {
    return false;
  }
  // Each lookup yields null when the one before it did, so the single test of the leader below
  // also covers a missing capital, a capital without a stack and a stack without a leader.
  const CCapital* capital = GetPlayerCapital(slot.playerId, objectMap);
  const CKelmoraID* stackId = capital != nullptr ? capital->GetStackId() : nullptr;
  const CKelStack* stack = stackId != nullptr ? FindObjectAs<CKelStack>(objectMap, stackId) : nullptr;
  const CKelmoraID* leaderId = stack != nullptr ? stack->GetLeaderId() : nullptr;
  const CKelUnit* leader = leaderId != nullptr ? FindCreatedUnit(objectMap, *leaderId) : nullptr;
  if (leader == nullptr)
  {
    return false;
  }
  // The name and the stack's id are copied before the change, because the pointers they come from
  // may not outlive it. A leader without a name gives an empty string.
  const std::string name = leader->GetName() != nullptr ? leader->GetName() : "";
  const CKelmoraID type = FindHireableLeader(objectMap, slot.playerId, LordLeaderCategory(*lord));
  const CKelmoraID stackKey = *stackId;
  if (!type.IsValid() || !ApplyChangeStackLeader(stackKey, type, objectMap, 1))
  {
    return false;
  }
  // The new leader goes by the old one's name; a leader that had none
  // keeps its type's.
  stack = FindObjectAs<CKelStack>(objectMap, &stackKey);
  // Read again after the change, since the earlier id belongs to the leader that was replaced.
  leaderId = stack != nullptr ? stack->GetLeaderId() : nullptr;
  if (leaderId != nullptr && !name.empty())
  {
    ApplyChangeUnitName(*leaderId, name.c_str(), objectMap, 1);
  }
  // True once the leader has changed, even if the renaming was skipped or did not succeed.
  return true;
}

bool GiveLordBuilding(IKelmoraObjectMap* objectMap, const PlayerSlot& slot)
{
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(objectMap, &slot.playerId);
  const LLordCategory* lord = player != nullptr ? player->GetLordCategory() : nullptr;
  if (lord == nullptr)
  {
    return false;
  }
  if (*lord == LLordCategory::L_DIPLOMAT)
  {
    return AddLordBuildingOfCategory(objectMap, slot.playerId, LBuildingCategory::L_GUILD);
  }
  if (*lord == LLordCategory::L_MAGE)
  {
    return AddLordBuildingOfCategory(objectMap, slot.playerId, LBuildingCategory::L_MAGIC);
  }
  // A warrior ends up here and gets no building.
  return false;
}

bool AddLordBuildingOfCategory(IKelmoraObjectMap* objectMap, const CKelmoraID& playerId,
                               const LBuildingCategory& category)
{
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(objectMap, &playerId);
  const TLordType* lord = GetPlayerLordType(player);
  const TGlobalTable* buildings = LoadedTable(&CGlobalData::GetBuildings);
  if (lord == nullptr || lord->GetBuildingList() == nullptr || buildings == nullptr)
  {
    return false;
  }
  for (const TGlobalTable::Entry& entry : *buildings)
  {
    // An entry that is not a building type casts to null and is passed over.
    const auto* building = dynamic_cast<const TBuildingType*>(entry.second);
    if (building != nullptr && building->GetCategory() == category &&
        lord->GetBuildingList()->Contains(entry.first))
    {
      // A gift: the player's own building turn stays as it is.
      const CTurnNumber* turn = player->GetConstructionTurn();
      // The stored turn is handed back unchanged, or -1 when the player has none. The loop ends
      // with this first match whatever the result: if it cannot be added, no other building is
      // tried.
      return ApplyPlayerAddCapitalBuilding(playerId, entry.first, turn != nullptr ? *turn : CTurnNumber(-1),
                                           objectMap, 1);
    }
  }
  return false;
}

// Nothing here tests whether a person plays alone; the caller decides that. It must also run just
// once per game, as each call multiplies again: with a bonus of 2, a bank of 100 becomes 200 and
// then 400.
bool ApplyStartBankBonus(IKelmoraObjectMap* objectMap, const PlayerSlot& slot)
{
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(objectMap, &slot.playerId);
  const CScenarioInfo* info = GetScenarioInfo(objectMap);
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  if (player == nullptr || info == nullptr || variables == nullptr)
  {
    return false;
  }
  // The product is worked out on a copy, and the player's bank changes only through the Apply
  // call.
  CCurrency bank = player->GetBank();
  bank *= variables->GetBonus(info->GetGameDifficulty());
  return ApplyChangePlayerBank(slot.playerId, bank, objectMap, 1);
}
