/*
 * Shows the six places of one unit group and turns mouse presses and drops on them into drags,
 * verdicts and hook calls. Layout computes the rectangles and Rebuild copies ids and faces from
 * the scenario group, so the display works on a snapshot that StartDrag compares with the group
 * before a drag begins. PositionAt turns a point into a position, CanDropUnit judges the drop
 * there, and Drop passes the action to a hook; drawing asks CanDropUnit too, to choose the frames.
 * StartDrag takes out only the dragged unit's face and keeps its id, and OnDragCancelled brings
 * the face back.
 */
#include "Popups/DragDrop/Units/CDDUnitGroup.h"

#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Popups/DragDrop/Extensions/IKelDismissExt.h"
#include "Popups/DragDrop/Extensions/IKelEnrollExt.h"
#include "Popups/DragDrop/Extensions/IKelGlobalUnitExt.h"
#include "Popups/DragDrop/Extensions/IKelHealExt.h"
#include "Popups/DragDrop/Extensions/IKelItemExt.h"
#include "Popups/DragDrop/Extensions/IKelReviveExt.h"
#include "Popups/DragDrop/Extensions/IKelTrainingExt.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"

namespace
{
// Columns stand 60 - 55 = 5 pixels apart and rows 74 - 67 = 7, so growing each side by 3 and 4
// closes both gaps with a slight overlap.
constexpr int kUnitGroupGrowX = 3;
constexpr int kUnitGroupGrowY = 4;

bool UnitGroupGrownContains(const RECT& rect, const POINT& point)
{
  const RECT grown{rect.left - kUnitGroupGrowX, rect.top - kUnitGroupGrowY, rect.right + kUnitGroupGrowX,
                   rect.bottom + kUnitGroupGrowY};
  return IsInRect(grown, point);
}
}

CDDUnitGroup::CDDUnitGroup(const CKelmoraID& ownerId, IKelmoraObjectMap* map, IKelDropManager* manager,
                           const RECT& origin, int kind)
    : m_ownerId(ownerId), m_map(map), m_manager(manager), m_kind(kind), m_origin(origin)
{
  // Neither call reaches a virtual hook, so both can run before the subclass is constructed.
  Layout();
  Rebuild();
}

// Defined here because deleting the faces needs the full ITransImage type, which the header only
// declares.
CDDUnitGroup::~CDDUnitGroup() = default;

CKelUnitGroup* CDDUnitGroup::FindGroup() const
{
  return GetUnitGroup(m_map, m_ownerId);
}

// The origin is the top-left corner of position 1, in the odd column. With kind 1 and origin (100,
// 50), position 3 starts at (100, 124) and position 2 at (40, 124); with kind 2, position 2 would
// start at x = 160.
void CDDUnitGroup::Layout()
{
  const int evenX = m_kind == 2 ? m_origin.left + kColumnStep : m_origin.left - kColumnStep;
  for (int position = 0; position < kPositionCount; ++position)
  {
    const int x = position % 2 == 0 ? evenX : m_origin.left;
    const int y = m_origin.top + (position / 2) * kRowStep;
    m_rects[static_cast<std::size_t>(position)] = RECT{x, y, x + kPositionWidth, y + kPositionHeight};
  }
}

// Returns null when the unit, the image set or the unit's type cannot be found, so callers must be
// ready for a place that has an id but no face.
ITransImage* CDDUnitGroup::MakeFaceImage(const CKelmoraID& unitId) const
{
  CKelUnit* unit = FindCreatedUnit(m_map, unitId);
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  const CKelmoraID* typeId = GetUnitTypeId(&unitId, m_map);
  if (unit == nullptr || !images || typeId == nullptr)
    return nullptr;
  const bool facing = m_kind != 1;
  if (!unit->IsAlive())
    return images->GetUnitFaceDead(*typeId, facing);
  IUsSoldier* soldier = CastToSoldier(unit->GetUnitType());
  const int full = soldier ? soldier->GetHitPoints() : 0;
  // Whole percent, rounded down: 50 of 60 hit points give 83. A type that is no soldier, or has no
  // hit points, counts as unhurt, which also avoids dividing by zero.
  const int percent = full > 0 ? unit->GetHp() * 100 / full : 100;
  return images->GetUnitFaceWounded(*typeId, percent, facing);
}

