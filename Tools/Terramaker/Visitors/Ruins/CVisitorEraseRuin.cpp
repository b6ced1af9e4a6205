#include "Terramaker/Visitors/Ruins/CVisitorEraseRuin.h"

#include "Scenario/Features/CKelMission.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/RuinEdits.h"

namespace terramaker
{
CVisitorEraseRuin::CVisitorEraseRuin(const CKelmoraID& ruinId, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 3), m_ruin(ruinId)
{
}

namespace
{
// The item the ruin gives as its prize when it is an item of the scenario
// (the samples' ruins hold one), else none.
const CKelmoraID* RuinPrizeItem(const IKelmoraObjectMap* map, const CKelRuin* ruin)
{
  const CKelmoraID* item = ruin != nullptr ? ruin->GetItemId() : nullptr;
  return item != nullptr && FindObjectAs<CKelItem>(map, item) != nullptr ? item : nullptr;
}
}

bool CVisitorEraseRuin::VisitMission(int mode, CKelMission* mission)
{
  // Asked in the check pass, so that a check-only call already tells that
  // the ruin cannot go.
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return !IsMissionTarget(mission, m_ruin);
}

bool CVisitorEraseRuin::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  const auto* ruin = FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruin);
  return ruin != nullptr && IsInPlan(plan, *ruin, m_ruin);
}

bool CVisitorEraseRuin::VisitRuinList(int mode, CKelRuinList* ruins)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_ruins, ruins);
  }
  const auto* ruin = FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruin);
  return ruin != nullptr && ruins->Find(m_ruin) != ruins->End() && CanDestroyRuin(GetObjectMap(), *ruin);
}

bool CVisitorEraseRuin::VisitItemList(int mode, CKelItemList* items)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_items, items);
  }
  const CKelmoraID* prize = RuinPrizeItem(GetObjectMap(), FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruin));
  return prize == nullptr || items->Find(*prize) != items->End();
}

bool CVisitorEraseRuin::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelRuin* ruin = FindObjectAs<CKelRuin>(map, &m_ruin);
  const CKelmoraID* held = RuinPrizeItem(map, ruin);
  const CKelmoraID prize = held != nullptr ? *held : CKelmoraID::Invalid();
  // The prize item leaves with the ruin: left in the item list it would be
  // an item nobody holds, which the loader refuses.
  return ruin != nullptr && m_plan->RemoveElement(ruin) && DestroyRuin(map, *ruin) &&
         m_ruins->Remove(nullptr, m_ruin) && map->EraseObject(m_ruin) &&
         (!prize.IsValid() || (m_items->Remove(nullptr, prize) && map->EraseObject(prize)));
}

bool ApplyEraseRuin(const CKelmoraID& ruinId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorEraseRuin visitor(ruinId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
