/*
 * Runs the map while a stack is selected: it plans walks, sends moves and keeps the stack's mark,
 * path and idle sounds up to date. A click goes through ClickCell, which opens the stack's screen,
 * repeats a planned target as a move, or hands the cell to TryTarget. That picks a rule by the
 * type of object found, and the accepted cases end in PlanPath. All of them share m_path, whose
 * start cell also tells where the mark is, so the mark is removed before the path changes. Command
 * callbacks then move the mark along with the stack.
 */
#include "Strategic/Tasks/CTaskSelectUnit.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Base/Random.h"
#include "Base/Shell/CMemberScope.h"
#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Commands/CCmdMoveStackMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsUnit.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Scene/IsoScene.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Input/VirtualKeys.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Sound/KelSound.h"
#include "Strategic/Paths/CMovePathDisplay.h"
#include "Strategic/Tasks/IStratSelect.h"
#include "Strategic/Tasks/MapCells.h"
#include "Strategic/Tasks/StratCursors.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Views/CMainView.h"
#include "Strategic/Views/ViewTexts.h"

namespace
{
constexpr const char* kSelectUnitMark = "GSYN0008";
// Serves twice in StartIdleTimer: as the fixed part of the wait and as the argument for its random
// part.
constexpr std::uint32_t kSelectUnitIdleMs = 20000;

bool SelectUnitIsKey(std::uint16_t key, char letter)
{
  // The letter must be passed as a capital: 'C' is 67, and 67 - 65 + 97 gives 99, which is 'c'.
  return key == static_cast<std::uint16_t>(letter) || key == static_cast<std::uint16_t>(letter - 'A' + 'a');
}
}

CTaskSelectUnit::CTaskSelectUnit(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection,
                                 const CKelmoraID& stack)
    : CTaskStrat(manager, phase, selection), m_stack(stack)
{
  // Compared before SelectObject runs, because afterwards the selection would already name this
  // stack. Making the task again for the same stack therefore plays no selection sound.
  const bool newlySelected = !CKelmoraID::Equal(selection.GetSelectedObject(), &stack);
  selection.SelectObject(&stack);
  m_path = std::make_unique<CMovePathDisplay>(phase, stack);
  selection.ShowLeaderPanel(&stack);
  // The whole layer is cleared before MarkStackAt adds the new mark; the other way round the new
  // mark would go too.
  if (const SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->ClearLayer(LIsoLayer::SYM_STACK_SEL);
  MarkStackAt(m_path->GetStart());
  if (newlySelected)
    PlaySelectionSound();
  StartIdleTimer();
  RedrawMapDisplays();
  for (int index :
       {StratCursor::kMove, StratCursor::kAlliedTarget, StratCursor::kNobleAction, StratCursor::kAttack,
        StratCursor::kEnterOwnCity, StratCursor::kVisitSite, StratCursor::kPickUpBag, StratCursor::kRod})
    PreloadCursor(index);
}

CTaskSelectUnit::~CTaskSelectUnit()
{
  // The box goes first because its answers call back into this object. The path goes last because
  // UnmarkStackAt still needs its start cell.
  m_box.Close();
  SetCursor(StratCursor::kPlain);
  UnmarkStackAt(m_path->GetStart());
  RedrawMapDisplays();
  StopIdleTimer();
  m_path.reset();
}

const CKelStack* CTaskSelectUnit::GetStack() const
{
  return FindObjectAs<CKelStack>(GetPhase().GetObjectMap(), &m_stack);
}

MapTargetView CTaskSelectUnit::MakeTargetView() const
{
  CPhaseGame& phase = GetPhase();
  // The callback holds the phase by reference, so the view must not outlive the phase. It is built
  // afresh for each query and not stored.
  return MapTargetView{phase.GetObjectMap(), phase.GetPlayerId(),
                       [&phase](const CKelmoraID& id) { return phase.IsObjectBusy(id); }};
}

// The cursor ------------------------------------------------------------

TargetCursor CTaskSelectUnit::ChooseTargetCursor(const MapPosition& cell) const
{
  const CKelStack* stack = GetStack();
  if (stack == nullptr)
    return {StratCursor::kPlain, false};
  // The leading :: picks the free function; without it the name would resolve to this member.
  return ::ChooseTargetCursor(MakeTargetView(), *stack, m_path->GetStart(), cell, StratCursor::kPlain);
}

bool CTaskSelectUnit::FindCursor(CInterfCursor** cursor, const POINT& point)
{
  if (CTaskStrat::FindCursor(cursor, point))
    return true;
  const std::optional<MapPosition> cell = CellUnderPoint(point);
  if (!cell)
    return false;
  const TargetCursor choice = ChooseTargetCursor(*cell);
  SetCursor(choice.cursor);
  if (choice.target && cursor != nullptr)
    *cursor = GetCursor();
  return choice.target;
}

bool CTaskSelectUnit::CanSelect(const MapPosition& cell)
{
  if (CTaskStrat::CanSelect(cell))
    return true;
  // Cells the base task refuses can still be chosen as targets for this stack.
  const CKelStack* stack = GetStack();
  return stack != nullptr && CanMarkTarget(MakeTargetView(), *stack, cell);
}

// Clicks ----------------------------------------------------------------

bool CTaskSelectUnit::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // The base task has the first say, and a click it handles never reaches the stack's own rules.
  if (CTaskStrat::OnMouseButton(message, point))
    return true;
  if (message != WM_LBUTTONDOWN)
    return false;
  const std::optional<MapPosition> cell = CellUnderPoint(point);
  // GetAsyncKeyState sets the top bit of its signed result while the key is down, so a negative
  // value means Ctrl is held.
  return cell && ClickCell(*cell, GetAsyncKeyState(VK_CONTROL) < 0);
}

