#include "Scenario/Visitors/Players/CPlayerVisitor.h"

#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"

CPlayerVisitor::CPlayerVisitor(const CKelmoraID& playerId, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_playerId(playerId)
{
}

bool CPlayerVisitor::VisitPlayerList(int mode, CKelPlayerList* players)
{
  CKelPlayer* player = FindPlayer(m_playerId, players, GetObjectMap());
  if (player == nullptr)
  {
    return false;
  }
  return mode == kCheck ? Check(*player, *players) : Change(player);
}

bool CPlayerVisitor::Check(const CKelPlayer& /*player*/, const CKelPlayerList& /*players*/) const
{
  return true;
}
