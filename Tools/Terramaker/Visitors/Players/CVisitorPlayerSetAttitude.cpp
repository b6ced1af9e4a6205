/*
 * Gives a player a new attitude. Unlike a visitor that repeats its lookup, this one carries state
 * between passes: the check finds the player and stores it in m_player, and the change uses that
 * pointer, so the same visitor must be checked first.
 */
#include "Terramaker/Visitors/Players/CVisitorPlayerSetAttitude.h"

#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorPlayerSetAttitude::CVisitorPlayerSetAttitude(const CKelmoraID& playerId,
                                                     const LAttitudesCategory& attitude,
                                                     IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_playerId(playerId), m_attitude(attitude)
{
}

bool CVisitorPlayerSetAttitude::VisitPlayerList(int mode, CKelPlayerList* players)
{
  if (IsCheck(mode))
  {
    m_player = FindPlayer(m_playerId, players, GetObjectMap());
    // The attitude is tested only here; the change pass relies on it.
    return m_player != nullptr && m_attitude.IsBound();
  }
  // Without an earlier successful lookup m_player is still null and the change fails.
  return IsChange(mode) && m_player != nullptr && m_player->SetAttitude(this, m_attitude);
}

bool ApplyPlayerSetAttitude(const CKelmoraID& playerId, const LAttitudesCategory& attitude,
                            IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorPlayerSetAttitude visitor(playerId, attitude, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
