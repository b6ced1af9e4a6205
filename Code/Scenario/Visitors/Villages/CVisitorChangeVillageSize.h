/*
 * Carries a requested size and growth turn to the fortification list, the one container this
 * visitor overrides; the same method serves as check and as change, depending on the mode it is
 * called with.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Sets a listed village's size, 1..5, and the turn of its growth.
class CVisitorChangeVillageSize : public CScenarioVisitor
{
public:
  CVisitorChangeVillageSize(const CKelmoraID& villageId, int size, const CTurnNumber& growthTurn,
                            IKelmoraObjectMap* objectMap);

  bool VisitFortificationList(int mode, CFortificationList* forts) override;

private:
  CKelmoraID m_villageId;
  CTurnNumber m_growthTurn;
  int m_size;
};

bool ApplyChangeVillageSize(const CKelmoraID& villageId, int size, const CTurnNumber& growthTurn,
                            IKelmoraObjectMap* objectMap, int mode);
