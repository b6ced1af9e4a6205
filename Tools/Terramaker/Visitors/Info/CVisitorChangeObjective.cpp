/*
 * Replaces the mission's objective and moves the objective mark from the old target to the new
 * one. The check is spread over the visits: the mission visit tests the category and its
 * arguments, and the city, map, stack and ruin visits each test one category and let the others
 * pass. All of the change happens in the mission visit; the other visits just answer true in mode
 * 1.
 */
#include "Terramaker/Visitors/Info/CVisitorChangeObjective.h"

#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

namespace terramaker
{
CVisitorChangeObjective::CVisitorChangeObjective(const LObjectiveCategory& category,
                                                 const CKelmoraID* targetId, const int* quantity,
                                                 IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_category(category)
{
  // A null pointer leaves the optional empty, which the tests read as not given; a quantity of 0
  // is therefore different from none.
  if (targetId != nullptr)
  {
    m_target = *targetId;
  }
  if (quantity != nullptr)
  {
    m_quantity = *quantity;
  }
}

// Finds the target by the type its category implies. A category without a target object, such as
// transforming terrain, marks nothing, and a target that no longer exists is skipped without
// failing the change.
void CVisitorChangeObjective::MarkTarget(const LObjectiveCategory& category, const CKelmoraID* target,
                                         bool add)
{
  IKelmoraObjectMap* map = GetObjectMap();
  if (target == nullptr || !category.IsBound())
  {
    return;
  }
  if (category == LObjectiveCategory::L_DESTROY_STACK)
  {
    if (CKelStack* stack = FindObjectAs<CKelStack>(map, target))
    {
      stack->ChangeObjectiveCount(add);
    }
  }
  else if (category == LObjectiveCategory::L_LOOT_RUIN)
  {
    if (CKelRuin* ruin = FindObjectAs<CKelRuin>(map, target))
    {
      ruin->SetObjective(add);
    }
  }
  else if (category == LObjectiveCategory::L_OCCUPY_CITY)
  {
    if (CFortification* city = FindObjectAs<CFortification>(map, target))
    {
      city->ChangeObjectiveCount(map, this, add);
    }
  }
}

bool CVisitorChangeObjective::VisitMission(int mode, CKelMission* mission)
{
  if (IsCheck(mode))
  {
    // Giving both is refused here. Giving neither passes here, but the visit of a category that
    // needs one refuses it: a stack to destroy without a target fails in VisitStackList.
    return m_category.IsBound() && !(m_target && m_quantity);
  }
  if (!IsChange(mode))
  {
    return false;
  }
  // The old category is copied and the old mark taken off before Set overwrites them. Unmarking
  // first also keeps the mark when the target stays the same: a ruin gets false, then true, while
  // the reverse order would leave it unmarked.
  const LObjectiveCategory old = mission->GetCategory();
  const CKelmoraID* oldTarget = mission->GetObjectiveId();
  MarkTarget(old, oldTarget, false);
  // With a target or with no quantity the mission gets quantity 0.
  mission->Set(m_category, m_target ? &*m_target : nullptr, m_quantity.value_or(0));
  MarkTarget(m_category, m_target ? &*m_target : nullptr, true);
  return true;
}

bool CVisitorChangeObjective::VisitFortificationList(int mode, CFortificationList* forts)
{
  if (!IsCheck(mode) || !Is(LObjectiveCategory::L_OCCUPY_CITY))
  {
    // Reached in mode 0 for another category, which passes, or in any other mode, where only 1
    // passes. The map, stack and ruin visits use the same test.
    return IsCheck(mode) || PassOutsideCheck(mode);
  }
  const CFortification* city = m_target ? FindFortification(*m_target, forts, GetObjectMap()) : nullptr;
  // Neutral means without an owner id; a capital is refused even then.
  return city != nullptr && dynamic_cast<const CCapital*>(city) == nullptr && city->GetOwnerId() == nullptr;
}

bool CVisitorChangeObjective::VisitMap(int mode, CKelmoraMap* /*map*/)
{
  if (!IsCheck(mode) || !Is(LObjectiveCategory::L_TRANSFORM_TERRAIN))
  {
    return IsCheck(mode) || PassOutsideCheck(mode);
  }
  // An empty quantity fails before it is read, so a terrain objective given a target instead is
  // refused.
  return m_quantity && *m_quantity >= 1;
}

bool CVisitorChangeObjective::VisitStackList(int mode, CKelStackList* stacks)
{
  if (!IsCheck(mode) || !Is(LObjectiveCategory::L_DESTROY_STACK))
  {
    return IsCheck(mode) || PassOutsideCheck(mode);
  }
  const CKelStack* stack = m_target ? FindListedStack(*m_target, stacks, GetObjectMap()) : nullptr;
  if (stack == nullptr || stack->GetOwnerId() != nullptr || stack->GetInsideId() != nullptr)
  {
    return false;
  }
  const CKelUnit* leader = stack->FindLeader(GetObjectMap());
  // CastToSummon answers null for a unit type that is no summoned one; the type itself is tested
  // for null first.
  return leader != nullptr && leader->GetUnitType() != nullptr &&
         CastToSummon(leader->GetUnitType()) == nullptr;
}

bool CVisitorChangeObjective::VisitRuinList(int mode, CKelRuinList* ruins)
{
  if (!IsCheck(mode) || !Is(LObjectiveCategory::L_LOOT_RUIN))
  {
    return IsCheck(mode) || PassOutsideCheck(mode);
  }
  const CKelRuin* ruin = m_target ? FindObjectAs<CKelRuin>(GetObjectMap(), &*m_target) : nullptr;
  // The ruin must be both in the object map and in the list; m_target is read only after a ruin
  // was found, so it is never empty here.
  return ruin != nullptr && ruins->Find(*m_target) != ruins->End() && ruin->GetLooterId() == nullptr;
}

bool ApplyChangeObjective(const LObjectiveCategory& category, const CKelmoraID* targetId, const int* quantity,
                          IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeObjective visitor(category, targetId, quantity, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
