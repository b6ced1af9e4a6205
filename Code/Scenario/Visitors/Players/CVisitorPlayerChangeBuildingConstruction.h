#pragma once

#include "Data/World/CTurnNumber.h"
#include "Scenario/Visitors/Players/CPlayerVisitor.h"

// Sets the turn of a player's last construction in its capital.
class CVisitorPlayerChangeBuildingConstruction : public CPlayerVisitor
{
public:
  CVisitorPlayerChangeBuildingConstruction(const CKelmoraID& playerId, const CTurnNumber& constructionTurn,
                                           IKelmoraObjectMap* objectMap);

protected:
  bool Check(const CKelPlayer& player, const CKelPlayerList& players) const override;
  bool Change(CKelPlayer* player) override;

private:
  CTurnNumber m_constructionTurn;
};

bool ApplyPlayerChangeBuildingConstruction(const CKelmoraID& playerId, const CTurnNumber& constructionTurn,
                                           IKelmoraObjectMap* objectMap, int mode);