void CDDUnitGroup::Rebuild()
{
  for (auto& face : m_faces)
    face.reset();
  for (auto& id : m_ids)
    id.reset();
  CKelUnitGroup* group = FindGroup();
  // The old ids and faces are already gone here, so a missing group shows as six empty places.
  if (group == nullptr)
    return;
  for (int position = 0; position < kPositionCount; ++position)
  {
    const CKelmoraID* unitId = group->GetUnitIdAt(position);
    if (unitId == nullptr)
      continue;
    m_ids[static_cast<std::size_t>(position)] = std::make_unique<CKelmoraID>(*unitId);
    m_faces[static_cast<std::size_t>(position)].reset(MakeFaceImage(*unitId));
  }
}

void CDDUnitGroup::Clear()
{
  for (auto& rect : m_rects)
    rect = RECT{0, 0, 0, 0};
  Layout();
  Rebuild();
}

RECT CDDUnitGroup::GetPositionRect(int position) const
{
  if (position < 0 || position >= kPositionCount)
    return RECT{0, 0, 0, 0};
  return m_rects[static_cast<std::size_t>(position)];
}

const CKelmoraID* CDDUnitGroup::GetShownUnit(int position) const
{
  // PositionAt's -1 may be passed straight in: it gives null, and IsBigAt, IsLeaderAt and
  // StartDrag rely on that.
  if (position < 0 || position >= kPositionCount)
    return nullptr;
  return m_ids[static_cast<std::size_t>(position)].get();
}

bool CDDUnitGroup::IsBigAt(int position) const
{
  const CKelmoraID* unitId = GetShownUnit(position);
  CKelUnit* unit = unitId ? FindCreatedUnit(m_map, *unitId) : nullptr;
  return unit != nullptr && !unit->IsSmall();
}

bool CDDUnitGroup::IsLeaderAt(int position) const
{
  const CKelmoraID* unitId = GetShownUnit(position);
  CKelUnit* unit = unitId ? FindCreatedUnit(m_map, *unitId) : nullptr;
  return unit != nullptr && CastToStackLeader(unit->GetUnitType()) != nullptr;
}

int CDDUnitGroup::FindPosition(const POINT& point) const
{
  // The grown rectangles overlap a little, and the lowest position wins there.
  for (int position = 0; position < kPositionCount; ++position)
    if (UnitGroupGrownContains(m_rects[static_cast<std::size_t>(position)], point))
      return position;
  return -1;
}

int CDDUnitGroup::PositionAt(const POINT& point) const
{
  const RECT& left = m_rects[m_kind == 2 ? 1 : 0];
  const RECT& right = m_rects[m_kind == 2 ? 0 : 1];
  POINT moved = point;
  // A point in the gap between the columns is moved 2 pixels into the nearer one. With columns
  // ending at 95 and starting at 100, half is 2, so x = 96 becomes 93 and x = 98 becomes 102.
  if (point.x >= left.right && point.x <= right.left)
  {
    const int half = (right.left - left.right) / 2;
    moved.x = point.x < left.right + half ? left.right - 2 : right.left + 2;
  }
  const int position = FindPosition(moved);
  if (position < 0)
    return -1;
  // The moved point decides for an empty place or a big unit; over a small unit the point itself
  // is looked up again.
  if (GetShownUnit(position) == nullptr || IsBigAt(position))
    return position;
  return FindPosition(point);
}

bool CDDUnitGroup::HitTest(const POINT& point)
{
  return PositionAt(point) != -1;
}

IKelDropSourceExt* CDDUnitGroup::GetExtension(std::int32_t type)
{
  // This is how the CanDropUnit and Drop of a group, this one or another, recognise the display as
  // a source that carries a unit.
  if (IsDropExtension<IKelUnitExt>(type))
    return static_cast<IKelUnitExt*>(this);
  return nullptr;
}

void CDDUnitGroup::GetDragCursor(bool, CInterfCursor**) {}

