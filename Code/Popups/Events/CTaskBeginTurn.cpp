/*
 * Leads the player through the start of a turn as a chain of boxes and popups, in which the button
 * of one asks for the next. The constructor shows either the report or a plain box; the report's
 * handler runs ShowHints, which moves m_hint along the hint list and then collects the upgrades.
 * ShowNextUpgrade empties that queue and ends the task.
 */
#include "Popups/Events/CTaskBeginTurn.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Session/CPhase.h"
#include "Data/World/CTurnNumber.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Events/CBeginTurnInterf.h"
#include "Popups/Events/CUpgradeLdrInterf.h"
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"

namespace
{
// The hint at the position of the list when it belongs to the turn.
const CScenarioHint* HintOfTurn(const IKelmoraObjectMap* map, std::size_t position, int turn)
{
  const CScenarioHintList* hints = GetScenarioHintList(map);
  if (hints == nullptr || position >= static_cast<std::size_t>(hints->GetCount()))
  {
    return nullptr;
  }
  const CKelmoraID& id = *(hints->Begin() + static_cast<std::ptrdiff_t>(position));
  const CScenarioHint* hint = FindObjectAs<CScenarioHint>(map, &id);
  // A hint of another turn counts as none, which is how ShowHints finds the end of this turn's
  // run.
  return hint != nullptr && hint->GetTurn().Get() == turn ? hint : nullptr;
}

ky_string NumberText(const char* id, int turn)
{
  ky_string text(InterfText(CKelmoraID(id)));
  ReplacePlaceholderInt(text, "%NUMBER%", turn);
  return text;
}
}

CTaskBeginTurn::CTaskBeginTurn(CTaskManager* manager, CPhase* phase, CCmdTurnInfoMsg* command)
    : CTaskEventNotice(manager, phase, command), m_command(command)
{
  const IKelmoraObjectMap* map = phase != nullptr ? phase->GetObjectMap() : nullptr;
  if (const CScenarioHintList* hints = GetScenarioHintList(map))
  {
    // Kept as a distance from the start of the list. If it is 1 and the hints from there belong to
    // turns 3, 3 and 5, turn 3 shows positions 1 and 2 and stops at 3.
    m_hint =
        static_cast<std::size_t>(hints->FindByTurn(map, CTurnNumber(m_command->GetTurn())) - hints->Begin());
  }
  // The plain boxes get no handler, so their button ends the task; hints and upgrades follow only
  // the report popup.
  if (m_command->IsResumed())
  {
    ShowBox(NumberText("X005TA0079", m_command->GetTurn()).c_str());
  }
  else if (m_command->HasPopup() != 0)
  {
    Show(new CBeginTurnInterf(this, phase, *m_command,
                              new CButtonIntHandlerTempl<CTaskBeginTurn>(this, &CTaskBeginTurn::ShowHints)));
  }
  else
  {
    ShowBox(NumberText("X006TA0009", m_command->GetTurn()).c_str());
  }
}

void CTaskBeginTurn::ShowHints()
{
  // An ended task lives on until the next loop pass, so a late click must not show anything more.
  if (HasEnded())
  {
    return;
  }
  const IKelmoraObjectMap* map = GetPhase() != nullptr ? GetPhase()->GetObjectMap() : nullptr;
  const CScenarioHint* hint = HintOfTurn(map, m_hint, m_command->GetTurn());
  if (hint == nullptr)
  {
    CollectUpgrades();
    ShowNextUpgrade();
    return;
  }
  // Moved on before the box is shown, so that its button continues with the following hint.
  ++m_hint;
  ShowBox(hint->GetText(),
          new CKelMsgBoxButtonHandlerTempl<CTaskBeginTurn>(this, &CTaskBeginTurn::OnHintButton));
}

void CTaskBeginTurn::OnHintButton(CKelmoraMsgBox*, bool)
{
  ShowHints();
}

void CTaskBeginTurn::CollectUpgrades()
{
  m_upgrades.clear();
  const IKelmoraObjectMap* map = GetPhase() != nullptr ? GetPhase()->GetObjectMap() : nullptr;
  const CKelmoraID* local = GetPhase() != nullptr ? GetPhase()->GetPlayerId() : nullptr;
  const CKelStackList* stacks = GetStackList(map);
  if (stacks == nullptr || local == nullptr)
  {
    return;
  }
  for (const CKelmoraID& id : *stacks)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
    if (stack == nullptr || !CKelmoraID::Equal(stack->GetOwnerId(), local))
    {
      continue;
    }
    for (int level = 0; level < stack->GetUpgradeCount(); ++level)
    {
      // One entry for each pending level: a stack with an upgrade count of 2 is queued twice and
      // its leader is asked twice.
      m_upgrades.push_back(id);
    }
  }
}

void CTaskBeginTurn::ShowNextUpgrade()
{
  if (HasEnded())
  {
    return;
  }
  if (m_upgrades.empty())
  {
    End();
    return;
  }
  // Copied, since pop_front destroys the element that front refers to.
  const CKelmoraID stack = m_upgrades.front();
  m_upgrades.pop_front();
  Show(new CUpgradeLdrInterf(
      this, GetPhase(), stack,
      new CButtonIntHandlerTempl<CTaskBeginTurn>(this, &CTaskBeginTurn::ShowNextUpgrade)));
}
