#pragma once

class CBatViewer;
class CBattleState;
class CBattleStateBlock;
class CCommandMsg;
class IBatNotify;
class CKelmoraID;
class IKelmoraObjectMap;

// What the battle task needs of the game phase that starts it: the client's
// objects and player, the request that carries the player's choice, and the
// command queue's release of a command whose objects may be shown.
class IBattleTaskHost
{
public:
  virtual ~IBattleTaskHost() = default;
  virtual IKelmoraObjectMap* GetObjectMap() = 0;
  // Null when the local player is not known.
  virtual const CKelmoraID* GetLocalPlayerId() = 0;
  virtual void SendBattleAction(const CBattleStateBlock& state, int action, const CKelmoraID& target) = 0;
  virtual void ReleaseCommand(CCommandMsg* command) = 0;
  // The battle screen to show; null shows the plain one.
  virtual CBatViewer* CreateViewer(const CBattleState& /*state*/, int /*background*/, IBatNotify* /*notify*/)
  {
    return nullptr;
  }
};
