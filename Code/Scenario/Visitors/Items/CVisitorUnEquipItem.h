#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Empties an equipment slot of a stack, taking the item's effect off; the
// item stays in the stack's inventory.
class CVisitorUnEquipItem : public CScenarioVisitor
{
public:
  CVisitorUnEquipItem(const CKelmoraID& stackId, int slot, IKelmoraObjectMap* objectMap);

  bool VisitItemList(int mode, CKelItemList* items) override;

private:
  CKelmoraID m_stackId;
  int m_slot;
};

bool ApplyUnEquipItem(const CKelmoraID& stackId, int slot, IKelmoraObjectMap* objectMap, int mode);
