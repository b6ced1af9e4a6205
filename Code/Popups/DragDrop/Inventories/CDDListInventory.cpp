/*
 * Ties a list box to dragging and dropping: the constructor binds the box's right click, selection
 * and line drawing to private forwarders, which call virtual methods that derived lists override.
 * The line pictures, the dragged id and the two drag cursors are owned here, the pictures in a
 * vector indexed by line. The drop manager holds the source being dragged, so the default drop and
 * the target frame ask it. The same manager is cast to the popup screen where a line background or
 * an encyclopedia page is wanted.
 */
#include "Popups/DragDrop/Inventories/CDDListInventory.h"

#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Popups/DragDrop/Frames/DropState.h"
#include "Popups/Screens/CKelDragDropInterf.h"

// The owner id is copied, so the caller's id need not outlive the list; a null id stays null.
CDDListInventory::CDDListInventory(IKelDropManager* manager, CListBoxInterf* listBox,
                                   const CKelmoraID* ownerId, IKelmoraObjectMap* map)
    : m_listBox(listBox), m_manager(manager),
      m_owner(ownerId ? std::make_unique<CKelmoraID>(*ownerId) : nullptr), m_map(map),
      m_accept(std::make_unique<CInterfCursor>()), m_refuse(std::make_unique<CInterfCursor>())
{
  if (m_listBox == nullptr)
    return;
  // The three handlers are given this object's address, so the list box may call them only while
  // the list lives.
  m_listBox->SetRClickHandler(
      new CLBoxRClickHandlerTempl<CDDListInventory>(this, &CDDListInventory::OnRightClick));
  m_listBox->SetSelectHandler(
      new CLBoxSelectHandlerTempl<CDDListInventory>(this, &CDDListInventory::OnSelectLine));
  m_listBox->SetDisplayHandler(
      new CLBoxDisplayHandlerTempl<CDDListInventory>(this, &CDDListInventory::OnDisplayLine));
}

// Defined here, where ITransImage is a complete type: the header only forward-declares it, and the
// picture pointers need the full type to delete.
CDDListInventory::~CDDListInventory() = default;

void CDDListInventory::OnRightClick(unsigned message, int line, const POINT& point)
{
  OnListClick(message, line, point);
}

bool CDDListInventory::OnSelectLine(int line, bool select, POINT* point)
{
  return OnListSelect(line, select, point);
}

// A manager that is not a CKelDragDropInterf, or a null rectangle, skips only the background. The
// background comes first, as erasing later would wipe out the picture and the text.
void CDDListInventory::OnDisplayLine(IDisplay* display, const RECT* rect, InterfaceState state, int line,
                                     bool selected)
{
  // The screen's own artwork under the line, then its picture and text.
  if (auto* screen = dynamic_cast<CKelDragDropInterf*>(m_manager); screen != nullptr && rect != nullptr)
    screen->EraseLineBackground(display, *rect);
  DrawLinePicture(line, display);
  DrawItemLine(display, rect, state, line, selected);
}

bool CDDListInventory::OnListClick(unsigned message, int line, const POINT&)
{
  const CKelmoraID* subject = message == WM_RBUTTONDOWN && line >= 0 ? GetLineSubject(line) : nullptr;
  if (auto* screen = dynamic_cast<CKelDragDropInterf*>(m_manager); screen != nullptr && subject != nullptr)
    screen->ShowEncyclopedia(*subject, GetPageMode());
  return true;
}

const CKelmoraID* CDDListInventory::GetLineSubject(int) const
{
  return nullptr;
}

bool CDDListInventory::OnListSelect(int, bool, POINT*)
{
  return true;
}

void CDDListInventory::DrawItemLine(IDisplay*, const RECT*, InterfaceState, int, bool) {}

bool CDDListInventory::Accepts(const CKelmoraID&)
{
  return true;
}

// The cursor is lent, not given: the list keeps owning it, and the next SetDragPictures deletes
// it.
void CDDListInventory::GetDragCursor(bool targetAccepts, CInterfCursor** cursor)
{
  if (cursor)
    *cursor = targetAccepts ? m_accept.get() : m_refuse.get();
}

RECT CDDListInventory::GetListRect() const
{
  return m_listBox ? m_listBox->GetRect() : RECT{0, 0, 0, 0};
}

bool CDDListInventory::HitTest(const POINT& point)
{
  return IsInRect(GetListRect(), point);
}

