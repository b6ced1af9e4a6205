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

void CDDMageInvDisplay::OnMouseButton(std::uint16_t message, const POINT& point)
{
  TogglePress(message, point);
}

bool CDDMageInvDisplay::OnListSelect(int line, bool, POINT*)
{
  if (!TakePressOn(line))
    return true;
  const CKelmoraID spell = GetIds()[static_cast<std::size_t>(line)];
  SetDraggedId(&spell);
  SetDragPictures(MakeSpellIcon(spell), MakeSpellIcon(spell));
  ClearLinePicture(spell);
  GetDropManager()->BeginDrag(this, 1);
  GetDropManager()->RedrawSource(this);
  return true;
}

// The spell stays listed: the refresh after the purchase takes it away.
void CDDMageInvDisplay::EndDrag(std::int32_t)
{
  GetDropManager()->CancelDrag();
}

void CDDMageInvDisplay::OnDragCancelled()
{
  SetDraggedId(nullptr);
  CDDMageInventory::OnDragCancelled();
}

bool CDDMageInvDisplay::CanDrop(IKelDropSource* source, const POINT&)
{
  IKelSpellExt* spell = QueryDropExtension<IKelSpellExt>(source);
  if (spell == nullptr)
    return false;
  const bool mine = CKelmoraID::Equal(spell->GetSpellId(), GetDraggedId());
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
