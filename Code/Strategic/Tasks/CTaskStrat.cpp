/*
 * Turns mouse movement and left clicks on the strategic map into a cursor, a target marker and a
 * selection. FindCursor and OnMouseButton both map the screen point to a cell and look for the
 * player's own stack first, then for a fortification, so the cursor and the click follow the same
 * lookup. A chosen object goes out through IStratSelect. Command start and end move the idle
 * counter, which decides whether hovering may update the marker.
 */
#include "Strategic/Tasks/CTaskStrat.h"

#include "App/Phases/CPhaseGame.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Strategic/Tasks/CTargetMarker.h"
#include "Strategic/Tasks/IStratSelect.h"
#include "Strategic/Tasks/MapCells.h"
#include "Strategic/Tasks/StratCursors.h"

namespace
{

CInterfCursor* MakeCursor(int index)
{
  const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  return symbols ? symbols->CreateCursor(index) : nullptr;
}
}

CTaskStrat::CTaskStrat(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection)
    : CKelFreeTask(manager), m_phase(phase), m_selection(selection),
      m_marker(std::make_unique<CTargetMarker>(phase.GetObjectMap(), phase.GetPlayerId(), this))
{
  for (int index : {StratCursor::kPlain, StratCursor::kOwnFortification, StratCursor::kOwnStack})
    PreloadCursor(index);
  SetCursor(StratCursor::kPlain);
}

CTaskStrat::~CTaskStrat()
{
  // The marker was given this task when it was built, so it is destroyed here, before the task's
  // other members and its bases go.
  m_marker.reset();
  if (const SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->ClearLayer(LIsoLayer::SYM_STACK_HIGHLITE);
}

int CTaskStrat::CountMarked() const
{
  return m_marker->CountShown();
}

void CTaskStrat::ClearMarker()
{
  m_marker->Clear();
}

void CTaskStrat::UpdateMarker(const MapPosition& cell)
{
  m_marker->Update(cell);
}

void CTaskStrat::PreloadCursor(int index)
{
  if (m_cursorCache.count(index) == 0)
    m_cursorCache[index].reset(MakeCursor(index));
}

void CTaskStrat::SetCursor(int index)
{
  // Hovering over the same kind of object keeps the current cursor object; a new index destroys
  // it, so a pointer handed out by FindCursor lasts only until the index changes.
  if (index == m_cursorIndex)
    return;
  m_cursorIndex = index;
  m_cursor.reset(MakeCursor(index));
}

bool CTaskStrat::IsOwn(const CKelmoraID* owner) const
{
  return owner != nullptr && CKelmoraID::Equal(owner, m_phase.GetPlayerId());
}

std::optional<CKelmoraID> CTaskStrat::FindOwnStack(const MapPosition& cell) const
{
  const std::optional<CKelmoraID> id = GetStackAtCell(m_phase.GetObjectMap(), cell);
  const CKelStack* stack = id ? FindObjectAs<CKelStack>(m_phase.GetObjectMap(), &*id) : nullptr;
  if (stack == nullptr || !IsOwn(stack->GetOwnerId()))
    return std::nullopt;
  return id;
}

std::optional<CKelmoraID> CTaskStrat::FindOwnFortification(const MapPosition& cell) const
{
  const std::optional<CKelmoraID> id = GetFortificationAtCell(m_phase.GetObjectMap(), cell);
  const CFortification* fortification =
      id ? FindObjectAs<CFortification>(m_phase.GetObjectMap(), &*id) : nullptr;
  if (fortification == nullptr || !IsOwn(fortification->GetOwnerId()))
    return std::nullopt;
  if (!IsInFortificationCorner(*id, cell, m_phase.GetObjectMap()))
    return id;
  // The result can be a fortification's id or a stack's, so callers look at its type before using
  // it. An empty corner block gives nothing, not the fortification.
  if (fortification->GetStackId() == nullptr)
    return std::nullopt;
  return *fortification->GetStackId();
}

bool CTaskStrat::CanSelect(const MapPosition& cell)
{
  return FindOwnStack(cell).has_value();
}

bool CTaskStrat::FindCursor(CInterfCursor** cursor, const POINT& point)
{
  const std::optional<MapPosition> cell = CellUnderPoint(point);
  std::optional<CKelmoraID> found;
  // Off the map the marker goes at once. While a command plays it is left alone, since
  // OnCommandStart has already cleared it.
  if (!cell)
    ClearMarker();
  else if (IsIdle())
    UpdateMarker(*cell);
  if (cell)
  {
    found = FindOwnStack(*cell);
    if (!found)
      found = FindOwnFortification(*cell);
  }
  if (!found)
  {
    // The caller's cursor pointer stays untouched here, but GetCursorIndex now reports the plain
    // cursor.
    SetCursor(StratCursor::kPlain);
    return false;
  }
  SetCursor(found->GetType() == CFortification::kIdType ? StratCursor::kOwnFortification
                                                        : StratCursor::kOwnStack);
  if (cursor != nullptr)
    *cursor = m_cursor.get();
  return true;
}

bool CTaskStrat::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (message != WM_LBUTTONDOWN)
    return false;
  const std::optional<MapPosition> cell = CellUnderPoint(point);
  return cell && (TrySelectStack(*cell) || TrySelectFortification(*cell));
}

bool CTaskStrat::TrySelectStack(const MapPosition& cell)
{
  const std::optional<CKelmoraID> stack = FindOwnStack(cell);
  // A click on the stack already selected is not consumed here, so OnMouseButton goes on to the
  // fortification lookup.
  if (!stack || CKelmoraID::Equal(m_selection.GetSelectedObject(), &*stack))
    return false;
  m_selection.SelectStack(*stack);
  return true;
}

bool CTaskStrat::TrySelectFortification(const MapPosition& cell)
{
  const std::optional<CKelmoraID> found = FindOwnFortification(cell);
  if (!found || CKelmoraID::Equal(m_selection.GetSelectedObject(), &*found))
    return false;
  if (found->GetType() == CKelStack::kIdType)
    m_selection.SelectStack(*found);
  else
    m_selection.SelectFortification(*found);
  return true;
}

void CTaskStrat::OnCommandStart(CCommandMsg*)
{
  // The counter starts at 1, so one command brings it to 0 and the map is no longer idle. Two
  // overlapping commands bring it to -1, and both must end before IsIdle holds again.
  --m_idle;
  ClearMarker();
}

void CTaskStrat::OnCommandEnd(CCommandMsg*)
{
  ++m_idle;
}
