#include "Scenario/Visitors/Players/CVisitorPlayerChangeName.h"

#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorPlayerChangeName::CVisitorPlayerChangeName(const CKelmoraID& playerId, const char* name,
                                                   IKelmoraObjectMap* objectMap)
    : CPlayerVisitor(playerId, objectMap), m_name(name != nullptr ? name : "")
{
}

bool CVisitorPlayerChangeName::Change(CKelPlayer* player)
{
  return player->SetName(this, m_name.c_str());
}

bool ApplyPlayerChangeName(const CKelmoraID& playerId, const char* name, IKelmoraObjectMap* objectMap,
                           int mode)
{
  CVisitorPlayerChangeName visitor(playerId, name, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
