/*
 * Lists a player's carry-over items folded by type and moves single items between the counts and
 * the slots. A press followed by a selection starts a drag; EndDrag removes the item, while Drop
 * counts an item that comes back from a slot. The lines show their text from the counter, so a
 * changed count appears at the next drawing. The scenario id serves as the owner, or none when
 * there is no map.
 */
#include "Popups/DragDrop/Inventories/CKelDropItemList.h"

#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Items/IItem.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/DragDrop/Extensions/ICarryOverKeepExt.h"
#include "Popups/DragDrop/Inventories/CarryOverThings.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/DragDrop/Inventories/LineTexts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Strategic/Texts/GameTextIds.h"

CKelDropItemList::CKelDropItemList(IKelDropManager* manager, CListBoxInterf* listBox, IKelmoraObjectMap* map,
                                   const CKelmoraID& player)
    : CDDFoldedInv(manager, listBox, map != nullptr ? map->GetScenarioId() : nullptr, map), m_player(player)
{
  // The fill calls this class's FillLines, which needs m_player, so it cannot be left to a base
  // constructor.
  RefillAll();
}

void CKelDropItemList::FillLines()
{
  FillFromList(CarryOverItems(GetObjectMap(), m_player));
}

void CKelDropItemList::OnMouseButton(std::uint16_t message, const POINT& point)
{
  m_press.Toggle(message, point);
}

bool CKelDropItemList::OnListSelect(int line, bool, POINT*)
{
  if (m_press.TakeOn(GetListBox(), line, GetLineCount()))
    DragLine(line);
  GetDropManager()->RedrawSource(this);
  return true;
}

// The item went into a slot: it leaves the counts for good.
void CKelDropItemList::EndDrag(std::int32_t)
{
  if (const CKelmoraID* item = GetDraggedId())
    RemoveThing(*item);
  // The item is removed while the dragged id is still at hand; the manager is told last, when the
  // counts are already final.
  MarkTaken();
  GetDropManager()->CancelDrag();
}

IKelDropSourceExt* CKelDropItemList::GetExtension(std::int32_t type)
{
  return IsDropExtension<ICarryOverItemExt>(type) ? static_cast<ICarryOverItemExt*>(this) : nullptr;
}

bool CKelDropItemList::CanDrop(IKelDropSource* source, const POINT&)
{
  return source == this || QueryDropExtension<ICarryOverItemExt>(source) != nullptr;
}

// An item brought back from a slot is counted again; the slot then forgets
// it. Anything else ends the drag as cancelled.
IKelDropSource* CKelDropItemList::Drop(IKelDropSource* source, const POINT&)
{
  IKelDropManager* manager = GetDropManager();
  // CanDrop asks for the item extension but this asks for the slot's, so a source that offers only
  // the first is let in and then ends as a cancelled drag. So does an item dropped back on its own
  // list.
  ICarryOverKeepExt* slot = source != this ? QueryDropExtension<ICarryOverKeepExt>(source) : nullptr;
  if (slot == nullptr)
  {
    manager->CancelDrag();
    return manager->GetDragSource();
  }
  if (const CKelmoraID* item = slot->GetItem())
    AddThingQuiet(*item);
  return manager->GetDragSource();
}

std::string CKelDropItemList::LineText(int line) const
{
  const CKelmoraID* typeId = GetCounter() != nullptr ? GetCounter()->GetGroupType(line) : nullptr;
  IItem* type = typeId != nullptr ? FindItemType(*typeId) : nullptr;
  const int count = typeId != nullptr ? GetCounter()->CountOf(*typeId) : 0;
  // A group emptied by a drag keeps its line, but its count of 0 gives an empty text and
  // DrawItemLine draws nothing.
  if (type == nullptr || count <= 0)
    return {};
  ky_string text(InterfText(CKelmoraID(TextId::kItemValueCount)));
  ReplacePlaceholder(text, "%NAME%", type->GetName());
  // A type without a value shows 0. For three pieces worth 200 each, %VALUE% becomes 200, the
  // price of one and not 600, and %NUM% becomes 3.
  ReplacePlaceholderInt(text, "%VALUE%", type->GetValue() != nullptr ? type->GetValue()->Get(0) : 0);
  ReplacePlaceholderInt(text, "%NUM%", count);
  return text.c_str();
}

void CKelDropItemList::DrawItemLine(IDisplay* display, const RECT*, InterfaceState, int line, bool)
{
  const std::string text = LineText(line);
  if (!text.empty())
    DrawLineTextBesideIcon(display, text);
}
