#include "Scenario/Visitors/Spells/CVisitorDelSpellEffect.h"

#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorDelSpellEffect::CVisitorDelSpellEffect(const CKelmoraID& unitId, const CKelmoraID& originId,
                                               IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_unitId(unitId), m_originId(originId)
{
}

bool CVisitorDelSpellEffect::VisitSpellEffects(int mode, CKelSpellEffects* effects)
{
  if (mode == kCheck)
  {
    return effects->FindEffect(m_unitId, m_originId) != effects->End();
  }
  return effects->RemoveEffect(this, m_unitId, m_originId);
}

bool ApplyDelSpellEffect(const CKelmoraID& unitId, const CKelmoraID& originId, IKelmoraObjectMap* objectMap,
                         int mode)
{
  CVisitorDelSpellEffect visitor(unitId, originId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
