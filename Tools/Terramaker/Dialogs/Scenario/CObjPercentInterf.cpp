/*
 * Asks for the share of land to transform and stores it as the objective. The edit box starts with
 * the present share, and OK checks the typed text with IsShareAllowed before turning it into a
 * number and handing it to ApplyChangeObjective. The dialog closes only on success or Cancel, so
 * refused input can be corrected in place.
 */
#include "Terramaker/Dialogs/Scenario/CObjPercentInterf.h"

#include "Data/Enums/Enumerations.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Platform/Os/MessageBeep.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Features/CKelMission.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Scenario/CObjPercentTask.h"
#include "Terramaker/Dialogs/Scenario/CObjectivesInterf.h"
#include "Terramaker/Visitors/Info/CVisitorChangeObjective.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace terramaker
{
namespace
{
constexpr const char* kPercentDlg = "DLG_OBJECTIVE_PERCENT";
}

CObjPercentInterf::CObjPercentInterf(CObjPercentTask* task)
    : CScenBaseInterf(kPercentDlg, task->GetObjectives()->GetHost()), m_task(task)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_OK", kPercentDlg,
             new CButtonIntHandlerTempl<CObjPercentInterf>(this, &CObjPercentInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_CANCEL", kPercentDlg,
             new CButtonIntHandlerTempl<CObjPercentInterf>(this, &CObjPercentInterf::OnCancel), kEscapeKey);
  SetControlText(dialog, "TXT_DESCRIPTION", InterfText(CKelmoraID("X110TA0007")),
                 new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
  if (CEditBoxInterf* edit = BindEditBox(dialog, "EDIT_PERCENTAGE", kPercentDlg, 3, 2))
  {
    const CKelMission* mission = GetMission(GetObjectMap());
    // The mission's quantity is taken as a share only when its category is the terrain one; in
    // other cases the box starts at 25, the lowest share allowed.
    const int share = mission && mission->GetCategory() == LObjectiveCategory::L_TRANSFORM_TERRAIN
                          ? mission->GetQuantity()
                          : 25;
    char text[8];
    // The text is padded to two places, so a stored 5 would show as a space and a 5, which
    // IsShareAllowed refuses.
    std::snprintf(text, sizeof text, "%2d", share);
    edit->SetText(text);
  }
}

bool CObjPercentInterf::IsShareAllowed(const char* typed)
{
  // Exactly two digits are required: \"100\" and \"5\" fail on length and \" 5\" on the digit
  // test. \"05\" passes here and fails the range below. The unsigned char casts keep isdigit
  // defined for negative char values.
  if (typed == nullptr || std::strlen(typed) != 2 || !std::isdigit(static_cast<unsigned char>(typed[0])) ||
      !std::isdigit(static_cast<unsigned char>(typed[1])))
    return false;
  const int share = std::atoi(typed);
  return share >= kLowest && share <= kHighest;
}

void CObjPercentInterf::OnOk()
{
  const auto* edit = dynamic_cast<CEditBoxInterf*>(GetDialog()->FindControl("EDIT_PERCENTAGE"));
  const char* typed = edit ? edit->GetText() : nullptr;
  // A missing edit box gives a null text, which is refused in the same way as a bad share.
  if (!IsShareAllowed(typed))
  {
    MessageBeep(0xFFFFFFFF);
    return;
  }
  const int share = std::atoi(typed);
  // The share goes in as the quantity and there is no target object, hence the null id. If the
  // change is refused the dialog stays open and the scenario is not marked modified.
  if (!ApplyChangeObjective(LObjectiveCategory::L_TRANSFORM_TERRAIN, nullptr, &share, GetObjectMap(), 1))
    return;
  if (GetHost())
    GetHost()->SetModified();
  m_task->EndTask();
}

void CObjPercentInterf::OnCancel()
{
  m_task->EndTask();
}
}
