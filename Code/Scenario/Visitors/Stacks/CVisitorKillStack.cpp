#include "Scenario/Visitors/Stacks/CVisitorKillStack.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Bags/BagPlacement.h"
#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/Stacks/StackRemoval.h"
#include "Scenario/Visitors/VisitorLookups.h"

#include <memory>
#include <vector>

CVisitorKillStack::CVisitorKillStack(const CKelmoraID& stackId, const CKelmoraID* killerId,
                                     const CTurnNumber& turn, const char* bagImage,
                                     IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_stackId(stackId),
      m_killer(killerId != nullptr ? new CKelmoraID(*killerId) : nullptr), m_turn(turn),
      m_hasBagImage(bagImage != nullptr), m_bagImage(bagImage != nullptr ? bagImage : "")
{
}

CVisitorKillStack::~CVisitorKillStack()
{
  m_plan = nullptr;
  m_map = nullptr;
  m_stacks = nullptr;
  m_tombs = nullptr;
  m_forts = nullptr;
  m_bags = nullptr;
}

bool CVisitorKillStack::VisitFortificationList(int mode, CFortificationList* forts)
{
  if (mode != kCheck)
  {
    m_forts = forts;
  }
  return true;
}

bool CVisitorKillStack::VisitMap(int mode, CKelmoraMap* map)
{
  if (mode != kCheck)
  {
    m_map = map;
  }
  return true;
}

bool CVisitorKillStack::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (mode != kCheck)
  {
    m_plan = plan;
  }
  return true;
}

bool CVisitorKillStack::VisitStackList(int mode, CKelStackList* stacks)
{
  if (mode != kCheck)
  {
    m_stacks = stacks;
    return true;
  }
  const CKelStack* stack = FindListedStack(m_stackId, stacks, GetObjectMap());
  return stack != nullptr && Check(*stack);
}

bool CVisitorKillStack::VisitBagList(int mode, CKelBagList* bags)
{
  if (mode != kCheck)
  {
    m_bags = bags;
  }
  return true;
}

bool CVisitorKillStack::VisitTombList(int mode, CKelTombList* tombs)
{
  if (mode != kCheck)
  {
    m_tombs = tombs;
  }
  return true;
}

bool CVisitorKillStack::VisitSpellEffects(int mode, CKelSpellEffects* effects)
{
  return mode == kCheck || Kill(effects);
}

bool CVisitorKillStack::Check(const CKelStack& stack) const
{
  // Everything the change could refuse is tested here, so that a kill never
  // stops halfway.
  return stack.GetLeaderId() != nullptr && stack.FindLeader(GetObjectMap()) != nullptr &&
         CanEraseStack(GetObjectMap(), m_stackId) && (!LeavesTomb(stack) || CanLeaveTomb(stack)) &&
         CanDropItems(stack);
}

bool CVisitorKillStack::LeavesTomb(const CKelStack& stack) const
{
  const CKelUnit* leader = stack.FindLeader(GetObjectMap());
  if (stack.GetInsideId() != nullptr || leader == nullptr || CastToSummon(leader->GetUnitType()) != nullptr ||
      CastToNoble(leader->GetUnitType()) != nullptr)
  {
    return false;
  }
  // A cell the map cannot answer for counts as neither water nor forest.
  const CKelmoraMap* terrain = GetKelmoraMap(GetObjectMap());
  LGroundCategory ground;
  return terrain == nullptr || !terrain->GetGround(&ground, *stack.GetPosition(), GetObjectMap()) ||
         (ground != LGroundCategory::L_WATER && ground != LGroundCategory::L_FOREST);
}

bool CVisitorKillStack::CanLeaveTomb(const CKelStack& stack) const
{
  const IKelmoraObjectMap* map = GetObjectMap();
  const CKelTombList* tombs = GetTombList(map);
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  if (!m_turn.IsValid() || !CKelTomb::CanAddEntry(stack.GetOwnerId(), m_killer.Get()) || tombs == nullptr ||
      plan == nullptr)
  {
    return false;
  }
  const MapPosition& cell = *stack.GetPosition();
  const auto listed = tombs->FindTombAt(cell);
  if (listed != tombs->End())
  {
    const CKelTomb* tomb = FindObjectAs<CKelTomb>(map, &*listed);
    return tomb != nullptr && tomb->IsSetUp();
  }
  CKelmoraID tombId;
  tombs->MakeTombId(&tombId, cell);
  return IsFreeId(map, tombId) && plan->IsInside(cell) &&
         plan->FindObjectAt(cell, CKelTomb::kIdType) == nullptr;
}

