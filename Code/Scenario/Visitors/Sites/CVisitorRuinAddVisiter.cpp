#include "Scenario/Visitors/Sites/CVisitorRuinAddVisiter.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorRuinAddVisiter::CVisitorRuinAddVisiter(const CKelmoraID& ruinId, const CKelmoraID& playerId,
                                               IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_ruinId(ruinId), m_playerId(playerId)
{
}

bool CVisitorRuinAddVisiter::VisitRuinList(int mode, CKelRuinList* /*ruins*/)
{
  CKelRuin* ruin = FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruinId);
  if (ruin == nullptr)
  {
    return false;
  }
  // An invalid identifier could not be saved.
  return mode == kCheck ? m_playerId.IsValid() : ruin->AddVisiter(this, m_playerId);
}

bool ApplyRuinAddVisiter(const CKelmoraID& ruinId, const CKelmoraID& playerId, IKelmoraObjectMap* objectMap,
                         int mode)
{
  CVisitorRuinAddVisiter visitor(ruinId, playerId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
