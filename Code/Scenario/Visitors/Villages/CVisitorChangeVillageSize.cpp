/*
 * Changes a village's size and growth turn through one visitor method, which looks the village up
 * on each call and then either tests the new values or writes them, as the mode says.
 */
#include "Scenario/Visitors/Villages/CVisitorChangeVillageSize.h"

#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorChangeVillageSize::CVisitorChangeVillageSize(const CKelmoraID& villageId, int size,
                                                     const CTurnNumber& growthTurn,
                                                     IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_villageId(villageId), m_growthTurn(growthTurn), m_size(size)
{
}

bool CVisitorChangeVillageSize::VisitFortificationList(int mode, CFortificationList* forts)
{
  // A fortification that is not a village fails the cast and is refused here, in the check as in
  // the change.
  auto* village = dynamic_cast<CKelVillage*>(FindFortification(m_villageId, forts, GetObjectMap()));
  if (village == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    return m_size >= CKelVillage::kMinSize && m_size <= CKelVillage::kMaxSize && m_growthTurn.IsValid();
  }
  // The growth turn is written only once the village has accepted the size.
  return village->SetSize(this, m_size) && village->SetGrowthTurn(this, m_growthTurn);
}

bool ApplyChangeVillageSize(const CKelmoraID& villageId, int size, const CTurnNumber& growthTurn,
                            IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeVillageSize visitor(villageId, size, growthTurn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
