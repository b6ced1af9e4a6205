/*
 * Enrols, moves and dismisses the units of one group, writing each change straight into the
 * scenario map. Enrolment and dismissal run in two halves: OnEnrollUnit or OnDismissUnit stores
 * the place in m_position and opens a dialog or question, then AnswerEnroll or AnswerDismiss reads
 * it back and applies the change. Moves are applied directly in OnMoveUnit. One probe,
 * AcceptsProbe, decides both whether a click on an empty place enrols and which places are marked.
 * The hooks are optional: they list the units on offer, say whether the last unit may go and are
 * told when it has gone.
 */
#include "Terramaker/Dialogs/Units/CDDStackGroup.h"

#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"
#include "Platform/Os/MessageBeep.h"
#include "Popups/DragDrop/Actions/CEnrollCheck.h"
#include "Popups/DragDrop/Extensions/IKelDismissExt.h"
#include "Popups/DragDrop/IResetStackExt.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Units/CEnrollUnitInterf.h"
#include "Terramaker/Dialogs/Units/CEnrollUnitInterfHandler.h"
#include "Terramaker/Dialogs/Units/EditorGroupMarks.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"

namespace terramaker
{
namespace
{
constexpr std::int32_t kEdGroupRefusalCursor = 14;
constexpr std::int32_t kEdGroupYesNo = 1;

POINT EdGroupCentreOf(ITransImage* image)
{
  // Integer division rounds down, so a 61 by 80 image gives (30, 40).
  return image ? POINT{image->GetWidth() / 2, image->GetHeight() / 2} : POINT{0, 0};
}
}

CDDStackGroup::CDDStackGroup(const CKelmoraID& ownerId, IKelmoraObjectMap* map, IKelDropManager* manager,
                             const RECT& origin, int kind, IDialogHost* host, IResetStackExt* hooks)
    : CDDUnitGroup(ownerId, map, manager, origin, kind), m_host(host), m_hooks(hooks),
      m_marker(MakeGroupMarker(kAddUnitImage))
{
}

CDDStackGroup::~CDDStackGroup() = default;

void CDDStackGroup::GetDragCursor(bool targetAccepts, CInterfCursor** cursor)
{
  // The group keeps ownership of both cursors; each is null until its Make method has run.
  if (cursor)
    *cursor = targetAccepts ? m_accept.get() : m_refuse.get();
}

void CDDStackGroup::MakeAcceptCursor(const CKelmoraID& unitId)
{
  m_accept = std::make_unique<CInterfCursor>();
  ITransImage* face = MakeFaceImage(unitId);
  m_accept->SetImage(0, face, EdGroupCentreOf(face), nullptr);
}

void CDDStackGroup::MakeRefuseCursor(const CKelmoraID& unitId)
{
  m_refuse.reset(MakeSymbolCursorWithFace(kEdGroupRefusalCursor, MakeFaceImage(unitId)));
}

const CKelmoraID* CDDStackGroup::UnitAt(int position) const
{
  CKelUnitGroup* group = FindGroup();
  // A negative position means no place, so it gives null without asking the group.
  return group && position >= 0 ? group->GetUnitIdAt(position) : nullptr;
}

int CDDStackGroup::UnitCount() const
{
  CKelUnitGroup* group = FindGroup();
  return group ? group->GetUnitCount(GetObjectMap()) : 0;
}

bool CDDStackGroup::IsGuardianAt(int position) const
{
  const CKelmoraID* unitId = UnitAt(position);
  CKelUnit* unit = unitId ? FindCreatedUnit(GetObjectMap(), *unitId) : nullptr;
  // A place without a unit, or with one that cannot be found in the map, counts as having no
  // guardian.
  return unit && CastToGuardian(unit->GetUnitType()) != nullptr;
}

void CDDStackGroup::Tell(const char* textId)
{
  GetDropManager()->ShowMessage(InterfText(CKelmoraID(textId)));
  GetDropManager()->CancelDrag();
}

void CDDStackGroup::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (message == WM_LBUTTONUP && IsPressed())
  {
    const int position = PositionAt(point);
    if (position < 0)
      return;
    // A place that shows a unit goes on to the base class even if the probe accepts it.
    if (AcceptsProbe(GetPositionRect(position)) && GetShownUnit(position) == nullptr)
    {
      // The return below skips the base class, so the press has to be ended here, before the
      // dialog opens.
      ClearPressed();
      OnEnrollUnit(position);
      return;
    }
  }
  else if (message == WM_RBUTTONDOWN && FindGroup() != nullptr)
  {
    // When there is a group, a right press ends here even over an empty place; only without a
    // group does it reach the base class.
    const CKelmoraID* unitId = GetShownUnit(PositionAt(point));
    if (unitId && m_host)
      m_host->ShowEncyclopedia(*unitId, 0);
    return;
  }
  CDDUnitGroup::OnMouseButton(message, point);
}

