/*
 * Keeps an inventory list as counted groups, one line for each item type. A fill collects the ids
 * from the container, builds a new counter and then makes one icon for each group, in that order,
 * because the line count depends on both. A drag takes an item out of the counter and records its
 * id; when the drag ends, the taken flag decides whether the item is forgotten or put back.
 */
#include "Popups/DragDrop/Inventories/CDDFoldedInv.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "Engine/Text/CFormattedText.h"
#include "ImgLib/CKelFonts.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Texts/TextInk.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Strategic/Texts/GameTextIds.h"

#include <algorithm>
#include <string>

namespace
{
// The count text of a line: the count with two blanks behind.
std::string FoldedInvCountText(int count)
{
  std::string text = InterfText(CKelmoraID(TextId::kItemCount));
  const std::string placeholder = "%NUM%";
  // A text without the placeholder is kept as it is. With the text "x%NUM%" and a count of 3 the
  // result is "x3" and two blanks.
  const std::size_t at = text.find(placeholder);
  if (at != std::string::npos)
    text.replace(at, placeholder.size(), std::to_string(count));
  text += "  ";
  return text;
}
}

CDDFoldedInv::CDDFoldedInv(IKelDropManager* manager, CListBoxInterf* listBox, const CKelmoraID* ownerId,
                           IKelmoraObjectMap* map)
    : CDDListInventory(manager, listBox, ownerId, map)
{
}

CDDFoldedInv::~CDDFoldedInv() = default;

// Both results are cleared first and stay null without an owner, for an owner that is not a stack
// and for a stack the map does not have.
void CDDFoldedInv::GetEquipped(const CKelmoraID** first, const CKelmoraID** second) const
{
  *first = nullptr;
  *second = nullptr;
  const CKelmoraID* owner = GetOwnerId();
  if (owner == nullptr || owner->GetType() != CKelStack::kIdType)
    return;
  const CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), owner);
  if (stack == nullptr)
    return;
  *first = stack->GetEquippedItem(0);
  *second = stack->GetEquippedItem(1);
}

// Replaces the whole counter, so whatever was added to or taken from the old one is lost unless
// the given list reflects it.
void CDDFoldedInv::MakeCounter(const std::vector<CKelmoraID>& items)
{
  const CKelmoraID* first = nullptr;
  const CKelmoraID* second = nullptr;
  GetEquipped(&first, &second);
  m_counter = std::make_unique<CInventoryCounter>(items, GetObjectMap(), first, second);
}

CKelInventory* CDDFoldedInv::GetContainer()
{
  return nullptr;
}

// Without a container the list is counted as empty; the old counts are not kept.
void CDDFoldedInv::FillLines()
{
  std::vector<CKelmoraID> items;
  if (CKelInventory* container = GetContainer())
    for (int index = 0; index < container->GetItemCount(); ++index)
      items.push_back(*container->GetItemAt(index));
  MakeCounter(items);
}

// The container is not read, so the next RefillAll replaces these counts with the container's own.
void CDDFoldedInv::FillFromList(const std::vector<CKelmoraID>& items)
{
  SetDraggedId(nullptr);
  MakeCounter(items);
  RebuildPictures();
}

void CDDFoldedInv::Refill(CKelStack* stack)
{
  SetDraggedId(nullptr);
  // A null stack leaves the remembered one in place.
  if (stack)
    m_stack = stack;
  RefillAll();
}

void CDDFoldedInv::RefillAll()
{
  FillLines();
  RebuildPictures();
}

void CDDFoldedInv::RebuildPictures()
{
  std::vector<ITransImage*> pictures;
  const int groups = m_counter ? m_counter->GetSize() : 0;
  for (int group = 0; group < groups; ++group)
  {
    const CKelmoraID* type = m_counter->GetGroupType(group);
    // A type that is not accepted still gets a null entry, so that picture and group numbers stay
    // the same.
    pictures.push_back(type && Accepts(*type) ? MakeItemTypeIcon(*type) : nullptr);
  }
  SetPictures(pictures);
  SetLineCount(GetLineCount());
}

