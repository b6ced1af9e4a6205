#pragma once

#include "Popups/DragDrop/Equipment/CDDBaseEquip.h"

class CKelStack;

// An equipment slot of a stack's leader: which items the leader takes, which
// it could never wear, and when two slots may swap their items.
class CDDEquip : public CDDBaseEquip
{
public:
  using CDDBaseEquip::CDDBaseEquip;

  DropState GetDropState(IKelDropSource* source, const POINT& point) override;
  bool CanDrop(IKelDropSource* source, const POINT& point) override;

  // Whether an item of that type can never be worn (potions, wands, scrolls).
  static bool IsNeverEquipped(const CKelmoraID* itemId, const IKelmoraObjectMap* map);

protected:
  // The stack of an owner id, or null.
  CKelStack* FindStack(const CKelmoraID* ownerId) const;

private:
  DropState SwapState(IKelItemEqpExt* from, DropState fallback);
  DropState ListState(IKelItemExt* from, DropState fallback);
};