bool CVisitorKillStack::CanDropItems(const CKelStack& stack) const
{
  IKelmoraObjectMap* map = GetObjectMap();
  for (int slot = 0; slot < CKelStack::kSlotCount; ++slot)
  {
    if (stack.GetEquippedItem(slot) != nullptr && !ApplyUnEquipItem(m_stackId, slot, map, kCheck))
    {
      return false;
    }
  }
  const CKelInventory& inventory = *stack.GetInventory();
  if (inventory.GetItemCount() == 0)
  {
    return true;
  }
  if (!AreAllItemsListed(map, inventory))
  {
    return false;
  }
  if (stack.GetInsideId() == nullptr)
  {
    return CanPlaceNewBag(map, GetBagList(map), *stack.GetPosition(), GetBagImage());
  }
  const CFortification* city = FindRecordingFortification(map, stack);
  if (city == nullptr || city->GetInventory() == nullptr)
  {
    return false;
  }
  for (int i = 0; i < inventory.GetItemCount(); ++i)
  {
    if (city->GetInventory()->FindItem(*inventory.GetItemAt(i)) != -1)
    {
      return false;
    }
  }
  return true;
}

bool CVisitorKillStack::IsGathered() const
{
  return m_plan != nullptr && m_map != nullptr && m_stacks != nullptr && m_tombs != nullptr &&
         m_forts != nullptr && m_bags != nullptr;
}

bool CVisitorKillStack::Kill(CKelSpellEffects* effects)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), &m_stackId);
  if (!IsGathered() || effects == nullptr || stack == nullptr || !stack->IsCreated())
  {
    return false;
  }
  return EndEffects(effects, *stack) && (!LeavesTomb(*stack) || LeaveTomb(*stack)) && DropItems(*stack) &&
         EraseListedStack(GetObjectMap(), this, m_stackId, m_plan, m_stacks);
}

bool CVisitorKillStack::EndEffects(CKelSpellEffects* effects, const CKelStack& stack)
{
  const CKelUnitGroupStack& group = *stack.GetGroup();
  for (int i = 0; i < group.GetUnitCount(GetObjectMap()); ++i)
  {
    if (!effects->RemoveUnitEffects(this, *group.GetUnitId(i)))
    {
      return false;
    }
  }
  return true;
}

bool CVisitorKillStack::LeaveTomb(const CKelStack& stack)
{
  IKelmoraObjectMap* map = GetObjectMap();
  const char* name = stack.FindLeader(map)->GetName();
  const MapPosition cell = *stack.GetPosition();
  const auto listed = m_tombs->FindTombAt(cell);
  if (listed != m_tombs->End())
  {
    CKelTomb* tomb = FindObjectAs<CKelTomb>(map, &*listed);
    return tomb != nullptr && tomb->AddEntry(stack.GetOwnerId(), m_killer.Get(), name, m_turn);
  }
  CKelmoraID tombId;
  m_tombs->MakeTombId(&tombId, cell);
  auto tomb = std::make_unique<CKelTomb>(&tombId);
  if (!tomb->Setup(cell, stack.GetOwnerId(), m_killer.Get(), name, m_turn))
  {
    return false;
  }
  const CKelTomb* placed = InsertNewObject(map, std::move(tomb));
  return placed != nullptr && m_plan->AddElement(placed) && m_tombs->AddTomb(this, tombId);
}

bool CVisitorKillStack::DropItems(const CKelStack& stack)
{
  IKelmoraObjectMap* map = GetObjectMap();
  const int count = stack.GetInventory()->GetItemCount();
  CKelmoraID target;
  if (stack.GetInsideId() != nullptr)
  {
    target = *stack.GetInsideId();
  }
  else if (count > 0)
  {
    const CKelBag* bag = PlaceNewBag(map, m_bags, m_plan, *stack.GetPosition(), GetBagImage());
    if (bag == nullptr)
    {
      return false;
    }
    target = *bag->GetId();
  }
  for (int slot = 0; slot < CKelStack::kSlotCount; ++slot)
  {
    if (stack.GetEquippedItem(slot) != nullptr && !ApplyUnEquipItem(m_stackId, slot, map, kChange))
    {
      return false;
    }
  }
  for (int i = 0; i < count; ++i)
  {
    const CKelmoraID* first = stack.GetInventory()->GetItemAt(0);
    if (first == nullptr || !ApplyExchangeItem(m_stackId, target, CKelmoraID(*first), map, kChange))
    {
      return false;
    }
  }
  return true;
}

bool ApplyKillStack(const CKelmoraID& stackId, const CKelmoraID* killerId, const CTurnNumber& turn,
                    const char* bagImage, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorKillStack visitor(stackId, killerId, turn, bagImage, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