void CDDUnitGroup::UpdateCursor(const POINT&, CInterfCursor**) {}

CKelmoraID CDDUnitGroup::TakeUnit(int position)
{
  if (position < 0 || position >= kPositionCount || !m_ids[static_cast<std::size_t>(position)])
    return CKelmoraID::Invalid();
  // Copied first, because the reset destroys the stored id. Only the display's entry is emptied,
  // not the scenario group.
  const CKelmoraID taken = *m_ids[static_cast<std::size_t>(position)];
  m_ids[static_cast<std::size_t>(position)].reset();
  return taken;
}

void CDDUnitGroup::PutUnit(const CKelmoraID* unitId, int position)
{
  if (position < 0 || position >= kPositionCount)
    return;
  const auto index = static_cast<std::size_t>(position);
  if (unitId == nullptr)
  {
    // The face may stay behind: DrawPosition looks at the id first and draws a place without one
    // as empty.
    m_ids[index].reset();
    return;
  }
  m_ids[index] = std::make_unique<CKelmoraID>(*unitId);
  m_faces[index].reset(MakeFaceImage(*unitId));
}

void CDDUnitGroup::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (message == WM_LBUTTONDOWN)
  {
    // Set even when no drag follows, for example on a press over an empty place.
    m_pressed = true;
    StartDrag(point);
  }
  else if (message == WM_LBUTTONUP)
    m_pressed = false;
}

void CDDUnitGroup::StartDrag(const POINT& point)
{
  CKelUnitGroup* group = FindGroup();
  const int position = PositionAt(point);
  const CKelmoraID* shown = GetShownUnit(position);
  // The shown id must still match the group's, so a stale display starts no drag. A missed point
  // ends here too, since its shown unit is null, and the group is then never asked for position
  // -1.
  if (group == nullptr || shown == nullptr || !CKelmoraID::Equal(shown, group->GetUnitIdAt(position)))
    return;
  m_dragUnit = std::make_unique<CKelmoraID>(*shown);
  m_dragPosition = position;
  // A big unit is grabbed relative to the left place of its row, whichever half was pressed:
  // position 3 gives anchor 2, but with kind 2 position 2 gives anchor 3.
  const int anchor = IsBigAt(position) ? position - position % 2 + (m_kind == 2 ? 1 : 0) : position;
  const RECT& grabbed = m_rects[static_cast<std::size_t>(anchor)];
  m_grabOffset = POINT{point.x - grabbed.left, point.y - grabbed.top};
  MakeAcceptCursor(*m_dragUnit);
  MakeRefuseCursor(*m_dragUnit);
  // Flipping the lowest bit gives the other place of the same row, 2 for 3 and 3 for 2. Its face
  // goes too when it shows the same id, so that no half of a big unit stays behind.
  const int partner = position ^ 1;
  m_faces[static_cast<std::size_t>(position)].reset();
  if (CKelmoraID::Equal(GetShownUnit(partner), m_dragUnit.get()))
    m_faces[static_cast<std::size_t>(partner)].reset();
  m_manager->BeginDrag(this, 1);
  m_manager->RedrawSource(this);
}

bool CDDUnitGroup::CarryDragFrom(CDDUnitGroup& previous)
{
  CKelUnitGroup* group = FindGroup();
  // The position is asked of the group afresh, since the unit may have moved since the other
  // display was built. All checks come before the move, so a failure leaves the previous drag
  // untouched.
  const int position =
      group != nullptr && previous.m_dragUnit ? group->GetPosition(*previous.m_dragUnit) : -1;
  if (position < 0 || position >= kPositionCount)
    return false;
  m_dragUnit = std::move(previous.m_dragUnit);
  m_dragPosition = position;
  previous.m_dragPosition = -1;
  m_grabOffset = previous.m_grabOffset;
  MakeAcceptCursor(*m_dragUnit);
  MakeRefuseCursor(*m_dragUnit);
  m_faces[static_cast<std::size_t>(position)].reset();
  if (CKelmoraID::Equal(GetShownUnit(position ^ 1), m_dragUnit.get()))
    m_faces[static_cast<std::size_t>(position ^ 1)].reset();
  return true;
}

