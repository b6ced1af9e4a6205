#pragma once

#include "Data/World/CTurnNumber.h"
#include "Scenario/Visitors/Players/CPlayerVisitor.h"

// Adds a spell of the game data to a player's known spells and sets the
// turn of its last research. A known spell or an invalid turn is refused.
class CVisitorPlayerAddKnownSpell : public CPlayerVisitor
{
public:
  CVisitorPlayerAddKnownSpell(const CKelmoraID& playerId, const CKelmoraID& spellId,
                              const CTurnNumber& researchTurn, IKelmoraObjectMap* objectMap);

protected:
  bool Check(const CKelPlayer& player, const CKelPlayerList& players) const override;
  bool Change(CKelPlayer* player) override;

private:
  CKelmoraID m_spellId;
  CTurnNumber m_researchTurn;
};

bool ApplyPlayerAddKnownSpell(const CKelmoraID& playerId, const CKelmoraID& spellId,
                              const CTurnNumber& researchTurn, IKelmoraObjectMap* objectMap, int mode);
