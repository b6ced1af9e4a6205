/*
 * Holds the ids of a list, one per line, and keeps the base's pictures and line count in step with
 * them. A refill goes from GetContainerIds through Accepts into m_ids, and from there to the
 * pictures. A drag starts with a mouse press kept in m_press; when the list then selects that
 * line, TakeDragLine makes its id the dragged one and StartLineDrag hands the drag to the manager.
 * The id stays in m_ids during the drag, so a cancelled drag needs only new pictures.
 */
#include "Popups/DragDrop/Inventories/CKelDropInventory.h"

#include "Engine/Images/ITransImage.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Popups/DragDrop/Frames/DropState.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Scenario/Items/CKelItem.h"

#include <algorithm>

CKelDropInventory::CKelDropInventory(IKelDropManager* manager, CListBoxInterf* listBox,
                                     const CKelmoraID* ownerId, IKelmoraObjectMap* map)
    : CDDListInventory(manager, listBox, ownerId, map)
{
}

CKelDropInventory::~CKelDropInventory() = default;

int CKelDropInventory::LineOf(const CKelmoraID& id) const
{
  const auto found = std::find(m_ids.begin(), m_ids.end(), id);
  return found == m_ids.end() ? -1 : static_cast<int>(found - m_ids.begin());
}

const CKelmoraID* CKelDropInventory::GetLineSubject(int line) const
{
  return line >= 0 && line < GetLineCount() ? &m_ids[static_cast<std::size_t>(line)] : nullptr;
}

std::vector<CKelmoraID> CKelDropInventory::GetContainerIds()
{
  return {};
}

ITransImage* CKelDropInventory::MakeLinePicture(const CKelmoraID& id)
{
  if (id.GetType() != CKelItem::kIdType)
    return nullptr;
  const CKelmoraID* typeId = FindItemTypeIdOf(id, GetObjectMap());
  return typeId ? MakeItemTypeIcon(*typeId) : nullptr;
}

void CKelDropInventory::FillLines()
{
  m_ids.clear();
  for (const CKelmoraID& id : GetContainerIds())
    if (Accepts(id))
      m_ids.push_back(id);
}

void CKelDropInventory::RebuildPictures()
{
  std::vector<ITransImage*> pictures;
  // A null picture is pushed too, so that picture n always belongs to line n.
  for (const CKelmoraID& id : m_ids)
    pictures.push_back(MakeLinePicture(id));
  SetPictures(pictures);
  SetLineCount(GetLineCount());
}

void CKelDropInventory::RefillAll()
{
  FillLines();
  RebuildPictures();
}

void CKelDropInventory::AddThingQuiet(const CKelmoraID& id)
{
  // An id already listed is not added twice, as LineOf finds only the first match. The pictures
  // are left alone, so they lag behind the ids until RebuildPictures runs.
  if (LineOf(id) < 0)
    m_ids.push_back(id);
}

void CKelDropInventory::AddThing(const CKelmoraID& id)
{
  AddThingQuiet(id);
  RebuildPictures();
}

void CKelDropInventory::ClearLinePicture(const CKelmoraID& id)
{
  ClearPicture(LineOf(id));
}

void CKelDropInventory::RemoveThing(const CKelmoraID& id)
{
  const int line = LineOf(id);
  if (line < 0)
    return;
  // The line was found beforehand, because id may refer into m_ids and would name another element
  // after the erase. Ids, picture and line count all change together to keep the indexes equal.
  m_ids.erase(m_ids.begin() + line);
  ErasePicture(line);
  SetLineCount(GetLineCount());
}

const CKelmoraID* CKelDropInventory::TakeLine(int line)
{
  if (line < 0 || line >= GetLineCount())
    return nullptr;
  return &m_ids[static_cast<std::size_t>(line)];
}

void CKelDropInventory::OnDragCancelled()
{
  // This brings back a picture that ClearLinePicture blanked when the drag began.
  RebuildPictures();
  GetDropManager()->RedrawSource(this);
}

void CKelDropInventory::TogglePress(std::uint16_t message, const POINT& point)
{
  m_press.Toggle(message, point);
}

void CKelDropInventory::OnMouseButton(std::uint16_t message, const POINT& point)
{
  TogglePress(message, point);
}

const CKelmoraID* CKelDropInventory::TakeDragLine(int line)
{
  if (!TakePressOn(line))
    return nullptr;
  // The index has no check of its own: it depends on TakePressOn, which passes on the line count,
  // accepting existing lines only.
  const CKelmoraID id = m_ids[static_cast<std::size_t>(line)];
  SetDraggedId(&id);
  SetDragPictures(MakeLinePicture(id), MakeLinePicture(id));
  return GetDraggedId();
}

void CKelDropInventory::StartLineDrag()
{
  GetDropManager()->BeginDrag(this, 1);
  GetDropManager()->RedrawSource(this);
}

bool CKelDropInventory::TakePressOn(int line)
{
  return m_press.TakeOn(GetListBox(), line, GetLineCount());
}
