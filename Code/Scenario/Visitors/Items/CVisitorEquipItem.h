#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Puts an item that a stack carries into one of its equipment slots, laying
// the item's effect on the stack.
class CVisitorEquipItem : public CScenarioVisitor
{
public:
  CVisitorEquipItem(const CKelmoraID& stackId, const CKelmoraID& itemId, int slot,
                    IKelmoraObjectMap* objectMap);

  bool VisitItemList(int mode, CKelItemList* items) override;

private:
  CKelmoraID m_stackId;
  CKelmoraID m_itemId;
  int m_slot;
};

bool ApplyEquipItem(const CKelmoraID& stackId, const CKelmoraID& itemId, int slot,
                    IKelmoraObjectMap* objectMap, int mode);
