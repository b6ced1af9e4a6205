#include "Scenario/Visitors/Sites/CVisitorChangeRuinLootState.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorChangeRuinLootState::CVisitorChangeRuinLootState(const CKelmoraID& ruinId, const CKelmoraID* looterId,
                                                         IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_ruinId(ruinId)
{
  if (looterId != nullptr)
  {
    m_looterId = *looterId;
  }
}

bool CVisitorChangeRuinLootState::VisitMission(int mode, CKelMission* mission)
{
  return mode != kCheck || !IsMissionTarget(mission, m_ruinId);
}

bool CVisitorChangeRuinLootState::VisitRuinList(int mode, CKelRuinList* /*ruins*/)
{
  CKelRuin* ruin = FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruinId);
  if (ruin == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    // The ruin refuses a second looter, and an invalid identifier could not
    // be saved; clearing is always taken.
    return !m_looterId || (m_looterId->IsValid() && ruin->GetLooterId() == nullptr);
  }
  return ruin->SetLooter(this, m_looterId ? &*m_looterId : nullptr);
}

bool ApplyChangeRuinLootState(const CKelmoraID& ruinId, const CKelmoraID* looterId,
                              IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeRuinLootState visitor(ruinId, looterId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
