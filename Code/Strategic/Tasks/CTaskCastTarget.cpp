/*
 * Runs the aiming of a spell from the first cursor move to the cast. Derived tasks supply
 * CheckCell, CursorFor and SendCast; this base calls them from FindCursor and ClickCell. The
 * marker calls back through CanSelect, so it must be given a task that can already answer by the
 * time it is updated. The constructor switches the info panel to the spell and the destructor puts
 * the stack panel back.
 */
#include "Strategic/Tasks/CTaskCastTarget.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Shell/CMemberScope.h"
#include "Data/Enums/Enumerations.h"
#include "Data/World/SpellTraits.h"
#include "Data/World/TStrategicSpell.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/SpellChecks.h"
#include "Strategic/Tasks/CTargetMarker.h"
#include "Strategic/Tasks/MapCells.h"
#include "Strategic/Tasks/StratCursors.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/ViewTexts.h"

const char* CTaskCastTarget::RefusalText(int code)
{
  switch (code)
  {
  case kCastImmune:
    return TextId::kCastTargetResists;
  case kCastNothingToDo:
    return TextId::kCastDoesNothing;
  case kCastAllied:
    return TextId::kCastOnAlly;
  case kCastOwnInvisible:
    return TextId::kCastOnOwnInvisible;
  default:
    return nullptr;
  }
}

bool CTaskCastTarget::MarksTiles(const CKelmoraID& spell)
{
  const TStrategicSpell* record = GetGlobalSpell(spell);
  // A spell with no record counts as aimed at stacks, which also keeps a null record from being
  // read.
  return record == nullptr || GetSpellTraits(record->GetCategory()).aimsAtStacks;
}

CTaskCastTarget::CTaskCastTarget(CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& panelId,
                                 const CKelmoraID& spell)
    : CKelFreeTask(manager), m_phase(phase)
{
  if (auto* screen = dynamic_cast<CStratInterf*>(phase.GetCurrentScreen()))
    screen->ShowInfoPanel(CStratInterf::Panel::kSpell, &panelId, nullptr);
  m_marker = std::make_unique<CTargetMarker>(phase.GetObjectMap(), phase.GetPlayerId(), this);
  m_marksTiles = MarksTiles(spell);
}

CTaskCastTarget::~CTaskCastTarget()
{
  m_box.Close();
  // The screen is asked for again, since it may no longer be the one the constructor saw. A stack
  // panel that already shows is left alone.
  if (auto* screen = dynamic_cast<CStratInterf*>(m_phase.GetCurrentScreen()))
    if (screen->GetInfoPanel() != CStratInterf::Panel::kStack)
      screen->ShowInfoPanel(CStratInterf::Panel::kStack, nullptr, nullptr);
  m_marker.reset();
}

bool CTaskCastTarget::CanSelect(const MapPosition& cell)
{
  // The flag is tested first, which spares the rule check for spells that mark no tiles. The
  // marker can still show target objects for them.
  return m_marksTiles && CheckCell(cell) == kCastAllowed;
}

void CTaskCastTarget::SetCursorIndex(int index)
{
  // The index alone is not enough: it starts at 0 before any cursor exists, and a cursor that
  // could not be made must be tried again.
  if (index == m_cursorIndex && GetOwnCursor() != nullptr)
    return;
  m_cursorIndex = index;
  const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  SetOwnCursor(symbols ? symbols->CreateCursor(index) : nullptr);
}

bool CTaskCastTarget::FindCursor(CInterfCursor** cursor, const POINT& point)
{
  const std::optional<MapPosition> cell = CellUnderPoint(point);
  if (!cell)
  {
    m_marker->Clear();
    SetCursorIndex(StratCursor::kPlain);
  }
  else
  {
    // The marker covers four tiles, but the cursor speaks only for this cell, the upper left one,
    // which is also the cell a click casts on.
    m_marker->Update(*cell);
    SetCursorIndex(CursorFor(CheckCell(*cell)));
  }
  if (cursor != nullptr)
    *cursor = GetOwnCursor();
  return GetOwnCursor() != nullptr;
}

bool CTaskCastTarget::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (message != WM_LBUTTONDOWN)
    return false;
  const std::optional<MapPosition> cell = CellUnderPoint(point);
  return cell && ClickCell(*cell);
}

bool CTaskCastTarget::ClickCell(const MapPosition& cell)
{
  CMemberScope running(this);
  const int code = CheckCell(cell);
  if (code != kCastAllowed)
  {
    // Refusals without a text stay silent; in either case the task goes on, so the player can pick
    // another cell.
    if (const char* text = RefusalText(code))
      m_box.Tell(ViewText(text));
    return false;
  }
  // The cast goes out before the task is ended, while the spell and the phase it needs are surely
  // still there.
  SendCast(cell);
  // The task ends from its own member: it is deleted later.
  GetTaskManager()->EndTask(this);
  return true;
}
