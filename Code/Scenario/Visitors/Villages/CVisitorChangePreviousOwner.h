#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Adds the race of a listed player to the previous owners of a listed
// village, or removes it. Adding a race that is there, or removing one that
// is not, is refused.
class CVisitorChangePreviousOwner : public CScenarioVisitor
{
public:
  CVisitorChangePreviousOwner(const CKelmoraID& villageId, const CKelmoraID& playerId, bool add,
                              IKelmoraObjectMap* objectMap);

  bool VisitFortificationList(int mode, CFortificationList* forts) override;
  bool VisitPlayerList(int mode, CKelPlayerList* players) override;

private:
  CKelmoraID m_villageId;
  CKelmoraID m_playerId;
  bool m_add;
};

bool ApplyChangePreviousOwner(const CKelmoraID& villageId, const CKelmoraID& playerId, bool add,
                              IKelmoraObjectMap* objectMap, int mode);