bool CTaskSelectUnit::IsClickOnStack(const MapPosition& cell) const
{
  const CKelStack* stack = GetStack();
  if (stack == nullptr)
    return false;
  // A stack inside a fortification is hit through the fortification's corner block, not just
  // through its own position.
  if (stack->GetInsideId() != nullptr)
    return IsInFortificationCorner(*stack->GetInsideId(), cell, GetPhase().GetObjectMap());
  return cell == *stack->GetPosition();
}

bool CTaskSelectUnit::OpenStackScreen()
{
  const CKelStack* stack = GetStack();
  if (stack == nullptr)
    return false;
  CTaskManager* manager = GetTaskManager();
  // A stack inside a fortification opens that fortification's screen, with the stack passed as the
  // second id; one in the open is itself the main id.
  ITask* screen =
      stack->GetInsideId() != nullptr
          ? ScreenMakers::Make(ScreenKind::kCityStack, manager, GetPhase(), *stack->GetInsideId(), &m_stack)
          : ScreenMakers::Make(ScreenKind::kManageStack, manager, GetPhase(), m_stack, nullptr);
  // Without the screen's library the click changes nothing.
  if (screen != nullptr)
    manager->SetTask(screen);
  return true;
}

bool CTaskSelectUnit::ClickCell(const MapPosition& cell, bool avoid)
{
  // A busy stack does not open its screen; the click goes on to the target rules below.
  if (IsClickOnStack(cell) && !GetPhase().IsObjectBusy(m_stack))
    return OpenStackScreen();
  if (IsCellHidden(MakeTargetView(), cell))
    return false;
  // Checked before TryTarget, so repeating a planned click walks instead of planning again. This
  // path returns without storing a destination.
  if (m_path->IsSameTarget(cell, avoid))
  {
    MoveAlongPath(cell);
    return true;
  }
  if (!TryTarget(cell, avoid))
    return false;
  // Stored only after TryTarget accepts the click. OnKey later reads this destination for its D
  // and M keys.
  GetPhase().GetStackRoster().SetDestination(m_stack, cell, m_path->GetPoints());
  return true;
}

bool CTaskSelectUnit::TryTarget(const MapPosition& cell, bool avoid)
{
  const CKelStack* stack = GetStack();
  // While the stack has commands to come, no new walk is planned.
  if (stack == nullptr || GetPhase().IsObjectBusy(m_stack))
    return false;
  const std::optional<CKelmoraID> found = FindTargetObject(MakeTargetView(), *stack, cell);
  // A cell without a target object is simply a place to walk to.
  if (!found)
    return PlanPath(cell, avoid);
  const MapTargetLeader leader = DescribeLeader(GetPhase().GetObjectMap(), *stack);
  switch (found->GetType())
  {
  case CFortification::kIdType:
    return TryFortification(*found, cell, avoid);
  case CKelStack::kIdType:
    return TryStack(*found, cell, avoid);
  case CKelBag::kIdType:
    // An illusion leader plans no walk to a bag, yet the click counts as handled.
    return leader.illusion || PlanPath(cell, avoid);
  case CKelSite::kIdType:
  case CKelRuin::kIdType:
    // Sites and ruins need a living, real leader. A cell that is already the path's target is not
    // planned again, and the click counts as handled either way.
    if (leader.alive && !leader.illusion && !(m_path->GetTarget() == cell))
      PlanPath(cell, avoid);
    return true;
  case CKelRod::kIdType:
    return TryRod(*found, cell, avoid);
  default:
    return false;
  }
}

