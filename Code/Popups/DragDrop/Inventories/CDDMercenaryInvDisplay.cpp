/*
 * Lists the unit types a mercenary camp offers and lets one be dragged out for hire. The ids come
 * from the camp, found through the object map on each refill, and the selected line's type becomes
 * the dragged id that a target reads through the unit extension. EndDrag removes the line of a
 * unit that was kept, while OnDragCancelled only forgets the id and leaves the rest to the base
 * class. As a drop target the list takes nothing but itself.
 */
#include "Popups/DragDrop/Inventories/CDDMercenaryInvDisplay.h"

#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/DragDrop/Inventories/LineTexts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Server/Rules/UnitLookups.h"
#include "Strategic/Texts/GameTextIds.h"

#include <string>

CDDMercenaryInvDisplay::CDDMercenaryInvDisplay(IKelDropManager* manager, CListBoxInterf* listBox,
                                               const CKelmoraID* campId, IKelmoraObjectMap* map)
    : CKelDropInventory(manager, listBox, campId, map)
{
  RefillAll();
}

const CKelSiteMercs* CDDMercenaryInvDisplay::FindCamp() const
{
  const CKelmoraID* camp = CKelDropInventory::GetOwnerId();
  return camp ? FindObjectAs<CKelSiteMercs>(GetObjectMap(), camp) : nullptr;
}

std::vector<CKelmoraID> CDDMercenaryInvDisplay::GetContainerIds()
{
  // One id per offer, in the camp's order; two offers of one type put the same id in twice, and a
  // camp that is not found gives none.
  std::vector<CKelmoraID> ids;
  if (const CKelSiteMercs* camp = FindCamp())
    for (const CKelSiteMercs::Offer& offer : camp->GetUnits())
      ids.push_back(offer.unit);
  return ids;
}

ITransImage* CDDMercenaryInvDisplay::MakeLinePicture(const CKelmoraID& id)
{
  // Without the image set the line gets a null picture.
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  return images ? images->GetUnitFace(id, true) : nullptr;
}

// Beside the unit's face: its name and its hiring cost.
void CDDMercenaryInvDisplay::DrawItemLine(IDisplay* display, const RECT*, InterfaceState, int line, bool)
{
  if (line < 0 || line >= GetLineCount())
    return;
  // A type that yields no soldier gets no text, only its picture.
  IUsSoldier* soldier = CastToSoldier(FindGameUnitType(GetIds()[static_cast<std::size_t>(line)]));
  if (soldier == nullptr)
    return;
  ky_string price(InterfText(CKelmoraID(TextId::kPrice)));
  // The cost is cast to 16 bits, so the price shown is at most 32767; a soldier without a cost
  // shows 0.
  ReplacePlaceholderInt(price, "%PRICE%",
                        soldier->GetEnrollCost() ? static_cast<std::int16_t>(soldier->GetEnrollCost()->Get(0))
                                                 : 0);
  DrawLineTextBesideIcon(display, std::string(soldier->GetName()) + "\n" + price.c_str());
}

IKelDropSourceExt* CDDMercenaryInvDisplay::GetExtension(std::int32_t type)
{
  return IsDropExtension<IKelGlobalUnitExt>(type) ? static_cast<IKelGlobalUnitExt*>(this) : nullptr;
}

bool CDDMercenaryInvDisplay::OnListSelect(int line, bool, POINT*)
{
  if (const CKelmoraID* unitType = TakeDragLine(line))
  {
    ClearLinePicture(*unitType);
    GetDropManager()->BeginDrag(this, 1);
  }
  // Asked for whether or not a line was taken, so a selection that starts no drag redraws the list
  // too.
  GetDropManager()->RedrawSource(this);
  return true;
}

// A target that kept the unit type: its line goes.
void CDDMercenaryInvDisplay::EndDrag(std::int32_t)
{
  if (const CKelmoraID* dragged = GetDraggedId())
  {
    // Copied first, because dragged points at the id the list owns, and RemoveThing needs an id
    // that stays valid while the list changes.
    const CKelmoraID hired = *dragged;
    RemoveThing(hired);
  }
  GetDropManager()->CancelDrag();
  // Cleared here as well, so no dragged id is left whatever the manager calls back during the
  // cancel.
  SetDraggedId(nullptr);
}

void CDDMercenaryInvDisplay::OnDragCancelled()
{
  SetDraggedId(nullptr);
  CKelDropInventory::OnDragCancelled();
}

bool CDDMercenaryInvDisplay::CanDrop(IKelDropSource* source, const POINT&)
{
  // Compared by address, so another list offering the same unit type is refused.
  return source == this;
}

IKelDropSource* CDDMercenaryInvDisplay::Drop(IKelDropSource*, const POINT&)
{
  // Cancelled before the source is read, so the caller gets the manager's state after the drag has
  // ended.
  GetDropManager()->CancelDrag();
  return GetDropManager()->GetDragSource();
}