void CDDUnitGroup::EndDrag(std::int32_t)
{
  m_manager->CancelDrag();
}

void CDDUnitGroup::OnDragCancelled()
{
  m_dragUnit.reset();
  m_dragPosition = -1;
  // Builds the faces again, including those StartDrag or CarryDragFrom took out.
  Clear();
}

// Moves within one group skip the capacity and leader tests, as they bring no unit in or out.
// Drawing asks for this verdict repeatedly, so nothing here may change the scenario.
DropState CDDUnitGroup::UnitDropState(IKelUnitExt* from, int position)
{
  CKelUnitGroup* group = FindGroup();
  const bool otherGroup = !CKelmoraID::Equal(from->GetGroupId(), &m_ownerId);
  if (otherGroup && group != nullptr && GetShownUnit(position) == nullptr &&
      group->GetFreeCapacity(m_map) == 0)
    return DropState::Refused;
  // A swap here would send the leader away to the other group.
  if (otherGroup && IsLeaderAt(position))
    return DropState::Refused;
  const CKelmoraID* fromGroup = from->GetGroupId();
  if (fromGroup != nullptr &&
      ApplySwapUnitPosition(from->GetDragPosition(), *fromGroup, position, m_ownerId, m_map, 0))
    return DropState::Taken;
  return DropState::Refused;
}

DropState CDDUnitGroup::DismissDropState(int position)
{
  CKelUnitGroup* group = FindGroup();
  const CKelmoraID* unitId = group ? group->GetUnitIdAt(position) : nullptr;
  if (unitId == nullptr)
    return DropState::Refused;
  // A stack cannot outlast its leader or its last unit, so dismissing either is judged as erasing
  // the whole stack. An owner of another type, such as a garrison's, is judged on removing the
  // unit alone.
  const bool wholeStack =
      (group->GetUnitCount(m_map) == 1 || IsLeaderAt(position)) && m_ownerId.GetType() == CKelStack::kIdType;
  const bool done =
      wholeStack ? ApplyEraseStack(m_ownerId, m_map, 0) : ApplyRmvUnitFromGroup(*unitId, m_ownerId, m_map, 0);
  return done ? DropState::Taken : DropState::Refused;
}

DropState CDDUnitGroup::CanDropUnit(IKelDropSource* source, const POINT& point)
{
  const int position = PositionAt(point);
  // A null source is normal: DrawPosition passes the manager's drag source even when nothing is
  // dragged.
  if (position < 0 || source == nullptr)
    return DropState::Refused;
  if (IKelUnitExt* from = QueryDropExtension<IKelUnitExt>(source))
    return UnitDropState(from, position);
  if (QueryDropExtension<IKelEnrollExt>(source))
  {
    CKelUnitGroup* group = FindGroup();
    if (group == nullptr || GetShownUnit(position) != nullptr)
      return DropState::Refused;
    return group->GetFreeCapacity(m_map) != 0 ? DropState::Taken : DropState::Refused;
  }
  if (QueryDropExtension<IKelDismissExt>(source))
    return DismissDropState(position);
  // Training, hire, revive, heal and item sources end here, although Drop has hooks for them; a
  // subclass that takes them has to override this method to accept them.
  return DropState::Refused;
}

bool CDDUnitGroup::CanDrop(IKelDropSource* source, const POINT& point)
{
  return CanDropUnit(source, point) != DropState::Refused;
}

