/*
 * Lists the scenario's hints by turn, shows the text of the selected one, and deletes or adds
 * hints. No copy of the hints is kept: rows, selection and buttons start from GetHints, which
 * reads the map anew, so a row number is an index into the current hint list. OnDelete remembers
 * the row and asks, and AnswerDelete does the work; OnInsert starts the task that opens the
 * add-hint dialog. Refresh then brings the row count and the buttons in line with the map.
 */
#include "Terramaker/Dialogs/Scenario/CScenHintInterf.h"

#include "Data/World/CTurnNumber.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CTLBoxDisplayParm.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Terramaker/Dialogs/Bases/EditorLists.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Scenario/CScenHintAddTask.h"
#include "Terramaker/Visitors/Info/CVisitorDelScenarioHint.h"

#include <cstdio>

namespace terramaker
{
namespace
{
constexpr const char* kHintDlg = "DLG_HINT";
constexpr std::int32_t kHintYesNo = 1;
}

CScenHintInterf::CScenHintInterf(IDialogHost* host) : CScenBaseInterf(kHintDlg, host)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_OK", kHintDlg,
             new CButtonIntHandlerTempl<CScenHintInterf>(this, &CScenHintInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_DEL", kHintDlg,
             new CButtonIntHandlerTempl<CScenHintInterf>(this, &CScenHintInterf::OnDelete));
  BindButton(dialog, "BTN_INS", kHintDlg,
             new CButtonIntHandlerTempl<CScenHintInterf>(this, &CScenHintInterf::OnInsert));
  if (CTextListBox* list =
          BindTextListBox(dialog, "TLBOX_HINTS", kHintDlg,
                          new CTLBoxGetTextHandlerTempl<CScenHintInterf>(this, &CScenHintInterf::GetRowText)))
  {
    ShowAsEditorList(list);
    list->SetSelectHandler(new CLBoxSelectHandlerTempl<CScenHintInterf>(this, &CScenHintInterf::OnSelect));
  }
  Refresh();
}

// Gives an empty vector when the map has no hint list, so callers need no check of their own.
std::vector<CKelmoraID> CScenHintInterf::GetHints() const
{
  std::vector<CKelmoraID> hints;
  if (const CScenarioHintList* list = GetScenarioHintList(GetObjectMap()))
    for (auto it = list->Begin(); it != list->End(); ++it)
      hints.push_back(*it);
  return hints;
}

// OnInsert does not refresh after starting its task, so a hint added there gets its row through
// the refresh on activation. Activations flagged byApplication are left out.
void CScenHintInterf::OnActivate(bool active, bool byApplication)
{
  CScenBaseInterf::OnActivate(active, byApplication);
  if (active && !byApplication)
    Refresh();
}

void CScenHintInterf::Refresh()
{
  CDialogInterf* dialog = GetDialog();
  const int count = static_cast<int>(GetHints().size());
  if (auto* list = dynamic_cast<CTextListBox*>(dialog->FindControl("TLBOX_HINTS")))
  {
    list->SetItemCount(count);
    // Keeps the selection inside the list: if row 2 of three was selected and one hint is deleted,
    // it moves to row 1, and with no hints left it becomes -1.
    if (list->GetSelectedIndex() >= count)
      list->SetSelectedIndex(count - 1);
  }
  if (CInterface* remove = dialog->FindControl("BTN_DEL"))
    remove->SetState(count > 0 ? IS_NORMAL : IS_DISABLED);
  if (CInterface* insert = dialog->FindControl("BTN_INS"))
    insert->SetState(count < kMaxHints ? IS_NORMAL : IS_DISABLED);
  Invalidate();
}

void CScenHintInterf::GetRowText(std::string& text, CTLBoxDisplayParm&, bool, int row)
{
  const std::vector<CKelmoraID> hints = GetHints();
  const CScenarioHint* hint =
      row >= 0 && row < static_cast<int>(hints.size())
          ? FindObjectAs<CScenarioHint>(GetObjectMap(), &hints[static_cast<std::size_t>(row)])
          : nullptr;
  char line[32] = "";
  // The turn is left-aligned in two columns, so turn 5 is followed by a space and turn 12 fills
  // both.
  if (hint)
    std::snprintf(line, sizeof line, "Turn %-2d", static_cast<int>(hint->GetTurn().Get()));
  text = line;
}

// Clears TXT_SELECTION when the line is no valid row or its hint cannot be found or has no text.
bool CScenHintInterf::OnSelect(int line, bool, POINT*)
{
  const std::vector<CKelmoraID> hints = GetHints();
  const CScenarioHint* hint =
      line >= 0 && line < static_cast<int>(hints.size())
          ? FindObjectAs<CScenarioHint>(GetObjectMap(), &hints[static_cast<std::size_t>(line)])
          : nullptr;
  SetControlText(GetDialog(), "TXT_SELECTION", hint && hint->GetText() ? hint->GetText() : "",
                 new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
  return true;
}

void CScenHintInterf::OnOk()
{
  if (GetHost())
    GetHost()->CloseDialog();
}

void CScenHintInterf::OnDelete()
{
  auto* list = dynamic_cast<CTextListBox*>(GetDialog()->FindControl("TLBOX_HINTS"));
  // The answer arrives later in AnswerDelete, so the row is kept in m_chosen until then. Without a
  // selection no question is asked.
  m_chosen = list ? list->GetSelectedIndex() : -1;
  if (m_chosen < 0)
    return;
  GetTaskManager()->SetTask(
      new CTaskMsgBox(GetTaskManager(), InterfText(CKelmoraID("X110TA0014")), kHintYesNo,
                      new CKelMsgBoxButtonHandlerTempl<CScenHintInterf>(this, &CScenHintInterf::AnswerDelete),
                      nullptr, true));
}

// The row is checked against the hints as they are now, not as they were when the question was
// asked. Only a successful deletion marks the scenario modified, but the list is refreshed after a
// no as well.
void CScenHintInterf::AnswerDelete(CKelmoraMsgBox*, bool yes)
{
  const std::vector<CKelmoraID> hints = GetHints();
  if (yes && m_chosen >= 0 && m_chosen < static_cast<int>(hints.size()) &&
      ApplyDelScenarioHint(hints[static_cast<std::size_t>(m_chosen)], GetObjectMap(), 1) && GetHost())
    GetHost()->SetModified();
  Refresh();
}

void CScenHintInterf::OnInsert()
{
  // Applies the same limit as the button state set by Refresh, so a click on a button with an
  // outdated state cannot open the dialog for a 21st hint.
  if (static_cast<int>(GetHints().size()) < kMaxHints)
    GetTaskManager()->SetTask(new CScenHintAddTask(this));
}
}