const CKelmoraID* CDDFoldedInv::GetLineSubject(int line) const
{
  return m_counter ? m_counter->GetGroupType(line) : nullptr;
}

int CDDFoldedInv::GetLineCount() const
{
  const int groups = m_counter ? m_counter->GetSize() : 0;
  // The lower number wins while the two differ: after an add has made a fourth group, three
  // pictures still mean three lines until the pictures are rebuilt.
  return std::min(GetPictureCount(), groups);
}

void CDDFoldedInv::AddThing(const CKelmoraID& id)
{
  AddThingQuiet(id);
}

void CDDFoldedInv::AddThingQuiet(const CKelmoraID& id)
{
  if (!m_counter)
    MakeCounter({});
  m_counter->Add(id);
  RebuildPictures();
}

void CDDFoldedInv::ClearLinePicture(const CKelmoraID&)
{
  const int groups = m_counter ? m_counter->GetSize() : 0;
  // The id is not used: the first group that has no item to answer loses its picture and the
  // search ends there.
  for (int group = 0; group < groups; ++group)
    if (m_counter->GetGroupItem(group) == nullptr)
    {
      ClearPicture(group);
      return;
    }
}

void CDDFoldedInv::RemoveThing(const CKelmoraID&)
{
  if (!m_counter)
    return;
  const CKelmoraID* first = nullptr;
  const CKelmoraID* second = nullptr;
  // The worn items are read afresh, since they may have changed since the counter was built.
  GetEquipped(&first, &second);
  m_counter->Recount(first, second);
  SetLineCount(GetLineCount());
}

const CKelmoraID* CDDFoldedInv::TakeLine(int line)
{
  const CKelmoraID* taken = m_counter ? m_counter->Take(line) : nullptr;
  // A failed take clears the dragged id too, so no earlier item remains recorded.
  SetDraggedId(taken);
  return taken;
}

bool CDDFoldedInv::DragLine(int line)
{
  const CKelmoraID* taken = TakeLine(line);
  if (taken == nullptr)
    return false;
  if (const CKelmoraID* typeId = m_counter->GetGroupType(line))
    SetDragPictures(MakeItemTypeIcon(*typeId), MakeItemTypeIcon(*typeId));
  // Has to follow the take, because a picture is cleared only for a group left without an item.
  ClearLinePicture(*taken);
  GetDropManager()->BeginDrag(this, 1);
  return true;
}

bool CDDFoldedInv::MarkTaken()
{
  // Only sets the flag; OnDragCancelled acts on it and resets it, so it must be set before the
  // drag is ended.
  m_taken = true;
  return true;
}

void CDDFoldedInv::OnDragCancelled()
{
  if (m_taken)
    SetDraggedId(nullptr);
  else if (m_counter)
    m_counter->PutBack();
  m_taken = false;
  // Brings back a picture that was cleared when the drag took the last item of its line.
  RebuildPictures();
  GetDropManager()->RedrawSource(this);
}

void CDDFoldedInv::DrawItemLine(IDisplay* display, const RECT* rect, InterfaceState, int line, bool)
{
  const CKelmoraID* type = m_counter ? m_counter->GetGroupType(line) : nullptr;
  const int count = type ? m_counter->CountOf(*type) : 0;
  SmartPtr<CFormattedText> renderer = CFormattedText::Get();
  if (count <= 0 || display == nullptr || rect == nullptr || !renderer)
    return;
  const std::string text = FoldedInvCountText(count);
  CDisplayLock lock;
  if (!lock.Lock(display))
    return;
  const IDisplay::SSize* size = display->GetSize();
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  SIZE measured{0, 0};
  if (fonts)
    fonts->GetSmall().MeasureString(measured, text.c_str(), static_cast<int>(text.size()));
  const int height = static_cast<int>(measured.cy);
  // The text sits at the bottom of the line: a display 60 high and a text 12 high give a band from
  // 48 to 60.
  const RECT band{0, size->height - height, size->width, size->height};
  POINT end{0, 0};
  renderer->Draw(end, lock.GetPixels(), display->GetPitch(), band, InInterfaceInk(text.c_str()).c_str(),
                 false);
}
