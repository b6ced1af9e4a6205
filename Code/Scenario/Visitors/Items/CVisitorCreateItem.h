#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Makes a new item of an item type in the inventory of a bag, a stack or a
// fortification; the item is listed and enters the object map.
class CVisitorCreateItem : public CScenarioVisitor
{
public:
  CVisitorCreateItem(const CKelmoraID& ownerId, const CKelmoraID& itemTypeId, IKelmoraObjectMap* objectMap);

  bool VisitItemList(int mode, CKelItemList* items) override;

private:
  CKelmoraID m_ownerId;
  CKelmoraID m_itemType;
};

bool ApplyCreateItem(const CKelmoraID& ownerId, const CKelmoraID& itemTypeId, IKelmoraObjectMap* objectMap,
                     int mode);