bool CDDStackGroup::AcceptsProbe(const RECT& rect)
{
  CEnrollCheck probe;
  // CanDrop is virtual, so a subclass that refuses the probe also stops enrolment by click and the
  // marking of places.
  return CanDrop(&probe, PointInside(rect));
}

DropState CDDStackGroup::CanDropUnit(IKelDropSource* source, const POINT& point)
{
  const int position = PositionAt(point);
  if (position < 0)
    return DropState::Refused;
  if (QueryDropExtension<IKelDismissExt>(source))
  {
    const CKelmoraID* unitId = UnitAt(position);
    if (unitId == nullptr)
      return DropState::Refused;
    // With three units, the leader's place gives Marked, while that of an ordinary member goes on
    // to the base class.
    if ((UnitCount() > 1 && IsLeaderAt(position)) || IsGuardianAt(position))
      return DropState::Marked;
    // For a single unit the leader test above does not apply and the hooks decide; without hooks
    // the base class does.
    if (UnitCount() == 1 && m_hooks && !m_hooks->CanTakeLastUnit())
      return DropState::Marked;
  }
  return CDDUnitGroup::CanDropUnit(source, point);
}

IKelDropSource* CDDStackGroup::Drop(IKelDropSource* source, const POINT& point)
{
  const int position = PositionAt(point);
  // These tests repeat those of CanDropUnit for the leader and the last unit, so that each refusal
  // gets its own message. The drag source returned is the one the manager reports after Tell has
  // cancelled the drag.
  if (QueryDropExtension<IKelDismissExt>(source) && UnitAt(position) != nullptr)
  {
    if (UnitCount() > 1 && IsLeaderAt(position))
    {
      Tell("X005TA0642");
      return GetDropManager()->GetDragSource();
    }
    if (UnitCount() == 1 && m_hooks && !m_hooks->CanTakeLastUnit())
    {
      Tell("X005TA0641");
      return GetDropManager()->GetDragSource();
    }
  }
  return CDDUnitGroup::Drop(source, point);
}

void CDDStackGroup::OnEnrollUnit(int position)
{
  // The place is kept for AnswerEnroll, which the handler calls with only the result and the
  // dialog.
  m_position = position;
  std::vector<CKelmoraID> list;
  if (m_hooks)
    m_hooks->ListEnrollUnits(list, 2);
  auto* dialog = new CEnrollUnitInterf(
      m_host, new CEnrollUnitInterfHandlerTempl<CDDStackGroup>(this, &CDDStackGroup::AnswerEnroll),
      m_raceChoice, m_sortChoice, list);
  GetDropManager()->ShowDragImage(dialog);
  GetDropManager()->CancelDrag();
}

void CDDStackGroup::AnswerEnroll(bool ok, CEnrollUnitInterf* dialog)
{
  // Both choices are saved before any path removes the dialog, so a cancel keeps them too.
  m_raceChoice = dialog->GetRaceButton();
  m_sortChoice = dialog->GetSortButton();
  const CKelmoraID* chosen = ok ? dialog->GetSelectedUnit() : nullptr;
  if (chosen == nullptr)
  {
    GetDropManager()->RemoveDragImage();
    return;
  }
  int position = m_position;
  const IUsSoldier* soldier = FindSoldierType(*chosen);
  // A unit that is not small is placed from the even position of its row: 3 becomes 2, while 2
  // stays. A type that is not found leaves the position as it is.
  if (soldier && !soldier->IsSizeSmall() && position % 2 == 1)
    --position;
  // On failure the dialog is not removed, so another unit can be chosen; only a cancel or a
  // success takes it away.
  if (!ApplyAddUnitToGroup(*chosen, GetOwnerId(), position, EditorCreationTurn(GetObjectMap()),
                           GetObjectMap(), 1))
  {
    GetDropManager()->ShowMessage(InterfText(CKelmoraID("X005TA0366")));
    MessageBeep(0xFFFFFFFF);
    return;
  }
  Rebuild();
  if (m_host)
    m_host->SetModified();
  GetDropManager()->RemoveDragImage();
}

