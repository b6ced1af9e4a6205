#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Moves an item from the inventory of one bag, stack or fortification to
// that of another.
class CVisitorExchangeItem : public CScenarioVisitor
{
public:
  CVisitorExchangeItem(const CKelmoraID& fromOwnerId, const CKelmoraID& toOwnerId, const CKelmoraID& itemId,
                       IKelmoraObjectMap* objectMap);

  bool VisitItemList(int mode, CKelItemList* items) override;

private:
  CKelmoraID m_fromOwnerId;
  CKelmoraID m_toOwnerId;
  CKelmoraID m_itemId;
};

bool ApplyExchangeItem(const CKelmoraID& fromOwnerId, const CKelmoraID& toOwnerId, const CKelmoraID& itemId,
                       IKelmoraObjectMap* objectMap, int mode);
