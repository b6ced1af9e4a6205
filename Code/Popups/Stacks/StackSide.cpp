#include "Popups/Stacks/StackSide.h"

#include "App/Phases/CPhaseGame.h"
#include "Popups/DragDrop/Equipment/CDDEquipment.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryForMerc.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Screens/CKelDragDropInterf.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"

namespace
{
// Takes the old element out of the screen's lists and puts the new one in;
// a dragged old element passes its drag on when asked to.
template <class Element>
void ReplaceStackSideElement(CKelDragDropInterf* screen, std::unique_ptr<Element>& old, Element* replacement,
                             bool handOver)
{
  const bool dragged = old && screen->GetDragSource() == static_cast<IKelDropSource*>(old.get());
  if (dragged && !handOver)
    screen->CancelDrag();
  if (old)
  {
    screen->RemoveDropSource(old.get());
    screen->RemoveDropTarget(old.get());
  }
  old.reset(replacement);
  screen->AddDropSource(replacement);
  screen->AddDropTarget(replacement);
  if (dragged && handOver)
    screen->BeginDrag(replacement, 1);
}
}

StackSide::StackSide(CKelDragDropInterf* screen, ITask* task, CPhaseGame* phase, const CKelmoraID& stackId,
                     const Layout& layout)
    : m_screen(screen), m_task(task), m_phase(phase), m_stackId(stackId), m_layout(layout)
{
  Rebuild();
}

StackSide::~StackSide()
{
  for (auto& slot : m_slots)
    if (slot)
    {
      m_screen->RemoveDropSource(slot.get());
      m_screen->RemoveDropTarget(slot.get());
    }
  if (m_group)
  {
    m_screen->RemoveDropSource(m_group.get());
    m_screen->RemoveDropTarget(m_group.get());
  }
  if (m_inventory)
  {
    m_screen->RemoveDropSource(m_inventory.get());
    m_screen->RemoveDropTarget(m_inventory.get());
  }
}

bool StackSide::StackExists() const
{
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
  ReplaceStackSideElement(m_screen, m_group,
                          new CDDStackGroup(m_stackId, map, m_screen, m_layout.firstPosition, m_layout.kind,
                                            m_task, m_phase, m_screen),
                          true);
}

void StackSide::RebuildSlots()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const RECT rects[2] = {m_layout.armour, m_layout.weapon};
  for (int slot = 0; slot < 2; ++slot)
    ReplaceStackSideElement(
        m_screen, m_slots[slot],
        new CDDEquipment(m_screen, m_stackId, rects[slot], map, static_cast<std::uint8_t>(slot)), false);
}

void StackSide::RebuildInventory()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const int line = m_inventory ? m_inventory->GetSelectedLine() : 0;
  CDDStackInventoryDisplay* inventory =
      m_layout.merchant ? new CDDStackInventoryForMerc(m_screen, m_layout.inventory, &m_stackId, map)
                        : new CDDStackInventoryDisplay(m_screen, m_layout.inventory, &m_stackId, map);
  ReplaceStackSideElement(m_screen, m_inventory, inventory, true);
  m_inventory->SetSelectedLine(line);
}

void StackSide::RefillItems()
{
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
