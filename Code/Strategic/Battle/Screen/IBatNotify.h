#pragma once

class CBattleState;
class CKelmoraID;

// What the battle screen reports to whoever opened it: the player's
// choice, the end of each result's playback, and its closing.
class IBatNotify
{
public:
  virtual ~IBatNotify() = default;
  // Action 0 attack (the target's id), 1 skip, 2 retreat, 3 surrender (the
  // acting unit's id).
  virtual void SendBattleAction(const CBattleState& state, int action, const CKelmoraID& target) = 0;
  virtual void OnResultShown() = 0;
  // The screen is closing itself.
  virtual void OnViewerClosed() = 0;
};
