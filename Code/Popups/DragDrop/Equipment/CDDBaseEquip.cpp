/*
 * Holds one item id with its picture and runs the drag out of the place. A mouse press builds the
 * cursors, starts the drag and hides the picture, while the id stays set; a cancelled drag
 * rebuilds the picture from that id. Derived classes supply the pictures, the cursors and the drop
 * state.
 */
#include "Popups/DragDrop/Equipment/CDDBaseEquip.h"

#include "Engine/Images/ITransImage.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Overlays/CInterfCursor.h"

CDDBaseEquip::CDDBaseEquip(IKelDropManager* manager, const CKelmoraID* ownerId, const RECT& rect,
                           IKelmoraObjectMap* map, std::uint8_t slot)
    : m_accept(std::make_unique<CInterfCursor>()), m_refuse(std::make_unique<CInterfCursor>()),
      m_manager(manager), m_owner(ownerId ? std::make_unique<CKelmoraID>(*ownerId) : nullptr), m_rect(rect),
      m_map(map), m_slot(slot)
{
}

CDDBaseEquip::~CDDBaseEquip() = default;

void CDDBaseEquip::GetDragCursor(bool targetAccepts, CInterfCursor** cursor)
{
  if (cursor)
    *cursor = targetAccepts ? m_accept.get() : m_refuse.get();
}

bool CDDBaseEquip::HitTest(const POINT& point)
{
  return IsInRect(m_rect, point);
}

IKelDropSourceExt* CDDBaseEquip::GetExtension(std::int32_t type)
{
  // A slot answers the plain item query as well, so code that tells slots from lists has to ask
  // for IKelItemEqpExt.
  if (IsDropExtension<IKelItemExt>(type) || IsDropExtension<IKelItemEqpExt>(type))
    return static_cast<IKelItemEqpExt*>(this);
  return nullptr;
}

void CDDBaseEquip::SetItem(const CKelmoraID* itemId)
{
  if (itemId == nullptr)
  {
    m_item.reset();
    m_picture.reset();
    return;
  }
  // This frees the old id, so itemId must not point at the slot's own m_item.
  m_item = std::make_unique<CKelmoraID>(*itemId);
  m_picture.reset(MakePicture(*itemId));
}

void CDDBaseEquip::HideItem()
{
  m_picture.reset();
}

void CDDBaseEquip::SetEmptyPicture(ITransImage* picture)
{
  m_emptyPicture.reset(picture);
}

void CDDBaseEquip::SetDragPictures(ITransImage* acceptPicture, ITransImage* refusePicture)
{
  m_accept = std::make_unique<CInterfCursor>();
  m_refuse = std::make_unique<CInterfCursor>();
  SetPictureCursors(m_accept.get(), m_refuse.get(), acceptPicture, refusePicture);
}

void CDDBaseEquip::OnMouseButton(std::uint16_t, const POINT&)
{
  if (!m_item)
    return;
  const CKelmoraID item = *m_item;
  // The cursors are built before BeginDrag, so GetDragCursor has them from the start of the drag.
  MakeAcceptCursor(item);
  MakeRefuseCursor(item);
  m_manager->BeginDrag(this, 1);
  HideItem();
  m_manager->RedrawSource(this);
}

bool CDDBaseEquip::CarryDragFrom(CDDBaseEquip& previous)
{
  if (!m_item || !CKelmoraID::Equal(previous.m_item.get(), m_item.get()))
    return false;
  // The cursors are moved, so the previous slot has none to give afterwards.
  m_accept = std::move(previous.m_accept);
  m_refuse = std::move(previous.m_refuse);
  HideItem();
  return true;
}

void CDDBaseEquip::EndDrag(std::int32_t)
{
  m_manager->CancelDrag();
}

void CDDBaseEquip::OnDragCancelled()
{
  if (m_item)
  {
    // SetItem replaces m_item, so it gets a copy and not the id it is about to free.
    const CKelmoraID item = *m_item;
    SetItem(&item);
  }
  m_manager->RedrawSource(this);
}

void CDDBaseEquip::Draw(IDisplay* display)
{
  if (!m_item && !m_emptyPicture)
    DrawEmptyPlaceFrame(display, m_rect);
  // The state is asked for a point inside the place, not for the mouse, so the frame shows what a
  // drop here would do while the item is still elsewhere.
  DrawDropFrame(display, m_rect, GetDropState(m_manager->GetDragSource(), PointInside(m_rect)));
  if (m_rect.left == m_rect.right || m_rect.top == m_rect.bottom)
    return;
  const POINT corner{m_rect.left, m_rect.top};
  // During a drag m_item is set but m_picture is null, so the empty picture is not drawn in its
  // stead.
  if (m_item)
    DrawPictureAt(display, m_picture.get(), corner);
  else
    DrawPictureAt(display, m_emptyPicture.get(), corner);
}
