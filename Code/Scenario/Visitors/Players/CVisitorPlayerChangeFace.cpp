#include "Scenario/Visitors/Players/CVisitorPlayerChangeFace.h"

#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorPlayerChangeFace::CVisitorPlayerChangeFace(const CKelmoraID& playerId, int face,
                                                   IKelmoraObjectMap* objectMap)
    : CPlayerVisitor(playerId, objectMap), m_face(face)
{
}

bool CVisitorPlayerChangeFace::Check(const CKelPlayer& /*player*/, const CKelPlayerList& /*players*/) const
{
  return m_face >= 0 && m_face <= CKelPlayer::kMaxFace;
}

bool CVisitorPlayerChangeFace::Change(CKelPlayer* player)
{
  return player->SetFace(this, m_face);
}

bool ApplyPlayerChangeFace(const CKelmoraID& playerId, int face, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorPlayerChangeFace visitor(playerId, face, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
