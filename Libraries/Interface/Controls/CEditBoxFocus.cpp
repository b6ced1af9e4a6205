/*
 * Keeps one focused edit box for each parent interface, as an index into that parent's list of
 * boxes. HasFocus compares the box at that index with the caller, so the index is the one record
 * of who has the focus. Tab steps and clicks both end in Move, which changes the index and then
 * tells the old and the new box.
 */
#include "Interface/Controls/CEditBoxFocus.h"

#include "Interface/Controls/CEditBoxInterf.h"

#include <algorithm>

SmartPtr<CEditBoxFocus> CEditBoxFocus::Get()
{
  static SmartPtr<CEditBoxFocus> registry(new CEditBoxFocus());
  return registry;
}

void CEditBoxFocus::Register(CEditBoxInterf* box)
{
  SGroup& group = m_groups[box->GetParent()];
  group.boxes.push_back(box);
  group.focused = 0;
}

void CEditBoxFocus::Unregister(CEditBoxInterf* box)
{
  SGroup* group = nullptr;
  const int index = Find(box, group);
  if (index < 0)
    return;
  group->boxes.erase(group->boxes.begin() + index);
  // Erasing shifts the later boxes down by one, so the old index could name another box or none.
  group->focused = 0;
  if (group->boxes.empty())
    m_groups.erase(box->GetParent());
}

bool CEditBoxFocus::HasFocus(CEditBoxInterf* box) const
{
  auto found = m_groups.find(box->GetParent());
  if (found == m_groups.end())
    return false;
  const std::vector<CEditBoxInterf*>& boxes = found->second.boxes;
  const int focused = found->second.focused;
  return focused >= 0 && focused < static_cast<int>(boxes.size()) &&
         boxes[static_cast<std::size_t>(focused)] == box;
}

int CEditBoxFocus::Find(CEditBoxInterf* box, SGroup*& group)
{
  auto found = m_groups.find(box->GetParent());
  if (found == m_groups.end())
    return -1;
  std::vector<CEditBoxInterf*>& boxes = found->second.boxes;
  auto place = std::find(boxes.begin(), boxes.end(), box);
  if (place == boxes.end())
    return -1;
  group = &found->second;
  return static_cast<int>(place - boxes.begin());
}

void CEditBoxFocus::Step(CEditBoxInterf* box, int direction)
{
  auto found = m_groups.find(box->GetParent());
  if (found == m_groups.end())
    return;
  SGroup& group = found->second;
  const int count = static_cast<int>(group.boxes.size());
  // The step starts from the group's focused index; the box passed only finds the group.
  // Unregister erases a group with its last box, so count is at least 1 and the clamp is valid.
  const int start = std::clamp(group.focused, 0, count - 1);
  int index = start;
  do
  {
    // Adding count keeps the sum from going negative: with 3 boxes, a step back from 0 gives (0 -
    // 1 + 3) % 3 = 2.
    index = (index + direction + count) % count;
  } while (index != start && group.boxes[static_cast<std::size_t>(index)]->GetState() != IS_NORMAL);
  Move(group, index);
}

void CEditBoxFocus::FocusNext(CEditBoxInterf* box)
{
  Step(box, 1);
}

void CEditBoxFocus::FocusPrevious(CEditBoxInterf* box)
{
  Step(box, -1);
}

void CEditBoxFocus::SetFocus(CEditBoxInterf* box)
{
  SGroup* group = nullptr;
  const int index = Find(box, group);
  if (index < 0)
    return;
  Move(*group, index);
}

void CEditBoxFocus::Move(SGroup& group, int index)
{
  const int before = group.focused;
  // The index changes before either box is told, so HasFocus already names the new holder during
  // both calls.
  group.focused = index;
  if (before != index && before >= 0 && before < static_cast<int>(group.boxes.size()))
    group.boxes[static_cast<std::size_t>(before)]->OnFocusLost();
  group.boxes[static_cast<std::size_t>(index)]->MoveCaretToEnd();
}