bool CTaskSelectUnit::TryFortification(const CKelmoraID& fortification, const MapPosition& cell, bool avoid)
{
  IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CKelStack* stack = GetStack();
  const CFortification* object = FindObjectAs<CFortification>(map, &fortification);
  if (stack == nullptr || object == nullptr)
    return false;
  const bool own = CKelmoraID::Equal(object->GetOwnerId(), stack->GetOwnerId());
  // Only a foreign fortification can bring up the box about allies; an own one goes straight to
  // planning.
  if (!own && IsAlliedTarget(fortification, true))
    return false;
  return PathToFortification(fortification, cell, avoid);
}

bool CTaskSelectUnit::PathToFortification(const CKelmoraID& fortification, const MapPosition& cell,
                                          bool avoid)
{
  IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CKelStack* stack = GetStack();
  const CFortification* object = FindObjectAs<CFortification>(map, &fortification);
  if (stack == nullptr || object == nullptr)
    return false;
  // A stack found on the clicked cell decides instead of the fortification, so the rules of
  // PathToStack apply.
  if (const std::optional<CKelmoraID> inside = GetStackAtCell(map, cell))
    return PathToStack(cell, avoid, *inside);
  const MapTargetLeader leader = DescribeLeader(map, *stack);
  // Any leader may walk to an own fortification, but a foreign one needs a leader who is alive and
  // no illusion. PlanPath's result is not passed on: the click counts as handled with or without a
  // way.
  if (CKelmoraID::Equal(object->GetOwnerId(), stack->GetOwnerId()) || (leader.alive && !leader.illusion))
    PlanPath(cell, avoid);
  return true;
}

bool CTaskSelectUnit::TryStack(const CKelmoraID& target, const MapPosition& cell, bool avoid)
{
  const CKelStack* other = FindObjectAs<CKelStack>(GetPhase().GetObjectMap(), &target);
  // An invisible stack is planned for like open ground, so neither the allied box nor the
  // ownership test reveals it.
  if (other == nullptr || other->IsInvisible())
    return PlanPath(cell, avoid);
  if (IsAlliedTarget(target, true))
    return false;
  return PathToStack(cell, avoid, target);
}

bool CTaskSelectUnit::PathToStack(const MapPosition& cell, bool avoid, const CKelmoraID& target)
{
  IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CKelStack* stack = GetStack();
  const CKelStack* other = FindObjectAs<CKelStack>(map, &target);
  // The player's own stacks are refused as targets here.
  if (stack == nullptr || other == nullptr ||
      CKelmoraID::Equal(other->GetOwnerId(), GetPhase().GetPlayerId()))
    return false;
  const MapTargetLeader leader = DescribeLeader(map, *stack);
  // A dead leader can still target a stack in the open, but a stack inside a fortification needs a
  // living one. An illusion can target neither.
  if (!leader.illusion && (other->GetInsideId() == nullptr || leader.alive))
    return PlanPath(cell, avoid);
  return false;
}

bool CTaskSelectUnit::TryRod(const CKelmoraID& rod, const MapPosition& cell, bool avoid)
{
  const CKelRod* object = FindObjectAs<CKelRod>(GetPhase().GetObjectMap(), &rod);
  const CKelStack* stack = GetStack();
  if (object == nullptr || stack == nullptr)
    return false;
  const bool foreign = !CKelmoraID::Equal(object->GetOwnerId(), stack->GetOwnerId());
  if (foreign && IsAlliedTarget(rod, true))
    return false;
  // The way is planned before the question, so the box appears only when the rod can be reached
  // and a yes has a planned target to use.
  if (!PlanPath(cell, avoid))
    return false;
  if (m_rodConfirmed || foreign)
    return true;
  m_box.Show(ViewText("X005TA0272"), 1, [this](bool yes) { OnRodAnswer(yes); });
  // False keeps ClickCell from storing a destination while the question is open.
  return false;
}

bool CTaskSelectUnit::PlanPath(const MapPosition& cell, bool avoid)
{
  const bool found = m_path->PlanPath(cell, avoid, false);
  // The cast gives null when another kind of screen is current; then only the message is skipped
  // and the result still stands.
  if (auto* view = dynamic_cast<CMainView*>(GetPhase().GetCurrentScreen()))
    view->ShowChatMessage(nullptr, found ? "" : ViewText(TextId::kNoWayThere).c_str());
  return found;
}

