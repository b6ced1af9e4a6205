/*
 * Carries a player's description, leader and items from one scenario into another. Record reads
 * them from the old map and holds shared pointers to the leader and the items. Apply finds the
 * player of the same race in the new map and overlays the carried data on the leader of the stack
 * in the capital and on the capital's items. Record has to come first, and Apply empties the
 * record even when no player matches, so each record serves once.
 */
#include "Server/Turns/CampaignCarryOver.h"

#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Items/CVisitorOverlayItem.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeDescription.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Scenario/Visitors/Stacks/CVisitorLeaderUpgradeCount.h"
#include "Scenario/Visitors/Units/CVisitorOverlayUnit.h"

void CampaignCarryOver::Record(const CKelmoraScenarioMap* map, const CKelmoraID& player,
                               const CKelmoraID* leader, const NetIdSet& items)
{
  // Emptying comes first, so that an unknown player leaves nothing of an earlier record behind.
  Clear();
  const CKelPlayer* owner = FindObjectAs<CKelPlayer>(map, &player);
  if (owner == nullptr)
  {
    return;
  }
  m_description = owner->GetDescription() != nullptr ? owner->GetDescription() : "";
  if (owner->GetRaceId() != nullptr)
  {
    m_raceId = *owner->GetRaceId();
  }
  if (leader != nullptr)
  {
    // The upgrade count belongs to the stack and not to the unit, so it is read from whatever
    // holds the leader; a leader held by anything but a stack counts as 0.
    const CKelmoraID* holder = FindUnitContainerId(map, *leader);
    const CKelStack* stack = holder != nullptr ? FindObjectAs<CKelStack>(map, holder) : nullptr;
    m_upgradeCount = stack != nullptr ? stack->GetUpgradeCount() : 0;
    m_leader = map->FindShared(leader);
  }
  for (const CKelmoraID& item : items)
  {
    if (CKelmoraScenarioMap::ObjectPtr shared = map->FindShared(&item))
    {
      m_items.push_back(shared);
    }
  }
}

void CampaignCarryOver::Apply(IKelmoraObjectMap* map)
{
  // The race is the only link between the two scenarios; the recorded player's identifier is not
  // kept.
  const CKelPlayer* player = FindPlayerByRaceId(m_raceId, GetPlayerList(map), map);
  if (player != nullptr)
  {
    const CKelmoraID playerId = *player->GetId();
    ApplyPlayerChangeDescription(playerId, m_description.c_str(), map, 1);
    if (const CCapital* capital = GetPlayerCapital(playerId, map))
    {
      if (capital->GetStackId() != nullptr)
      {
        ApplyLeader(map, *capital->GetStackId());
      }
      ApplyItems(map, *capital->GetId());
    }
  }
  Clear();
}

void CampaignCarryOver::ApplyLeader(IKelmoraObjectMap* map, const CKelmoraID& stackId) const
{
  const CKelUnit* carried = dynamic_cast<const CKelUnit*>(m_leader.Get());
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (carried == nullptr || stack == nullptr || stack->GetLeaderId() == nullptr)
  {
    return;
  }
  // The leader of the new stack keeps its identifier and takes on the carried unit's data, so
  // references to it within the new map still hold.
  ApplyOverlayUnit(*stack->GetLeaderId(), *carried, map, 1);
  // This has to follow the overlay, because the allowance is then that of the carried leader: with
  // 20 movement points on the stack and an allowance of 35, the amount passed is 20 - 35 = -15.
  ApplyChangeStackMoveAllowance(stackId, stack->GetMovement() - stack->GetLeaderMoveAllowance(map), map, 1);
  if (m_upgradeCount > 0)
  {
    ApplyLeaderUpgradeCount(stackId, m_upgradeCount, map, 1);
  }
}

void CampaignCarryOver::ApplyItems(IKelmoraObjectMap* map, const CKelmoraID& capitalId) const
{
  const CCapital* capital = FindObjectAs<CCapital>(map, &capitalId);
  const CKelInventory* inventory = capital != nullptr ? capital->GetInventory() : nullptr;
  for (std::size_t i = 0; inventory != nullptr && i < m_items.size(); ++i)
  {
    const CKelItem* item = dynamic_cast<const CKelItem*>(m_items[i].Get());
    if (item == nullptr || item->GetItemType() == nullptr)
    {
      continue;
    }
    // A carried item with no item of the new capital to take its place comes
    // as a new one rather than being lost.
    CKelmoraID target;
    // Items pair up by position: with three carried and two in the capital, the first two overlay
    // items 0 and 1 and the third needs a new item. A carried entry skipped above still uses up
    // its position.
    if (static_cast<int>(i) < inventory->GetItemCount())
    {
      target = *inventory->GetItemAt(static_cast<int>(i));
    }
    else if (const CKelItemList* list = GetItemList(map))
    {
      // The identifier is taken before the creation, which is not told of it, so the overlay
      // relies on the new item receiving this same identifier. Creating another object between the
      // two steps could break that match.
      target = list->MakeNewId();
      if (!ApplyCreateItem(capitalId, *item->GetItemType(), map, 1))
      {
        continue;
      }
    }
    ApplyOverlayItem(target, item, map, 1);
  }
}

void CampaignCarryOver::Clear()
{
  m_raceId = CKelmoraID();
  m_description.clear();
  m_upgradeCount = 0;
  // Dropping the shared pointers ends this record's hold on the objects of the old map.
  m_leader = CKelmoraScenarioMap::ObjectPtr();
  m_items.clear();
}
