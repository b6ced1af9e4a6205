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
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/IKelmoraObjectMap.h"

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
    m_hint =
        static_cast<std::size_t>(hints->FindByTurn(map, CTurnNumber(m_command->GetTurn())) - hints->Begin());
  }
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
  if (HasEnded())
  {
    return;
  }
  const IKelmoraObjectMap* map = GetPhase() != nullptr ? GetPhase()->GetObjectMap() : nullptr;
  const CScenarioHint* hint = HintOfTurn(map, m_hint, m_command->GetTurn());
  if (hint == nullptr)
  {
    End();
    return;
  }
  ++m_hint;
  ShowBox(hint->GetText(),
          new CKelMsgBoxButtonHandlerTempl<CTaskBeginTurn>(this, &CTaskBeginTurn::OnHintButton));
}

void CTaskBeginTurn::OnHintButton(CKelmoraMsgBox*, bool)
{
  ShowHints();
}
