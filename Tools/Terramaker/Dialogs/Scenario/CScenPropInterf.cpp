/*
 * Edits the scenario's name, description and creator and its highest leader, spell and unit
 * levels. The constructor copies the values from the scenario information into the controls, and
 * nothing is written back before OnOk. That method checks the name, applies the texts and then the
 * numbers, and closes only when they are accepted. PropFillSpin and PropSpinValue share the
 * PropSpin ranges, so that a level and its option index convert the same way in both directions.
 */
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
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/Bases/DialogMessages.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Helpers/EditorTextIds.h"
#include "Terramaker/Visitors/Info/CVisitorInfoNumber.h"
#include "Terramaker/Visitors/Info/CVisitorInfoText.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace terramaker
{
namespace
{
constexpr const char* kPropDlg = "DLG_PROP";
constexpr const char* kEmptyNameText = "X001TA0020";
constexpr const char* kNameSignText = "X001TA0022";
constexpr const char* kNameTakenText = "X001TA0018";
constexpr const char* kRefusedValueText = "X005TA0637";

// A spin of consecutive numbers and the value it starts on.
struct PropSpin
{
  const char* name;
  // Both ends belong to the range, and option 0 of the control stands for first.
  int first;
  int last;
};
constexpr PropSpin kPropLeader{"SPIN_LEADER", 1, 10};
constexpr PropSpin kPropSpell{"SPIN_SPELL_MAX", 1, 5};
constexpr PropSpin kPropUnit{"SPIN_UNIT_MAX", 2, 4};
// The spins' numbers in the parchment of the dialog's other texts.
constexpr std::uint32_t kPropValueColour = 0xA0D0E0;

// In the unit spin, which runs from 2 to 4, a value of 3 selects option 1. A value outside the
// range, such as the 0 passed without scenario information, selects the first number.
void PropFillSpin(CDialogInterf* dialog, const PropSpin& spin, int value)
{
  auto* control = dynamic_cast<CSpinButtonInterf*>(dialog->FindControl(spin.name));
  if (control == nullptr)
    return;
  std::vector<int> values;
  for (int number = spin.first; number <= spin.last; ++number)
    values.push_back(number);
  control->SetNumberOptions(values);
  control->SetColor(kPropValueColour);
  control->SetSelected(value >= spin.first && value <= spin.last ? value - spin.first : 0);
}

// Reverses PropFillSpin: option 1 of the unit spin gives 2 + 1 = 3. A missing control yields the
// first number of the range.
int PropSpinValue(CDialogInterf* dialog, const PropSpin& spin)
{
  const auto* control = dynamic_cast<CSpinButtonInterf*>(dialog->FindControl(spin.name));
  return spin.first + (control ? control->GetSelected() : 0);
}

// A missing box and a null text both read as empty.
std::string PropEditText(CDialogInterf* dialog, const char* name)
{
  const auto* edit = dynamic_cast<CEditBoxInterf*>(dialog->FindControl(name));
  return edit && edit->GetText() ? edit->GetText() : "";
}

// What the dialog edits of the information, to tell whether OK changed it.
std::string InfoSummary(const CScenarioInfo& info)
{
  // A null text counts as empty, so the two do not show up as a change. The line break keeps
  // neighbouring texts apart: name ab with description c differs from name a with description bc.
  const auto text = [](const char* value) { return std::string(value != nullptr ? value : "") + '\n'; };
  return text(info.GetName()) + text(info.GetDescription()) + text(info.GetCreator()) +
         std::to_string(info.GetMaxSpellLevel()) + ' ' + std::to_string(info.GetMaxUnitLevel()) + ' ' +
         std::to_string(info.GetMaxLeaderLevel());
}

// The scenario's difficulty, which the dialog does not show: kept as it is
// (one never set becomes the new scenario's).
LDifficultyLevel KeptDifficulty(const CScenarioInfo& info)
{
  return info.GetScenarioDifficulty().IsBound() ? info.GetScenarioDifficulty()
                                                : LDifficultyLevel::L_VERY_HARD;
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

// Without scenario information the dialog still opens: name and description are empty, the creator
// is shown as unknown, the source as no, and each spin stands on its first number.
CScenPropInterf::CScenPropInterf(IDialogHost* host) : CScenBaseInterf(kPropDlg, host)
{
  CDialogInterf* dialog = GetDialog();
  const CScenarioInfo* info = GetScenarioInfo(GetObjectMap());
  PropFillEdit(dialog, "EDIT_SCEN_NAME", kNameLimit, info ? info->GetName() : "");
  PropFillEdit(dialog, "EDIT_DESCRIPTION", kDescriptionLimit, info ? info->GetDescription() : "");
  const char* creator = info ? info->GetCreator() : "";
  // The unknown text is only a display for an empty creator; OnOk compares against the same text
  // id to turn it back, so both places must use the same one.
  PropFillEdit(dialog, "EDIT_DES_NAME", kCreatorLimit,
               creator && *creator ? creator : InterfText(CKelmoraID(TextId::kUnknownValue)));
  SetControlText(dialog, "TXT_SOURCE",
                 InterfText(CKelmoraID(info && info->GetSourceM() ? TextId::kYes : TextId::kNo)),
                 new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
  ShowCaptions(
      dialog,
      {{"TXT_CAP_NAME", "X120TA0082"},
       {"TXT_CAP_DESCRIPTION", "X110TA0002"},
       {"TXT_CAP_AUTHOR", "X110TA0010"},
       {"TXT_CAP_SOURCE", "X110TA0011"},
       {"TXT_CAP_LEADER", "X120TA0040"},
       {"TXT_CAP_SPELL", "X120TA0041"},
       {"TXT_CAP_UNIT", "X120TA0042"}},
      [this] { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); });
  PropFillSpin(dialog, kPropLeader, info ? info->GetMaxLeaderLevel() : 0);
  PropFillSpin(dialog, kPropSpell, info ? info->GetMaxSpellLevel() : 0);
  PropFillSpin(dialog, kPropUnit, info ? info->GetMaxUnitLevel() : 0);
  BindButton(dialog, "BTN_OK", kPropDlg,
             new CButtonIntHandlerTempl<CScenPropInterf>(this, &CScenPropInterf::OnOk), kEnterKey);
}

// A name the scenario cannot keep is refused with its reason and the
// dialog stays; the difficulty and the editor mark stay as they are, and
// the creator shown as unknown stays empty.
void CScenPropInterf::OnOk()
{
  CDialogInterf* dialog = GetDialog();
  IKelmoraObjectMap* map = GetObjectMap();
  const CScenarioInfo* info = GetScenarioInfo(map);
  if (info == nullptr)
    return;
  const std::string name = PropEditText(dialog, "EDIT_SCEN_NAME");
  // The text itself is judged first; the host is asked about other scenarios only if the name
  // passes and differs from the stored one.
  const char* refusal = NameRefusal(name);
  // Keeping its own name is always allowed; another scenario's is not.
  if (refusal == nullptr && name != (info->GetName() ? info->GetName() : "") && GetHost() &&
      GetHost()->IsNameOfAnotherScenario(name))
    refusal = kNameTakenText;
  if (refusal != nullptr)
  {
    TellInDialog(this, refusal);
    return;
  }
  std::string creator = PropEditText(dialog, "EDIT_DES_NAME");
  const char* unknown = InterfText(CKelmoraID(TextId::kUnknownValue));
  // The text is dropped only if the stored creator is empty too, so a creator that was really
  // stored under this word is kept.
  if ((info->GetCreator() == nullptr || *info->GetCreator() == '\0') && unknown && creator == unknown)
    creator.clear();
  // Must be taken before the apply calls, because info is read again after them for the
  // comparison. Pressing OK without a change then closes the dialog without marking the scenario
  // modified.
  const std::string before = InfoSummary(*info);
  // The arguments go description, name, creator and then spell, unit, leader, which is not the
  // order of the controls. Neighbours share a type, so a swap would still compile.
  if (!ApplyInfoText(PropEditText(dialog, "EDIT_DESCRIPTION").c_str(), name.c_str(), creator.c_str(), map,
                     1) ||
      !ApplyInfoNumber(PropSpinValue(dialog, kPropSpell), PropSpinValue(dialog, kPropUnit),
                       PropSpinValue(dialog, kPropLeader), KeptDifficulty(*info), map, 1))
  {
    TellInDialog(this, kRefusedValueText);
    return;
  }
  if (GetHost())
  {
    if (InfoSummary(*info) != before)
      GetHost()->SetModified();
    GetHost()->CloseDialog();
  }
}

// Returns the id of the text that gives the reason, or null if the name is acceptable. A name is
// refused when it is empty or has a # anywhere, as in Map#2; whether it is already taken is left
// to OnOk.
const char* CScenPropInterf::NameRefusal(const std::string& name)
{
  if (name.empty())
    return kEmptyNameText;
  if (name.find('#') != std::string::npos)
    return kNameSignText;
  return nullptr;
}
}
