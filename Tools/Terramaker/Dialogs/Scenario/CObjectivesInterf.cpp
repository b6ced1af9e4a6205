/*
 * Shows the scenario's objective and leads on to the dialogs that change it. The texts are read
 * from the mission on each Refresh, both at construction and whenever the dialog becomes active,
 * so a change made in a dialog above it appears on return. This dialog alters nothing in the
 * mission itself; on closing it has the objects that can be targets drawn again.
 */
#include "Terramaker/Dialogs/Scenario/CObjectivesInterf.h"

#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Scenario/CObjvSetTask.h"
#include "Terramaker/Dialogs/Scenario/ObjectiveTexts.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"

namespace terramaker
{
namespace
{
constexpr const char* kObjectivesDlg = "DLG_OBJECTIVES";

template <class List> void ShowEveryOne(const List* list, const IKelmoraObjectMap* map)
{
  if (list == nullptr)
    return;
  for (auto it = list->Begin(); it != list->End(); ++it)
    ShowObject(map, *it, true);
}
}

CObjectivesInterf::CObjectivesInterf(IDialogHost* host) : CScenBaseInterf(kObjectivesDlg, host)
{
  CDialogInterf* dialog = GetDialog();
  // Escape is bound to OK, as there is no way to cancel here: the dialogs opened from this one
  // have already applied their changes.
  BindButton(dialog, "BTN_OK", kObjectivesDlg,
             new CButtonIntHandlerTempl<CObjectivesInterf>(this, &CObjectivesInterf::OnOk), kEscapeKey);
  BindButton(dialog, "BTN_CATEGORY", kObjectivesDlg,
             new CButtonIntHandlerTempl<CObjectivesInterf>(this, &CObjectivesInterf::OnCategory), kEnterKey);
  Refresh();
}

void CObjectivesInterf::OnActivate(bool active, bool byApplication)
{
  CScenBaseInterf::OnActivate(active, byApplication);
  // Becoming active is the signal to read the mission again, since the dialogs above do not call
  // Refresh themselves.
  if (active)
    Refresh();
}

void CObjectivesInterf::Refresh()
{
  const CKelMission* mission = GetMission(GetObjectMap());
  // Each text control is given a handler of its own, so the lambda makes a new one per call
  // instead of sharing one.
  auto eraser = [this]
  { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); };
  // Without a mission the category is shown empty.
  SetControlText(GetDialog(), "TXT_CATEGORY",
                 mission ? ObjectiveCategoryText(mission->GetCategory()).c_str() : "", eraser());
  SetControlText(GetDialog(), "TXT_DESCRIPTION", ObjectiveDescription(GetObjectMap()).c_str(), eraser());
  Invalidate();
}

void CObjectivesInterf::OnOk()
{
  // The objective's marks follow the objective: every fortification, stack
  // and ruin is shown again.
  const IKelmoraObjectMap* map = GetObjectMap();
  // All three lists are gone through because the objective may have moved from one kind of object
  // to another while the dialog was open.
  ShowEveryOne(GetFortificationList(map), map);
  ShowEveryOne(GetStackList(map), map);
  ShowEveryOne(GetRuinList(map), map);
  if (GetHost())
  {
    GetHost()->ShowObject(CKelmoraID::Invalid());
    // Closing comes last, after the host has been used for the final redraw; nothing of this
    // dialog is touched after it.
    GetHost()->CloseDialog();
  }
}

void CObjectivesInterf::OnCategory()
{
  GetTaskManager()->SetTask(new CObjvSetTask(this));
}
}
