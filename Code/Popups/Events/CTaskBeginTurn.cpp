#include "Popups/Events/CTaskBeginTurn.h"

#include "Base/CKelmoraID.h"
#include "Base/Shell/DeleteLater.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Session/CPhase.h"
#include "Data/World/CTurnNumber.h"
#include "Interface/CInterfManager.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Events/CBeginTurnInterf.h"
#include "Popups/Tasks/ClosePopup.h"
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
    : CFreeTask(manager), m_phase(phase), m_command(command)
{
  const IKelmoraObjectMap* map = m_phase != nullptr ? m_phase->GetObjectMap() : nullptr;
  if (const CScenarioHintList* hints = GetScenarioHintList(map))
  {
    m_hint =
        static_cast<std::size_t>(hints->FindByTurn(map, CTurnNumber(m_command->GetTurn())) - hints->Begin());
  }
  if (m_command->IsResumed())
  {
    ShowBox(NumberText("X005TA0079", m_command->GetTurn()).c_str(), &CTaskBeginTurn::OnEndButton);
  }
  else if (m_command->HasPopup() != 0)
  {
    Show(new CBeginTurnInterf(this, m_phase, *m_command,
                              new CButtonIntHandlerTempl<CTaskBeginTurn>(this, &CTaskBeginTurn::ShowHints)));
  }
  else
  {
    ShowBox(NumberText("X006TA0009", m_command->GetTurn()).c_str(), &CTaskBeginTurn::OnEndButton);
  }
}

CTaskBeginTurn::~CTaskBeginTurn()
{
  if (m_shown)
  {
    if (CInterfManager* interfaces = GetInterfManager())
    {
      interfaces->HideInterface(m_shown.get());
    }
    m_shown.reset();
  }
  if (m_command != nullptr)
  {
    m_command->Acknowledge();
  }
}

void CTaskBeginTurn::Show(CInterface* next)
{
  CInterfManager* interfaces = GetInterfManager();
  if (m_shown)
  {
    if (interfaces != nullptr)
    {
      interfaces->HideInterface(m_shown.get());
    }
    DeleteLater(m_shown.release());
  }
  m_shown.reset(next);
  if (m_shown && interfaces != nullptr)
  {
    interfaces->ShowInterface(m_shown.get());
  }
}

void CTaskBeginTurn::ShowBox(const char* text, void (CTaskBeginTurn::*onButton)(CKelmoraMsgBox*, bool))
{
  Show(new CKelmoraMsgBox(text, 0, new CKelMsgBoxButtonHandlerTempl<CTaskBeginTurn>(this, onButton), nullptr,
                          false));
}

void CTaskBeginTurn::ShowHints()
{
  if (m_ended)
  {
    return;
  }
  const IKelmoraObjectMap* map = m_phase != nullptr ? m_phase->GetObjectMap() : nullptr;
  const CScenarioHint* hint = HintOfTurn(map, m_hint, m_command->GetTurn());
  if (hint == nullptr)
  {
    End();
    return;
  }
  ++m_hint;
  ShowBox(hint->GetText(), &CTaskBeginTurn::OnHintButton);
}

void CTaskBeginTurn::OnHintButton(CKelmoraMsgBox*, bool)
{
  ShowHints();
}

void CTaskBeginTurn::OnEndButton(CKelmoraMsgBox*, bool)
{
  End();
}

void CTaskBeginTurn::End()
{
  m_ended = true;
  // The task goes with what it shows at the top of the next loop pass.
  ClosePopup(this);
}
