#pragma once

#include "Base/CKelmoraID.h"
#include "Platform/Os/Rect.h"

#include <memory>

class CDDEquipment;
class CDDStackGroup;
class CDDStackInventoryDisplay;
class CKelDragDropInterf;
class CListBoxInterf;
class CPhaseGame;
class ITask;

// One stack as the stack screens show it: its unit group, its leader's
// armour and weapon slots and its inventory, registered with the screen.
// Rebuilding replaces each element; a group or inventory being dragged
// hands the drag to its replacement, a dragged slot ends the drag.
class StackSide
{
public:
  struct Layout
  {
    RECT firstPosition;
    int kind;
    RECT armour;
    RECT weapon;
    // Null on screens that show no inventory of the stack.
    CListBoxInterf* inventory;
    // The inventory as the merchant screen shows it: a sold item stays
    // counted until the refresh.
    bool merchant = false;
  };

  StackSide(CKelDragDropInterf* screen, ITask* task, CPhaseGame* phase, const CKelmoraID& stackId,
            const Layout& layout);
  ~StackSide();
  StackSide(const StackSide&) = delete;
  StackSide& operator=(const StackSide&) = delete;

  // Every element again from the client's copy of the stack.
  void Rebuild();
  void RebuildGroup();
  void RebuildSlots();
  void RebuildInventory();
  // The inventory counted again and the slots rebuilt.
  void RefillItems();
  // Selects the inventory's line again after a refill.
  void KeepSelection();
  const CKelmoraID& GetStackId() const { return m_stackId; }
  CDDStackGroup* GetGroup() const { return m_group.get(); }
  CDDStackInventoryDisplay* GetInventory() const { return m_inventory.get(); }
  CDDEquipment* GetSlot(int slot) const { return m_slots[slot == 0 ? 0 : 1].get(); }
  bool StackExists() const;

private:
  CKelDragDropInterf* m_screen;
  ITask* m_task;
  CPhaseGame* m_phase;
  CKelmoraID m_stackId;
  Layout m_layout;
  std::unique_ptr<CDDStackGroup> m_group;
  std::unique_ptr<CDDEquipment> m_slots[2];
  std::unique_ptr<CDDStackInventoryDisplay> m_inventory;
};
