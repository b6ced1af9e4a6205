#include "Scenario/Visitors/Spells/CVisitorAddSpellEffect.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorAddSpellEffect::CVisitorAddSpellEffect(const CKelmoraID& unitId, const CKelmoraID& originId,
                                               const CKelmoraID& casterId, const CTurnNumber& stopTurn,
                                               IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_unitId(unitId), m_originId(originId), m_casterId(casterId),
      m_stopTurn(stopTurn)
{
}

bool CVisitorAddSpellEffect::VisitSpellEffects(int mode, CKelSpellEffects* effects)
{
  if (mode == kCheck)
  {
    return IsEffectOrigin(m_originId) && m_stopTurn.IsValid() &&
           effects->FindEffect(m_unitId, m_originId) == effects->End();
  }
  return effects->AddEffect(this, m_unitId, m_originId, m_casterId, m_stopTurn);
}

bool CVisitorAddSpellEffect::VisitUnitList(int mode, CKelUnitList* units)
{
  return mode != kCheck || (FindObjectAs<CKelUnit>(GetObjectMap(), &m_unitId) != nullptr &&
                            units->Find(m_unitId) != units->End());
}

bool CVisitorAddSpellEffect::VisitPlayerList(int mode, CKelPlayerList* players)
{
  return mode != kCheck || FindPlayer(m_casterId, players, GetObjectMap()) != nullptr;
}

bool ApplyAddSpellEffect(const CKelmoraID& unitId, const CKelmoraID& originId, const CKelmoraID& casterId,
                         const CTurnNumber& stopTurn, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorAddSpellEffect visitor(unitId, originId, casterId, stopTurn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
