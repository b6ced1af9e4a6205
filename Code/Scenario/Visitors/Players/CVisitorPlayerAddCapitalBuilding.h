#pragma once

#include "Data/World/CTurnNumber.h"
#include "Scenario/Visitors/Players/CPlayerVisitor.h"

// Adds a building type to the buildings of a player's capital and sets the
// turn of its last construction. Refused for a building already held, one
// that is no building type, one that excludes a held one (one per category;
// of the unit category one per branch and level) or an invalid turn.
class CVisitorPlayerAddCapitalBuilding : public CPlayerVisitor
{
public:
  CVisitorPlayerAddCapitalBuilding(const CKelmoraID& playerId, const CKelmoraID& buildingId,
                                   const CTurnNumber& constructionTurn, IKelmoraObjectMap* objectMap);

protected:
  bool Check(const CKelPlayer& player, const CKelPlayerList& players) const override;
  bool Change(CKelPlayer* player) override;

private:
  CKelmoraID m_buildingId;
  CTurnNumber m_constructionTurn;
};

bool ApplyPlayerAddCapitalBuilding(const CKelmoraID& playerId, const CKelmoraID& buildingId,
                                   const CTurnNumber& constructionTurn, IKelmoraObjectMap* objectMap,
                                   int mode);
