#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class CKelPlayer;

// The shape of every visitor that changes one player: both its check and its
// change happen when the player list is visited. The player must be in the
// object map and in that list; a member then tests the rest of what its
// change needs in Check, and makes the change in Change, which may rely on
// every test of Check.
class CPlayerVisitor : public CScenarioVisitor
{
public:
  bool VisitPlayerList(int mode, CKelPlayerList* players) final;

protected:
  CPlayerVisitor(const CKelmoraID& playerId, IKelmoraObjectMap* objectMap);

  const CKelmoraID& GetPlayerId() const { return m_playerId; }

  // Accepts unless overridden.
  virtual bool Check(const CKelPlayer& player, const CKelPlayerList& players) const;
  virtual bool Change(CKelPlayer* player) = 0;

private:
  CKelmoraID m_playerId;
};