void CDDStackGroup::OnMoveUnit(IKelUnitExt* from, int position, IKelmoraObjectMap* map)
{
  const CKelmoraID* fromGroup = from->GetGroupId();
  // The source may belong to another group, so each position is passed with the id of its own
  // group. Without a source group nothing is swapped, but Clear still runs.
  if (fromGroup != nullptr &&
      ApplySwapUnitPosition(from->GetDragPosition(), *fromGroup, position, GetOwnerId(), map, 1) && m_host)
    m_host->SetModified();
  Clear();
}

void CDDStackGroup::OnDismissUnit(int position)
{
  // AnswerDismiss gets only yes or no, so the place has to be remembered here.
  m_position = position;
  const CKelmoraID* unitId = UnitAt(position);
  CKelUnit* unit = unitId ? FindCreatedUnit(GetObjectMap(), *unitId) : nullptr;
  if (unit == nullptr)
    return;
  ky_string text(InterfText(CKelmoraID(TextId::kDismissQuestion)));
  ReplacePlaceholder(text, "%UNITNAME%", unit->GetName());
  GetDropManager()->AskQuestion(
      text.c_str(), kEdGroupYesNo,
      new CKelMsgBoxButtonHandlerTempl<CDDStackGroup>(this, &CDDStackGroup::AnswerDismiss));
  GetDropManager()->CancelDrag();
}

void CDDStackGroup::AnswerDismiss(CKelmoraMsgBox*, bool yes)
{
  // The unit is looked up again by its place, as the answer comes later than the question and the
  // place may be empty by then.
  const CKelmoraID* unitId = UnitAt(m_position);
  if (!yes || unitId == nullptr)
    return;
  // The id is copied because the pointer comes from the group, which the removal changes.
  const CKelmoraID unit = *unitId;
  // When the last unit is the leader, the whole stack is erased instead of the unit being taken
  // out. Owners of another type are not erased, but the hooks are called for them as well.
  if (UnitCount() == 1 && IsLeaderAt(m_position))
  {
    if (GetOwnerId().GetType() == CKelStack::kIdType && ApplyEraseStack(GetOwnerId(), GetObjectMap(), 1) &&
        m_host)
      m_host->SetModified();
    // The dialog may retire this group here: nothing of it is used after.
    if (m_hooks)
      m_hooks->ResetStack(0, 0);
    return;
  }
  // A failed removal only beeps: the group is not rebuilt and the scenario not marked modified.
  if (!ApplyRmvUnitFromGroup(unit, GetOwnerId(), GetObjectMap(), 1))
  {
    MessageBeep(0xFFFFFFFF);
    return;
  }
  if (m_host)
    m_host->SetModified();
  Rebuild();
  GetDropManager()->RedrawTarget(this);
}

void CDDStackGroup::DrawEmptyPosition(int position, IDisplay* display)
{
  if (display == nullptr)
    return;
  for (const int place : MarkedPlaces(position))
    DrawMarker(display, GetPositionRect(place));
}

std::vector<int> CDDStackGroup::MarkedPlaces(int position)
{
  // A big unit's place (one being dragged out shows no face) is marked
  // only when its partner place takes a unit too, and the partner with it.
  std::vector<int> places;
  const int partner = PartnerPosition(position);
  if (partner >= 0)
  {
    // For a big unit at 2 the partner is 3: if 3 refuses, the list stays empty; if both accept, it
    // is 3, 2. A place without a partner skips this test and depends on its own probe alone.
    if (!AcceptsProbe(GetPositionRect(partner)))
      return places;
    places.push_back(partner);
  }
  if (AcceptsProbe(GetPositionRect(position)))
    places.push_back(position);
  return places;
}

int CDDStackGroup::PartnerPosition(int position) const
{
  const CKelmoraID* unitId = GetShownUnit(position);
  const CKelUnit* unit = unitId ? FindCreatedUnit(GetObjectMap(), *unitId) : nullptr;
  // Only a big unit that is found, at a position from 0 to 5, has a partner.
  if (unit == nullptr || unit->IsSmall() || position < 0 || position > 5)
    return -1;
  // In the dialogs' layout the two places of a row pair up; otherwise only
  // a place of the front line pairs with the one behind it.
  if (position % 2 == 0)
    return position + 1;
  // Position 2 pairs with 3 in either layout, but 3 pairs back with 2 only for kind 2; for other
  // kinds an odd position gives -1.
  return GetKind() == 2 ? position - 1 : -1;
}

void CDDStackGroup::DrawMarker(IDisplay* display, const RECT& rect)
{
  DrawGroupMarker(display, m_marker.get(), rect);
}
}