// Takes nothing by default: the manager's current source is handed back and the drag is not ended
// here.
IKelDropSource* CDDListInventory::Drop(IKelDropSource*, const POINT&)
{
  return m_manager->GetDragSource();
}

ITransImage* CDDListInventory::GetLinePicture(int line) const
{
  if (line < 0 || line >= GetPictureCount())
    return nullptr;
  return m_pictures[static_cast<std::size_t>(line)].get();
}

void CDDListInventory::DrawLinePicture(int line, IDisplay* display)
{
  if (line >= 0 && line < GetPictureCount())
    DrawLinePictureWhole(display, m_pictures[static_cast<std::size_t>(line)]);
}

void CDDListInventory::DrawTargetFrame(IDisplay* display)
{
  IKelDropSource* dragged = m_manager->GetDragSource();
  if (m_listBox == nullptr || dragged == nullptr)
    return;
  RECT rect = GetListRect();
  const RECT first = m_listBox->GetItemRect(0);
  const int lineWidth = first.right - first.left;
  if (lineWidth > 0)
    rect.right = rect.left + lineWidth * ((rect.right - rect.left) / lineWidth);
  // Drawing has no cursor position, so CanDrop is asked about a point derived from the frame's
  // rectangle; an override that looks at the point judges that place, not the mouse.
  if (CanDrop(dragged, PointInside(rect)))
    DrawDropFrame(display, rect, DropState::Taken);
}

// The pointers are moved, so the previous list is left without a dragged id and without cursors,
// and this list's own cursors are freed. The manager is not told of the new source here.
bool CDDListInventory::CarryDragFrom(CDDListInventory& previous)
{
  if (!previous.m_dragged)
    return false;
  m_dragged = std::move(previous.m_dragged);
  m_accept = std::move(previous.m_accept);
  m_refuse = std::move(previous.m_refuse);
  return true;
}

// The copy is made before the old id is freed, so passing GetDraggedId() itself works. Pointers
// got from GetDraggedId earlier are dead afterwards, even when the id is the same.
void CDDListInventory::SetDraggedId(const CKelmoraID* id)
{
  m_dragged = id ? std::make_unique<CKelmoraID>(*id) : nullptr;
}

// The old pictures are deleted first, so none of them may be passed in again. Null entries are
// kept, which keeps each index equal to its line.
void CDDListInventory::SetPictures(std::vector<ITransImage*> pictures)
{
  m_pictures.clear();
  for (ITransImage* picture : pictures)
    m_pictures.emplace_back(picture);
}

// Empties the slot but leaves it in place, so the lines after it keep their pictures.
void CDDListInventory::ClearPicture(int line)
{
  if (line >= 0 && line < GetPictureCount())
    m_pictures[static_cast<std::size_t>(line)].reset();
}

void CDDListInventory::ErasePicture(int line)
{
  if (line >= 0 && line < GetPictureCount())
    m_pictures.erase(m_pictures.begin() + line);
}

void CDDListInventory::SetLineCount(int count)
{
  if (m_listBox)
    m_listBox->SetItemCount(count);
}

void CDDListInventory::SetDragPictures(ITransImage* acceptPicture, ITransImage* refusePicture)
{
  m_accept = std::make_unique<CInterfCursor>();
  m_refuse = std::make_unique<CInterfCursor>();
  SetPictureCursors(m_accept.get(), m_refuse.get(), acceptPicture, refusePicture);
}

namespace
{
// The first picture of the list; the others are deleted.
ITransImage* ListInventoryFirstIcon(KelmoraIconImgs::ImageList& list)
{
  // Of three pictures, indices 1 and 2 are deleted and index 0 passes to the caller, who then owns
  // it; an empty list gives null.
  ITransImage* first = list.empty() ? nullptr : list.front();
  for (std::size_t index = 1; index < list.size(); ++index)
    delete list[index];
  return first;
}
}

ITransImage* CDDListInventory::MakeItemTypeIcon(const CKelmoraID& typeId)
{
  SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (!icons)
    return nullptr;
  KelmoraIconImgs::ImageList list;
  icons->GetItemIcon(list, typeId);
  return ListInventoryFirstIcon(list);
}

ITransImage* CDDListInventory::MakeSpellIcon(const CKelmoraID& spellId)
{
  SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (!icons)
    return nullptr;
  KelmoraIconImgs::ImageList list;
  icons->GetSpellIcon(list, spellId);
  return ListInventoryFirstIcon(list);
}
