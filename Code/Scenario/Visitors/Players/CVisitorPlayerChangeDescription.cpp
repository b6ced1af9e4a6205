#include "Scenario/Visitors/Players/CVisitorPlayerChangeDescription.h"

#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorPlayerChangeDescription::CVisitorPlayerChangeDescription(const CKelmoraID& playerId,
                                                                 const char* description,
                                                                 IKelmoraObjectMap* objectMap)
    : CPlayerVisitor(playerId, objectMap), m_description(description != nullptr ? description : "")
{
}

bool CVisitorPlayerChangeDescription::Change(CKelPlayer* player)
{
  return player->SetDescription(this, m_description.c_str());
}

bool ApplyPlayerChangeDescription(const CKelmoraID& playerId, const char* description,
                                  IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorPlayerChangeDescription visitor(playerId, description, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
