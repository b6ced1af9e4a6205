#include "Terramaker/Dialogs/Scenario/CScenPropInterf.h"

#include "Data/Enums/Enumerations.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/CScenarioInfo.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Helpers/EditorTextIds.h"
#include "Terramaker/Visitors/Info/CVisitorInfoNumber.h"
#include "Terramaker/Visitors/Info/CVisitorInfoSource.h"
#include "Terramaker/Visitors/Info/CVisitorInfoText.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace terramaker
{
namespace
{
constexpr const char* kPropDlg = "DLG_PROP";

// A spin of consecutive numbers and the value it starts on.
struct PropSpin
{
  const char* name;
  int first;
  int last;
};
constexpr PropSpin kPropLeader{"SPIN_LEADER", 1, 10};
constexpr PropSpin kPropSpell{"SPIN_SPELL_MAX", 1, 5};
constexpr PropSpin kPropUnit{"SPIN_UNIT_MAX", 2, 4};

void PropFillSpin(CDialogInterf* dialog, const PropSpin& spin, int value)
{
  auto* control = dynamic_cast<CSpinButtonInterf*>(dialog->FindControl(spin.name));
  if (control == nullptr)
    return;
  std::vector<int> values;
  for (int number = spin.first; number <= spin.last; ++number)
    values.push_back(number);
  control->SetNumberOptions(values);
  control->SetColor(111);
  control->SetSelected(value >= spin.first && value <= spin.last ? value - spin.first : 0);
}

int PropSpinValue(CDialogInterf* dialog, const PropSpin& spin)
{
  const auto* control = dynamic_cast<CSpinButtonInterf*>(dialog->FindControl(spin.name));
  return spin.first + (control ? control->GetSelected() : 0);
}

std::string PropEditText(CDialogInterf* dialog, const char* name)
{
  const auto* edit = dynamic_cast<CEditBoxInterf*>(dialog->FindControl(name));
  return edit && edit->GetText() ? edit->GetText() : "";
}

void PropFillEdit(CDialogInterf* dialog, const char* name, int limit, const char* text)
{
  if (CEditBoxInterf* edit = BindEditBox(dialog, name, kPropDlg, 2, limit))
  {
    edit->SetText(text ? text : "");
    edit->Invalidate();
  }
}
}

CScenPropInterf::CScenPropInterf(IDialogHost* host) : CScenBaseInterf(kPropDlg, host)
{
  CDialogInterf* dialog = GetDialog();
  const CScenarioInfo* info = GetScenarioInfo(GetObjectMap());
  PropFillEdit(dialog, "EDIT_SCEN_NAME", kNameLimit, info ? info->GetName() : "");
  PropFillEdit(dialog, "EDIT_DESCRIPTION", kDescriptionLimit, info ? info->GetDescription() : "");
  const char* creator = info ? info->GetCreator() : "";
  PropFillEdit(dialog, "EDIT_DES_NAME", kCreatorLimit,
               creator && *creator ? creator : InterfText(CKelmoraID(TextId::kUnknownValue)));
  SetControlText(dialog, "TXT_SOURCE",
                 InterfText(CKelmoraID(info && info->GetSourceM() ? TextId::kYes : TextId::kNo)),
                 new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
  PropFillSpin(dialog, kPropLeader, info ? info->GetMaxLeaderLevel() : 0);
  PropFillSpin(dialog, kPropSpell, info ? info->GetMaxSpellLevel() : 0);
  PropFillSpin(dialog, kPropUnit, info ? info->GetMaxUnitLevel() : 0);
  BindButton(dialog, "BTN_OK", kPropDlg,
             new CButtonIntHandlerTempl<CScenPropInterf>(this, &CScenPropInterf::OnOk), kEnterKey);
}

void CScenPropInterf::OnOk()
{
  CDialogInterf* dialog = GetDialog();
  IKelmoraObjectMap* map = GetObjectMap();
  ApplyInfoText(PropEditText(dialog, "EDIT_DESCRIPTION").c_str(),
                PropEditText(dialog, "EDIT_SCEN_NAME").c_str(), PropEditText(dialog, "EDIT_DES_NAME").c_str(),
                map, 1);
  ApplyInfoNumber(PropSpinValue(dialog, kPropSpell), PropSpinValue(dialog, kPropUnit),
                  PropSpinValue(dialog, kPropLeader), LDifficultyLevel::L_VERY_HARD, map, 1);
  ApplyInfoSource(true, map, 1);
  if (GetHost())
  {
    GetHost()->SetModified();
    GetHost()->CloseDialog();
  }
}
}
