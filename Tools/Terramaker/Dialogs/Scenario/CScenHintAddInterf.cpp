/*
 * Asks for a turn and a text and adds them to the scenario as a new hint. The constructor binds
 * the edit boxes and buttons; OnOk reads the boxes, stays open on unusable input and otherwise
 * passes the values to ApplyAddScenarioHint. The dialog shares the host of the hint dialog below
 * it and closes by ending its task.
 */
#include "Terramaker/Dialogs/Scenario/CScenHintAddInterf.h"

#include "Data/World/CTurnNumber.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Scenario/CScenHintAddTask.h"
#include "Terramaker/Dialogs/Scenario/CScenHintInterf.h"
#include "Terramaker/Visitors/Info/CVisitorAddScenarioHint.h"

#include <cstdlib>
#include <string>

namespace terramaker
{
namespace
{
constexpr const char* kHintAddDlg = "DLG_HINT_ADD";
}

// The task must already know its hint dialog, because the host is fetched through it here.
CScenHintAddInterf::CScenHintAddInterf(CScenHintAddTask* task)
    : CScenBaseInterf(kHintAddDlg, task->GetHints()->GetHost()), m_task(task)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_OK", kHintAddDlg,
             new CButtonIntHandlerTempl<CScenHintAddInterf>(this, &CScenHintAddInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_CANCEL", kHintAddDlg,
             new CButtonIntHandlerTempl<CScenHintAddInterf>(this, &CScenHintAddInterf::OnCancel), kEscapeKey);
  // Two characters are enough for the highest turn, 99.
  if (CEditBoxInterf* turn = BindEditBox(dialog, "EDIT_TURN", kHintAddDlg, 3, 2))
    turn->SetText("01");
  BindEditBox(dialog, "EDIT_HINT", kHintAddDlg, 2, kTextLimit);
  ShowCaptions(
      dialog, {{"TXT_CAP_TURN", "X006TA0066"}, {"TXT_CAP_HINT", "X120TA0083"}},
      [this] { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); });
}

void CScenHintAddInterf::OnOk()
{
  const auto* turnEdit = dynamic_cast<CEditBoxInterf*>(GetDialog()->FindControl("EDIT_TURN"));
  const auto* textEdit = dynamic_cast<CEditBoxInterf*>(GetDialog()->FindControl("EDIT_HINT"));
  const std::string turnText = turnEdit && turnEdit->GetText() ? turnEdit->GetText() : "";
  const std::string text = textEdit && textEdit->GetText() ? textEdit->GetText() : "";
  // atoi gives 0 for text that does not start with a number, so such input fails the range check
  // below; 05 gives 5.
  const int turn = std::atoi(turnText.c_str());
  if (turnText.empty() || text.empty() || turn < 1 || turn > 99)
    return;
  if (ApplyAddScenarioHint(CTurnNumber(turn), text.c_str(), GetObjectMap(), 1) && GetHost())
    GetHost()->SetModified();
  // The task ends even if the hint could not be added; only a successful add marks the scenario.
  m_task->EndTask();
}

void CScenHintAddInterf::OnCancel()
{
  m_task->EndTask();
}
}