bool CTaskSelectUnit::IsAlliedTarget(const CKelmoraID& target, bool ask)
{
  const CKelStack* stack = GetStack();
  const bool allied = stack != nullptr && ::IsAlliedTarget(GetPhase().GetObjectMap(), *stack, target);
  // Closing the box resets the path whatever the answer, as the callback ignores its argument.
  if (allied && ask)
    m_box.Show(ViewText("X005TA0303"), 0, [this](bool) { m_path->Reset(true); });
  return allied;
}

// The walk --------------------------------------------------------------

void CTaskSelectUnit::MoveAlongPath(const MapPosition& cell)
{
  // Without a valid path or moves left nothing is sent, but the display below is reset all the
  // same.
  if (m_path->IsValid() && m_path->CanMoveNow())
  {
    const std::vector<CPathPoint> points = m_path->GetPoints();
    ky_vector<CPathPoint> path;
    for (const CPathPoint& point : points)
      path.push_back(point);
    const MapPosition first = m_path->GetFirstPoint();
    GetPhase().MoveStack(m_stack, POINT{first.x, first.y}, POINT{cell.x, cell.y}, path);
  }
  m_path->Clear();
  UnmarkStackAt(m_path->GetStart());
  RedrawMapDisplays();
  // The idle timer stays off during the walk; OnCommandEnd starts it again once the move has
  // ended.
  StopIdleTimer();
  m_path->Reset(false);
}

void CTaskSelectUnit::MarkStackAt(const MapPosition& cell)
{
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  const SmartPtr<KelmoraIso> images = KelmoraIso::Get();
  if (!engine || !images)
    return;
  // The image is deleted here only when the engine refuses it; once added it must not be freed by
  // this task.
  if (C2DImage* image = images->CreateImage(kSelectUnitMark, false, 0, nullptr))
    if (!engine->AddImage(SIsoCell{cell.x, cell.y}, LIsoLayer::SYM_STACK_SEL, image, 0, 0))
      delete image;
}

