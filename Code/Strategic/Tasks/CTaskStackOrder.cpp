/*
 * Shared base for the tasks behind the order buttons: it remembers which stack was selected and
 * shows the order panel with a prompt. Its destructor brings the stack panel back. Derived tasks
 * use MakeOrderView to test cells and EndTask to finish.
 */
#include "Strategic/Tasks/CTaskStackOrder.h"

#include "App/Phases/CPhaseGame.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Strategic/Tasks/IStratSelect.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/ViewTexts.h"

CTaskStackOrder::CTaskStackOrder(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection,
                                 const char* promptTextId)
    : CTaskStrat(manager, phase, selection)
{
  // The id is copied, so a later change of selection does not move the order to another stack.
  if (const CKelmoraID* selected = selection.GetSelectedObject())
    m_stack = *selected;
  if (CStratInterf* screen = GetStratScreen())
    screen->ShowInfoPanel(CStratInterf::Panel::kOrder, &m_stack, ViewText(promptTextId).c_str());
}

CTaskStackOrder::~CTaskStackOrder()
{
  CStratInterf* screen = GetStratScreen();
  if (screen != nullptr && screen->GetInfoPanel() != CStratInterf::Panel::kStack)
    screen->ShowInfoPanel(CStratInterf::Panel::kStack, nullptr, nullptr);
}

CStratInterf* CTaskStackOrder::GetStratScreen() const
{
  // Null when another kind of screen is current; the constructor and destructor then leave the
  // panels alone.
  return dynamic_cast<CStratInterf*>(GetPhase().GetCurrentScreen());
}

bool CTaskStackOrder::IsStackBusy() const
{
  return GetPhase().IsObjectBusy(m_stack);
}

MapTargetView CTaskStackOrder::MakeOrderView() const
{
  CPhaseGame& phase = GetPhase();
  return MapTargetView{phase.GetObjectMap(), phase.GetPlayerId(),
                       [&phase](const CKelmoraID& id) { return phase.IsObjectBusy(id); }};
}

// Called from the task's own members: it is deleted later.
void CTaskStackOrder::EndTask()
{
  GetTaskManager()->EndTask(this);
}
