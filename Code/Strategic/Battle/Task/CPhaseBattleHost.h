#pragma once

#include "Strategic/Battle/Task/IBattleTaskHost.h"

class CCmdBattleStartMsg;
class CPhaseGame;

// The battle task's host in a running game: the game phase's objects and
// player, its battle request, its client's command queue and the in-game
// battle screen.
class CPhaseBattleHost : public IBattleTaskHost
{
public:
  explicit CPhaseBattleHost(CPhaseGame& phase) : m_phase(phase) {}

  // Whether the battle the command starts concerns the local player: the
  // attacking or the defending group is one of the player's.
  static bool ConcernsPlayer(const IKelmoraObjectMap* map, const CCmdBattleStartMsg& start,
                             const CKelmoraID* player);

  IKelmoraObjectMap* GetObjectMap() override;
  const CKelmoraID* GetLocalPlayerId() override;
  void SendBattleAction(const CBattleStateBlock& state, int action, const CKelmoraID& target) override;
  void ReleaseCommand(CCommandMsg* command) override;
  CBatViewer* CreateViewer(const CBattleState& state, int background, IBatNotify* notify) override;

private:
  CPhaseGame& m_phase;
};
