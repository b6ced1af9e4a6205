#include "Server/Battle/Results/RuinReward.h"

#include "Base/CCurrency.h"
#include "Client/Commands/CCmdLootRuinMsg.h"
#include "Client/Commands/CCmdPickupBagMsg.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFields.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Sites/CVisitorChangeRuinLootState.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Objectives.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int kVisitorChange = 1;

std::vector<CKelmoraID> CarriedItems(const CKelStack& stack)
{
  std::vector<CKelmoraID> items;
  const CKelInventory* inventory = stack.GetInventory();
  for (int i = 0; inventory != nullptr && i < inventory->GetItemCount(); ++i)
  {
    if (const CKelmoraID* item = inventory->GetItemAt(i))
    {
      items.push_back(*item);
    }
  }
  return items;
}

// The ruin's item, made new in the stack's inventory; invalid when there is
// none or it could not be made.
CKelmoraID CreateRuinItem(IKelmoraObjectMap* map, const CKelRuin& ruin, const CKelStack& stack)
{
  if (ruin.GetItemId() == nullptr)
  {
    return {};
  }
  const CKelItem* reward = FindObjectAs<CKelItem>(map, ruin.GetItemId());
  if (reward == nullptr || reward->GetItemType() == nullptr)
  {
    return {};
  }
  const std::vector<CKelmoraID> before = CarriedItems(stack);
  if (!ApplyCreateItem(*stack.GetId(), *reward->GetItemType(), map, kVisitorChange))
  {
    return {};
  }
  for (const CKelmoraID& item : CarriedItems(stack))
  {
    if (std::find(before.begin(), before.end(), item) == before.end())
    {
      return item;
    }
  }
  return {};
}
}

void GiveRuinReward(CKelServerLogic* logic, const CKelmoraID& ruinId, const CKelmoraID& stackId,
                    const CKelmoraID* playerId)
{
  IKelmoraObjectMap* map = logic->GetScenarioMap();
  const CKelRuin* ruin = FindObjectAs<CKelRuin>(map, &ruinId);
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, playerId);
  if (ruin == nullptr || stack == nullptr || player == nullptr)
  {
    return;
  }
  if (const CKelmoraID* winner = FindLootRuinWinner(map, ruinId, playerId))
  {
    logic->EndGame(*winner);
    return;
  }
  const CCurrency cash = ruin->GetCash() != nullptr ? *ruin->GetCash() : CCurrency();
  CCmdLootRuinMsg loot(ruinId, *playerId, nullptr, cash);
  loot.AddObject(ruinId, true);
  const CKelmoraID item = CreateRuinItem(map, *ruin, *stack);
  CCurrency bank = player->GetBank();
  bank += cash;
  if (ApplyChangePlayerBank(*playerId, bank, map, kVisitorChange))
  {
    ApplyChangeRuinLootState(ruinId, playerId, map, kVisitorChange);
  }
  NetIdSet changed;
  for (const CKelmoraID& carried : CarriedItems(*stack))
  {
    changed.Insert(carried);
  }
  const CKelmoraID items = ContainerId(map, CKelmoraScenario::ITEMS);
  if (items.IsValid())
  {
    changed.Insert(items);
  }
  changed.Insert(stackId);
  changed.Insert(*playerId);
  changed.Insert(ruinId);
  loot.AddObjects(changed, true);
  logic->SendToPlayers(loot);
  logic->SendRefresh(changed, kNetAllPlayers);
  if (item.IsValid())
  {
    NetIdSet items;
    items.Insert(item);
    CCmdPickupBagMsg pickup(stackId, ToPoint(*stack->GetPosition()), items);
    pickup.AddObject(ruinId, true);
    pickup.AddObject(stackId, true);
    logic->SendToPlayer(pickup, *playerId);
  }
}
