/*
 * Runs a battle on the client from its start command to the closing of the screen. The constructor
 * opens either a surprise box, whose button leads on to the battle screen, or the screen directly.
 * Server commands go to the viewer through ChooseAction and ShowResult, and the viewer answers
 * through the IBatNotify methods. One command at a time is kept in m_held, first the start and
 * then each result, and it must be acknowledged for the queue to move on. m_open is the interface
 * the task owns, while m_viewer points to the same object once that is the battle screen.
 */
#include "Strategic/Battle/Task/CTaskBattle.h"

#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Interface/CInterfManager.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Rules/CBattleState.h"
#include "Sound/KelSound.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Battle/Screen/CBatViewer.h"
#include "Strategic/Battle/Task/IBattleTaskHost.h"
#include "Strategic/Texts/UnitTexts.h"

#include <set>

namespace
{
constexpr std::uint32_t kReleaseMs = 1000;
// The sound of a battle coming.

CBattleState StateOf(const CBattleStateBlock& block)
{
  CBattleState state;
  state.Read(block);
  return state;
}

// Duplicates collapse and the values come out in ascending order.
std::set<int> SetOf(const NetIntSet& values)
{
  std::set<int> set;
  for (const int32_t value : values)
    set.insert(value);
  return set;
}

// A stack by its leader's name, a fortification by its name, a ruin by its
// title; anything else has none.
std::string NameOf(IKelmoraObjectMap* map, const CKelmoraID& group)
{
  if (const CKelStack* stack = FindObjectAs<CKelStack>(map, &group))
  {
    const CKelUnit* leader = FindObjectAs<CKelUnit>(map, stack->GetLeaderId());
    return leader != nullptr ? UnitShownName(*leader) : "";
  }
  if (const CFortification* fortification = FindObjectAs<CFortification>(map, &group))
    return fortification->GetName() != nullptr ? fortification->GetName() : "";
  if (const CKelRuin* ruin = FindObjectAs<CKelRuin>(map, &group))
    return ruin->GetTitle() != nullptr ? ruin->GetTitle() : "";
  return "";
}
} // namespace

// host.get() and std::move(host) may be evaluated in either order: the move is just a cast, as the
// private constructor takes a reference, and the pointer changes hands only when m_ownedHost is
// initialised.
CTaskBattle::CTaskBattle(CTaskManager* manager, std::unique_ptr<IBattleTaskHost> host,
                         CCmdBattleStartMsg* start)
    : CTaskBattle(manager, host.get(), start, std::move(host))
{
}

CTaskBattle::CTaskBattle(CTaskManager* manager, IBattleTaskHost* host, CCmdBattleStartMsg* start)
    : CTaskBattle(manager, host, start, std::unique_ptr<IBattleTaskHost>())
{
}

CTaskBattle::CTaskBattle(CTaskManager* manager, IBattleTaskHost* host, CCmdBattleStartMsg* start,
                         std::unique_ptr<IBattleTaskHost>&& owned)
    : m_manager(manager), m_ownedHost(std::move(owned)), m_host(host), m_start(start), m_held(start)
{
  // Both paths read m_host and m_start, so they run in the body, after all members are set.
  if (IsSurprise())
    ShowSurpriseBox();
  else
    OpenBattleScreen();
  if (const SmartPtr<KelSound> sound = KelSound::Get())
    sound->PlaySound(SoundEffect::kSeeBattle, nullptr);
}

