#pragma once

#include "Data/Enums/Enumerations.h"
#include "Scenario/Visitors/Players/CPlayerVisitor.h"

class TLordType;

// Gives a player the lord type of that category for the player's own race.
class CVisitorPlayerChangeLord : public CPlayerVisitor
{
public:
  CVisitorPlayerChangeLord(const CKelmoraID& playerId, const LLordCategory& lordCategory,
                           IKelmoraObjectMap* objectMap);

protected:
  bool Check(const CKelPlayer& player, const CKelPlayerList& players) const override;
  bool Change(CKelPlayer* player) override;

private:
  // The lord type of the player's own race and the category; null when the
  // player has no race of the game data or its race has no such lord.
  const TLordType* FindNewLord(const CKelPlayer& player) const;

  LLordCategory m_lordCategory;
};

bool ApplyPlayerChangeLord(const CKelmoraID& playerId, const LLordCategory& lordCategory,
                           IKelmoraObjectMap* objectMap, int mode);
