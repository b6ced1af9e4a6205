#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Destroys an item that a bag, a stack or a fortification holds: it leaves
// the owner's inventory, the item list and the object map.
class CVisitorDestroyItem : public CScenarioVisitor
{
public:
  CVisitorDestroyItem(const CKelmoraID& ownerId, const CKelmoraID& itemId, IKelmoraObjectMap* objectMap);

  bool VisitItemList(int mode, CKelItemList* items) override;

private:
  CKelmoraID m_ownerId;
  CKelmoraID m_itemId;
};

bool ApplyDestroyItem(const CKelmoraID& ownerId, const CKelmoraID& itemId, IKelmoraObjectMap* objectMap,
                      int mode);