CTaskBattle::~CTaskBattle()
{
  // The timer's handler points to this task, so it must not fire after the task is gone.
  if (m_releaseTimer != 0)
    if (const SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveTimer(m_releaseTimer);
  SetOpenInterface(nullptr);
  // The last result, or a start command never released, goes back to the
  // queue: it never stays blocked.
  Acknowledge();
}

// True for an invisible attacking stack that is not the local player's. With the local player
// unknown, ownership cannot be shown and an invisible stack still counts; an attacker that is no
// stack never does.
bool CTaskBattle::IsSurprise() const
{
  const CKelmoraID group = m_start->GetState().GetAttackerGroup();
  const CKelStack* stack = FindObjectAs<CKelStack>(m_host->GetObjectMap(), &group);
  const CKelmoraID* local = m_host->GetLocalPlayerId();
  const bool own = local != nullptr && stack != nullptr && stack->GetOwnerId() != nullptr &&
                   *stack->GetOwnerId() == *local;
  return stack != nullptr && !own && stack->IsInvisible();
}

void CTaskBattle::ShowSurpriseBox()
{
  IKelmoraObjectMap* map = m_host->GetObjectMap();
  const std::string attacker = NameOf(map, m_start->GetState().GetAttackerGroup());
  const std::string defender = NameOf(map, m_start->GetState().GetDefenderGroup());
  // The second text has a place for the defender's name, so it is used only when there is one.
  ky_string text(InterfText(CKelmoraID(defender.empty() ? "X005TA0033" : "X005TA0271")));
  ReplacePlaceholder(text, "%ATTACKER%", attacker.c_str());
  if (!defender.empty())
    ReplacePlaceholder(text, "%DEFENDANT%", defender.c_str());
  SetOpenInterface(new CKelmoraMsgBox(
      text.c_str(), 0, new CKelMsgBoxButtonHandlerTempl<CTaskBattle>(this, &CTaskBattle::OnSurpriseBoxButton),
      nullptr, false));
}

void CTaskBattle::OnSurpriseBoxButton(CKelmoraMsgBox* box, bool)
{
  // Only the box now open may lead on; a repeated press finds m_open already changed and does
  // nothing.
  if (box == nullptr || box != m_open)
    return;
  // The box's own handler is running: it goes at the top of the next pass.
  if (const SmartPtr<CInterfManager> manager = CInterfManager::Get())
    manager->HideInterface(box);
  // Cleared before OpenBattleScreen, where SetOpenInterface would otherwise delete the box at
  // once, inside its own handler.
  m_open = nullptr;
  DeleteLater(box);
  OpenBattleScreen();
}

void CTaskBattle::OpenBattleScreen()
{
  const CBattleState state = StateOf(m_start->GetState());
  m_viewer = m_host->CreateViewer(state, m_start->GetBattlefieldKind(), this);
  if (m_viewer == nullptr)
    m_viewer = new CBatViewer(m_host->GetLocalPlayerId(), state, m_host->GetObjectMap(),
                              m_start->GetBattlefieldKind(), this);
  SetOpenInterface(m_viewer);
  // The second counts from the opening of the screen, so time spent on the surprise box does not
  // use it up. Without a shell there is no timer, and the start command goes back with the first
  // result or in the destructor.
  if (const SmartPtr<CUIManager> shell = CUIManager::Get())
    m_releaseTimer =
        shell->AddTimer(new CTimerHandlerTempl<CTaskBattle>(this, &CTaskBattle::OnReleaseTimer), kReleaseMs);
}

// Takes ownership of the new interface and hides and deletes the previous one; null just closes.
// m_viewer is cleared along with the screen it points to, so no later command reaches a deleted
// viewer.
void CTaskBattle::SetOpenInterface(CInterface* open)
{
  const SmartPtr<CInterfManager> manager = CInterfManager::Get();
  if (m_open != nullptr)
  {
    if (manager)
      manager->HideInterface(m_open);
    if (m_open == m_viewer)
      m_viewer = nullptr;
    delete m_open;
  }
  m_open = open;
  if (m_open != nullptr && manager)
    manager->ShowInterface(m_open);
}

void CTaskBattle::OnReleaseTimer()
{
  if (const SmartPtr<CUIManager> shell = CUIManager::Get())
    shell->RemoveTimer(m_releaseTimer);
  // Makes the timer fire once and tells the destructor there is nothing left to remove.
  m_releaseTimer = 0;
  // If a result arrives after 400 ms, ShowResult has already returned the start command and holds
  // the result. At 1000 ms the two pointers differ, and the result stays held until it is played.
  if (m_held == m_start)
    Acknowledge();
}

void CTaskBattle::Acknowledge()
{
  if (m_held == nullptr)
    return;
  // m_held is emptied before the call, so a nested or later Acknowledge finds nothing and no
  // command is returned twice.
  CCommandMsg* held = m_held;
  m_held = nullptr;
  held->Acknowledge();
}

void CTaskBattle::ChooseAction(const CCmdBattleChooseActionMsg& command)
{
  if (m_viewer != nullptr)
    m_viewer->ChooseAction(StateOf(command.GetState()), command.GetActingUnit(),
                           SetOf(command.GetAllowedActions()), command.GetTargetGroup(),
                           SetOf(command.GetTargets()));
}

void CTaskBattle::ShowResult(CCmdBattleResultMsg* command)
{
  // A start command not yet released goes back first.
  if (m_held != nullptr && m_held != command)
    Acknowledge();
  // Set before the viewer is called, because OnResultShown looks at m_held to find which result
  // has ended. Without a viewer the result counts as shown at once.
  m_held = command;
  if (m_viewer != nullptr)
    m_viewer->ShowResult(StateOf(command->GetState()), command->GetResult(), command->GetWinner(),
                         command->GetUpgrades());
  else
    OnResultShown();
}

void CTaskBattle::SendBattleAction(const CBattleState& state, int action, const CKelmoraID& target)
{
  CBattleStateBlock block;
  state.Write(&block);
  m_host->SendBattleAction(block, action, target);
}

void CTaskBattle::OnResultShown()
{
  // Null when nothing is held or the start command still is; neither is a result to finish.
  auto* result = dynamic_cast<CCmdBattleResultMsg*>(m_held);
  if (result == nullptr)
    return;
  if (result->GetWinner() != nullptr)
  {
    // The battle is over: the objects may show, the command stays until the
    // screen closes.
    m_host->ReleaseCommand(result);
    return;
  }
  Acknowledge();
}

void CTaskBattle::OnViewerClosed()
{
  // The screen deletes itself.
  if (m_open == m_viewer)
    m_open = nullptr;
  // Both pointers are cleared before the manager drops the task, so a destructor run from there
  // does not delete the screen a second time.
  m_viewer = nullptr;
  m_manager->SetTask(nullptr);
}
