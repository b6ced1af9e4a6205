#pragma once

#include "Base/CKelmoraID.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// The shape of the visitors that change a player's casts: the player must be
// in the object map and listed; a member tests the rest of what its change
// needs in Check and changes the casts in Change, both when the casts are
// visited.
class CCastVisitor : public CScenarioVisitor
{
public:
  bool VisitPlayerList(int mode, CKelPlayerList* players) final;
  bool VisitSpellCast(int mode, CKelSpellCast* casts) final;

protected:
  CCastVisitor(const CKelmoraID& playerId, const CTurnNumber& turn, IKelmoraObjectMap* objectMap);

  const CKelmoraID& GetPlayerId() const { return m_playerId; }
  const CTurnNumber& GetTurn() const { return m_turn; }

  virtual bool Check(const CKelSpellCast& casts) const = 0;
  virtual bool Change(CKelSpellCast* casts) = 0;

private:
  CKelmoraID m_playerId;
  CTurnNumber m_turn;
};