void CTaskSelectUnit::UnmarkStackAt(const MapPosition& cell)
{
  if (const SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->RemoveImage(SIsoCell{cell.x, cell.y}, LIsoLayer::SYM_STACK_SEL);
}

bool CTaskSelectUnit::OnKey(std::uint16_t key, std::uint16_t)
{
  const CKelStack* stack = GetStack();
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  if (stack == nullptr)
    return false;
  const std::optional<StackRoster::Destination> stored = GetPhase().GetStackRoster().GetDestination(m_stack);
  if (SelectUnitIsKey(key, 'C') && engine)
    engine->CenterOn(SIsoCell{stack->GetPosition()->x, stack->GetPosition()->y}, 0, 0);
  else if (SelectUnitIsKey(key, 'D') && engine && stored)
    engine->CenterOn(SIsoCell{stored->cell.x, stored->cell.y}, 0, 0);
  else if (SelectUnitIsKey(key, 'M') && stored)
    MoveAlongPath(stored->cell);
  // The screen's own keys still work.
  return false;
}

// Commands and changes --------------------------------------------------

void CTaskSelectUnit::OnCommandStart(CCommandMsg* command)
{
  CTaskStrat::OnCommandStart(command);
  const int type = command->GetType();
  if (type != kCmdMoveStack && type != kCmdStackEnterCity)
    return;
  // static_cast checks nothing at run time, so the test of the type has to come first.
  if (!(static_cast<const CCmdMoveStackMsg*>(command)->GetStack() == m_stack))
    return;
  UnmarkStackAt(m_path->GetStart());
  m_path->Clear();
  RedrawMapDisplays();
}

void CTaskSelectUnit::OnCommandEnd(CCommandMsg* command)
{
  // Opened first so that it also spans EndTask, which is called from inside this member.
  CMemberScope running(this);
  CTaskStrat::OnCommandEnd(command);
  const int type = command->GetType();
  // Leaving a city is handled here though not in OnCommandStart, so the mark also follows a stack
  // that comes out.
  if (type != kCmdMoveStack && type != kCmdStackEnterCity && type != kCmdStackExitCity)
    return;
  const auto* move = static_cast<const CCmdMoveStackMsg*>(command);
  if (!(move->GetStack() == m_stack))
    return;
  if (type == kCmdStackEnterCity)
  {
    GetSelection().ShowLeaderPanel(nullptr);
    // The screen makes its plain task anew; this one ends from its own
    // member and is deleted later.
    GetTaskManager()->EndTask(this);
    return;
  }
  UnmarkStackAt(m_path->GetStart());
  m_path->Clear();
  // The new cell is taken from the command, so the mark does not depend on the path's old start.
  const POINT to = move->GetDestination();
  MarkStackAt(MapPosition{to.x, to.y});
  RedrawMapDisplays();
  m_path->Reset(false);
  if (type == kCmdMoveStack && m_idleTimer == 0)
    StartIdleTimer();
}

void CTaskSelectUnit::OnObjectChanged(IKelScenarioObject* object)
{
  if (object == nullptr || object->GetId() == nullptr)
    return;
  const CKelmoraID& id = *object->GetId();
  bool ours = id == m_stack;
  if (!ours && id.GetType() == 34)
  {
    const CKelStack* stack = GetStack();
    // A change to the stack's leader counts like a change to the stack itself, so the path is
    // rebuilt for both.
    ours = stack != nullptr && CKelmoraID::Equal(stack->GetLeaderId(), &id);
  }
  if (!ours)
    return;
  // The old display is destroyed here, so a reference obtained from GetMovePath earlier must not
  // be used after this call.
  m_path = std::make_unique<CMovePathDisplay>(GetPhase(), m_stack);
  m_path->Show(m_path->CanMoveNow());
}

// Sounds ----------------------------------------------------------------

void CTaskSelectUnit::PlaySelectionSound()
{
  const SmartPtr<KelSound> sound = KelSound::Get();
  const CKelStack* stack = GetStack();
  if (!sound || stack == nullptr)
    return;
  IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CKelUnit* leader = stack->FindLeader(map);
  // A dead or missing leader, or one without a usable unit type, falls back to the sound for the
  // stack's race.
  if (leader != nullptr && leader->IsAlive() && leader->GetUnitType() != nullptr &&
      leader->GetUnitType()->GetId() != nullptr)
    sound->PlayLeaderAck(*leader->GetUnitType()->GetId());
  else if (const TRaceType* race = GetStackRaceType(stack, map))
    sound->PlayDeadLeaderAck(race->GetCategory());
}

void CTaskSelectUnit::StartIdleTimer()
{
  const SmartPtr<CUIManager> shell = CUIManager::Get();
  // A nonzero id means a timer is already running; starting another would lose the id needed to
  // remove the first.
  if (!shell || m_idleTimer != 0)
    return;
  // The random part varies the wait: a draw of 5000 gives 25000 ms.
  m_idleTimer = shell->AddTimer(new CTimerHandlerTempl<CTaskSelectUnit>(this, &CTaskSelectUnit::OnIdleTimer),
                                kSelectUnitIdleMs + RandomCrt(kSelectUnitIdleMs));
}

void CTaskSelectUnit::StopIdleTimer()
{
  if (m_idleTimer == 0)
    return;
  if (const SmartPtr<CUIManager> shell = CUIManager::Get())
    shell->RemoveTimer(m_idleTimer);
  // Set to zero even when there is no shell, so that a later StartIdleTimer is not blocked.
  m_idleTimer = 0;
}

void CTaskSelectUnit::OnIdleTimer()
{
  const SmartPtr<CUIManager> shell = CUIManager::Get();
  const SmartPtr<KelSound> sound = KelSound::Get();
  const CKelStack* stack = GetStack();
  if (shell && shell->IsActive() && sound && stack != nullptr)
  {
    IKelmoraObjectMap* map = GetPhase().GetObjectMap();
    const CKelUnit* leader = stack->FindLeader(map);
    if (leader != nullptr && leader->IsAlive() && leader->GetUnitType() != nullptr &&
        leader->GetUnitType()->GetId() != nullptr)
      sound->PlayLeaderIdle(*leader->GetUnitType()->GetId());
    else if (const TRaceType* race = GetStackRaceType(stack, map))
      sound->PlayDeadLeaderIdle(race->GetCategory());
  }
  // Stopping must come first, since StartIdleTimer does nothing while an id is set. Each round
  // thus draws a new wait, even if no sound was played.
  StopIdleTimer();
  StartIdleTimer();
}

// Boxes -----------------------------------------------------------------

void CTaskSelectUnit::OnRodAnswer(bool yes)
{
  if (!yes)
  {
    m_path->Reset(true);
    return;
  }
  // Stays set for the rest of this task, so later clicks on own rods no longer ask. The click is
  // then repeated with the planned cell and its avoid setting.
  m_rodConfirmed = true;
  ClickCell(m_path->GetTarget(), m_path->GetAvoid());
}