IKelDropSource* CDDUnitGroup::Drop(IKelDropSource* source, const POINT& point)
{
  const int position = PositionAt(point);
  if (position < 0)
    return m_manager->GetDragSource();
  // Enrolling and hiring need an empty place; training, reviving, healing and dismissing need a
  // unit. A unit move or an item goes to its hook either way. Capacity and leader rules are not
  // repeated here but belong to CanDropUnit.
  const bool occupied = GetShownUnit(position) != nullptr;
  if (IKelUnitExt* from = QueryDropExtension<IKelUnitExt>(source))
    OnMoveUnit(from, position, m_map);
  else if (QueryDropExtension<IKelEnrollExt>(source) && !occupied)
    OnEnrollUnit(position);
  else if (IKelTrainingExt* training = QueryDropExtension<IKelTrainingExt>(source); training && occupied)
    OnTrainUnit(position, training);
  else if (IKelGlobalUnitExt* hire = QueryDropExtension<IKelGlobalUnitExt>(source); hire && !occupied)
    OnHireUnit(position, hire);
  else if (QueryDropExtension<IKelReviveExt>(source) && occupied)
    OnReviveUnit(position);
  else if (QueryDropExtension<IKelHealExt>(source) && occupied)
    OnHealUnit(position);
  else if (QueryDropExtension<IKelDismissExt>(source) && occupied)
    OnDismissUnit(position);
  else if (IKelItemExt* item = QueryDropExtension<IKelItemExt>(source))
    return OnGiveItem(position, item);
  return m_manager->GetDragSource();
}

void CDDUnitGroup::Draw(IDisplay* display)
{
  // The first call draws, the second does not, and so on, so the display must be drawn twice in
  // each screen pass to appear once in every pass.
  m_drawToggle = !m_drawToggle;
  if (!m_drawToggle)
    return;
  DrawAll(display);
}

void CDDUnitGroup::DrawAll(IDisplay* display)
{
  for (int row = 0; row < kPositionCount; row += 2)
  {
    if (IsBigAt(row))
    {
      // The wide rectangle has to start at the row's left place, which is the odd one for kind 2.
      // It is 55 + 60 = 115 pixels wide and replaces both single places.
      const int left = m_kind == 2 ? row + 1 : row;
      RECT wide = m_rects[static_cast<std::size_t>(left)];
      wide.right += kColumnStep;
      DrawPosition(display, left, wide);
      continue;
    }
    DrawPosition(display, row, m_rects[static_cast<std::size_t>(row)]);
    DrawPosition(display, row + 1, m_rects[static_cast<std::size_t>(row + 1)]);
  }
}

void CDDUnitGroup::DrawPosition(IDisplay* display, int position, const RECT& rect)
{
  // Asked with a point inside the rectangle, so the frame follows the same rules as a real drop
  // there.
  const DropState state = CanDropUnit(m_manager->GetDragSource(), PointInside(rect));
  const RECT framed{rect.left, rect.top, rect.right + 1, rect.bottom + 1};
  if (GetShownUnit(position) == nullptr)
  {
    // The place's own look first; a drag's frame shows over it.
    DrawEmptyPosition(position, display);
    DrawDropFrame(display, framed, state);
    return;
  }
  ITransImage* face = m_faces[static_cast<std::size_t>(position)].get();
  if (rect.right > rect.left)
    DrawPictureAt(display, face, POINT{rect.left, rect.top});
  DrawDropFrame(display, framed, state);
  // A dragged unit keeps its id but has no face, so its place gets a frame without marks.
  if (face != nullptr)
    DrawUnitMarks(position, rect, display);
}

void CDDUnitGroup::DrawUnitMarks(int, const RECT&, IDisplay*) {}

// The hooks do nothing by default, so a drop that reaches one changes nothing unless a subclass
// overrides it.
void CDDUnitGroup::MakeRefuseCursor(const CKelmoraID&) {}
void CDDUnitGroup::MakeAcceptCursor(const CKelmoraID&) {}
void CDDUnitGroup::OnEnrollUnit(int) {}
void CDDUnitGroup::OnTrainUnit(int, IKelTrainingExt*) {}
void CDDUnitGroup::OnHireUnit(int, IKelGlobalUnitExt*) {}
void CDDUnitGroup::OnMoveUnit(IKelUnitExt*, int, IKelmoraObjectMap*) {}
void CDDUnitGroup::OnHealUnit(int) {}
void CDDUnitGroup::OnReviveUnit(int) {}
void CDDUnitGroup::OnDismissUnit(int) {}

IKelDropSource* CDDUnitGroup::OnGiveItem(int, IKelItemExt*)
{
  return m_manager->GetDragSource();
}
