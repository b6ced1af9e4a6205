/*
 * Builds the drag and drop elements of one stack and keeps them registered with the screen. The
 * constructor runs Rebuild, which makes the group, the slots and the inventory anew, each handed
 * to the screen together with the member it replaces. RefillItems is the lighter path, keeping the
 * inventory object and renewing only the slots. The screen must outlive this object, because the
 * destructor removes the elements through it.
 */
#include "Popups/Stacks/StackSide.h"

#include "App/Phases/CPhaseGame.h"
#include "Popups/DragDrop/Equipment/CDDEquipment.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryForMerc.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Screens/CKelDragDropInterf.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"

StackSide::StackSide(CKelDragDropInterf* screen, ITask* task, CPhaseGame* phase, const CKelmoraID& stackId,
                     const Layout& layout)
    : m_screen(screen), m_task(task), m_phase(phase), m_stackId(stackId), m_layout(layout)
{
  Rebuild();
}

StackSide::~StackSide()
{
  for (auto& slot : m_slots)
    m_screen->RemoveDropElement(slot);
  m_screen->RemoveDropElement(m_group);
  m_screen->RemoveDropElement(m_inventory);
}

bool StackSide::StackExists() const
{
  // Looked up by id at each call rather than kept as a pointer, so a stack that has left the map
  // is noticed.
  const CKelStack* stack = m_phase ? FindObjectAs<CKelStack>(m_phase->GetObjectMap(), &m_stackId) : nullptr;
  return stack && stack->IsCreated();
}

void StackSide::Rebuild()
{
  RebuildGroup();
  RebuildSlots();
  RebuildInventory();
}

void StackSide::RebuildGroup()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  m_screen->ReplaceDropElement(m_group,
                               new CDDStackGroup(m_stackId, map, m_screen, m_layout.firstPosition,
                                                 m_layout.kind, m_task, m_phase, m_screen),
                               true);
}

void StackSide::RebuildSlots()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  // The order is fixed: index 0 is the armour and 1 the weapon, and the same index goes to
  // CDDEquipment and GetSlot.
  const RECT rects[2] = {m_layout.armour, m_layout.weapon};
  for (int slot = 0; slot < 2; ++slot)
    m_screen->ReplaceDropElement(
        m_slots[slot],
        new CDDEquipment(m_screen, m_stackId, rects[slot], map, static_cast<std::uint8_t>(slot)), true);
}

void StackSide::RebuildInventory()
{
  // Without a list box m_inventory stays null, which is why the other methods test it.
  if (m_layout.inventory == nullptr)
    return;
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const int line = m_inventory ? m_inventory->GetSelectedLine() : 0;
  CDDStackInventoryDisplay* inventory =
      m_layout.merchant ? new CDDStackInventoryForMerc(m_screen, m_layout.inventory, &m_stackId, map)
                        : new CDDStackInventoryDisplay(m_screen, m_layout.inventory, &m_stackId, map);
  m_screen->ReplaceDropElement(m_inventory, inventory, true);
  m_inventory->SetSelectedLine(line);
}

void StackSide::RefillItems()
{
  // On a side without an inventory nothing happens, and the slots are not rebuilt either.
  if (m_inventory && StackExists())
  {
    m_inventory->Refill(nullptr);
    RebuildSlots();
  }
}

void StackSide::KeepSelection()
{
  if (m_inventory)
    m_inventory->SetSelectedLine(m_inventory->GetSelectedLine());
}
