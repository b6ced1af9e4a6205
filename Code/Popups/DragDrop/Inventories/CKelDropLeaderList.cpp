/*
 * Lists a player's carry-over leaders, one line each with the face of the unit's type. Selecting a
 * pressed line blanks its picture and starts the drag, but the leader stays listed until the
 * drag's end is known: EndDrag removes the line, and OnDragCancelled restores the picture. Drop
 * lists a leader again when it comes back from the slot.
 */
#include "Popups/DragDrop/Inventories/CKelDropLeaderList.h"

#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Popups/DragDrop/Extensions/ICarryOverKeepUnitExt.h"
#include "Popups/DragDrop/Inventories/CarryOverThings.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/UnitQueries.h"
#include "Strategic/Drawing/UnitDrawing.h"

CKelDropLeaderList::CKelDropLeaderList(IKelDropManager* manager, CListBoxInterf* listBox,
                                       IKelmoraObjectMap* map, const CKelmoraID& player)
    : CKelDropInventory(manager, listBox, map != nullptr ? map->GetScenarioId() : nullptr, map),
      m_player(player)
{
  // Only from here on do the calls reach this class's GetContainerIds and MakeLinePicture, and
  // m_player is already set.
  RefillAll();
}

std::vector<CKelmoraID> CKelDropLeaderList::GetContainerIds()
{
  return CarryOverLeaders(GetObjectMap(), m_player);
}

ITransImage* CKelDropLeaderList::MakeLinePicture(const CKelmoraID& id)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  const CKelmoraID* typeId = GetUnitTypeId(&id, GetObjectMap());
  // A null picture, for missing images or an unknown unit type, still leaves the leader its line.
  return images && typeId != nullptr ? images->GetUnitFace(*typeId, true) : nullptr;
}

bool CKelDropLeaderList::OnListSelect(int line, bool, POINT*)
{
  if (const CKelmoraID* leader = TakeDragLine(line))
  {
    // Only the picture goes: with three leaders the list still has three lines during the drag,
    // and two after EndDrag.
    ClearLinePicture(*leader);
    StartLineDrag();
    return true;
  }
  GetDropManager()->RedrawSource(this);
  return true;
}

// The leader went into the slot: its line goes.
void CKelDropLeaderList::EndDrag(std::int32_t)
{
  if (const CKelmoraID* leader = GetDraggedId())
    RemoveThing(CKelmoraID(*leader));
  SetDraggedId(nullptr);
  GetDropManager()->CancelDrag();
}

void CKelDropLeaderList::OnDragCancelled()
{
  // The base redraws the list, so the dragged id is cleared first; the rebuild works from the
  // listed ids and does not need it.
  SetDraggedId(nullptr);
  CKelDropInventory::OnDragCancelled();
}

IKelDropSourceExt* CKelDropLeaderList::GetExtension(std::int32_t type)
{
  return IsDropExtension<ICarryOverUnitExt>(type) ? static_cast<ICarryOverUnitExt*>(this) : nullptr;
}

bool CKelDropLeaderList::CanDrop(IKelDropSource* source, const POINT&)
{
  return source == this || QueryDropExtension<ICarryOverUnitExt>(source) != nullptr;
}

// A leader brought back from the slot is listed again; the slot then
// forgets it. Anything else ends the drag as cancelled.
IKelDropSource* CKelDropLeaderList::Drop(IKelDropSource* source, const POINT&)
{
  IKelDropManager* manager = GetDropManager();
  ICarryOverKeepUnitExt* slot = source != this ? QueryDropExtension<ICarryOverKeepUnitExt>(source) : nullptr;
  if (slot == nullptr)
  {
    manager->CancelDrag();
    return manager->GetDragSource();
  }
  // AddThing puts the leader on the last line, not back on its old one, and ignores one that is
  // still listed.
  if (const CKelmoraID* leader = slot->GetUnitId())
    AddThing(*leader);
  return manager->GetDragSource();
}

void CKelDropLeaderList::DrawItemLine(IDisplay* display, const RECT*, InterfaceState, int line, bool)
{
  // The range check guards the index, as the line number comes from the caller.
  if (line >= 0 && line < GetLineCount())
    DrawUnitText(display, GetIds()[static_cast<std::size_t>(line)], GetObjectMap(), false, true, true);
}
