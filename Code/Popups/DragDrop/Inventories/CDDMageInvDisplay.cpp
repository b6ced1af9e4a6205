/*
 * Lets a spell be dragged out of the mage tower's list and brought back. Selecting a line makes
 * its spell the dragged id, blanks its picture and starts the drag. EndDrag and a returned spell
 * both finish through the manager's CancelDrag, and neither removes the line.
 */
#include "Popups/DragDrop/Inventories/CDDMageInvDisplay.h"

#include "Interface/DragDrop/IKelDropManager.h"

CDDMageInvDisplay::CDDMageInvDisplay(IKelDropManager* manager, CKelDragDropInterf* screen,
                                     CListBoxInterf* listBox, const CKelmoraID* siteId,
                                     IKelmoraObjectMap* map)
    : CDDMageInventory(manager, screen, listBox, siteId, map)
{
  RefillAll();
}

IKelDropSourceExt* CDDMageInvDisplay::GetExtension(std::int32_t type)
{
  return IsDropExtension<IKelSpellExt>(type) ? static_cast<IKelSpellExt*>(this) : nullptr;
}

bool CDDMageInvDisplay::OnListSelect(int line, bool, POINT*)
{
  if (const CKelmoraID* spell = TakeDragLine(line))
  {
    ClearLinePicture(*spell);
    StartLineDrag();
  }
  return true;
}

// The spell stays listed: the refresh after the purchase takes it away.
void CDDMageInvDisplay::EndDrag(std::int32_t)
{
  GetDropManager()->CancelDrag();
}

void CDDMageInvDisplay::OnDragCancelled()
{
  // Cleared before the base call, so the base already finds no dragged spell.
  SetDraggedId(nullptr);
  CDDMageInventory::OnDragCancelled();
}

bool CDDMageInvDisplay::CanDrop(IKelDropSource* source, const POINT&)
{
  IKelSpellExt* spell = QueryDropExtension<IKelSpellExt>(source);
  if (spell == nullptr)
    return false;
  const bool mine = CKelmoraID::Equal(spell->GetSpellId(), GetDraggedId());
  // Equal spell ids with equal owners are accepted, which is the spell coming back. Equal ids with
  // different owners are refused, and different ids are accepted whoever owns the spell.
  return !(mine && !CKelmoraID::Equal(spell->GetOwnerId(), CDDMageInventory::GetOwnerId()));
}

// A spell brought back is no drop: the drag ends as cancelled.
IKelDropSource* CDDMageInvDisplay::Drop(IKelDropSource* source, const POINT&)
{
  if (QueryDropExtension<IKelSpellExt>(source))
  {
    GetDropManager()->CancelDrag();
    return nullptr;
  }
  return source;
}
