/*
 * Lets the scenario editor change a capital and the player who owns it, reaching that player
 * through the owner id stored in the capital. The constructor looks both up in the scenario map,
 * fills the edit boxes and spin buttons, and records the attitude and lord categories that stand
 * behind the spin options, index for index. A turn of a spin is stored at once through those
 * lists, while the names and the bank wait in their edit boxes until OK compares them with the
 * scenario and stores the differences. The handlers look the capital and owner up again instead of
 * keeping pointers to them.
 */
#include "Terramaker/Dialogs/Fortifications/CCapitalInterf.h"

#include "Base/CCurrency.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordType.h"
#include "Data/Races/TRaceType.h"
#include "Data/World/CAiAttitudes.h"
#include "Data/World/CAiAttitudesTable.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CSpinButtonIntHandler.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeLord.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeName.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/Bases/DialogMessages.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Tasks/CTaskKnownSpell.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"
#include "Terramaker/Visitors/Cities/CVisitorChangeFortificationInfo.h"
#include "Terramaker/Visitors/Players/CVisitorPlayerSetAttitude.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace terramaker
{
namespace
{
constexpr const char* kCapitalDlg = "DLG_CAPITAL";
constexpr const char* kNoRulerNameText = "X120TA0093";
constexpr const char* kNoCapitalNameText = "X120TA0094";

// The bank's fields and the currency part each shows (G, R, Y, E, W).
struct CapitalAmountField
{
  const char* name;
  int part;
};
// The constructor and OnOk walk this one table, so a field is filled from and read back into the
// same currency part. EDIT_ORANGE, for instance, is part 3 in both directions.
constexpr CapitalAmountField kCapitalAmounts[] = {
    {"EDIT_GOLD", 0}, {"EDIT_RED", 1}, {"EDIT_YELLOW", 2}, {"EDIT_ORANGE", 3}, {"EDIT_WHITE", 4}};

// A missing control, one of another type and a null text all give an empty string, since a
// std::string must not be built from a null pointer.
std::string CapitalEditText(CDialogInterf* dialog, const char* name)
{
  const auto* edit = dynamic_cast<CEditBoxInterf*>(dialog->FindControl(name));
  return edit && edit->GetText() ? edit->GetText() : "";
}

// Lets OnOk compare a name with an edit box directly: a null name counts as equal to an empty box.
std::string TextOf(const char* text)
{
  return text != nullptr ? text : "";
}

// An empty text is blank too, because all_of is true for an empty range. Only the space character
// counts, so a tab makes the text non-blank.
bool IsBlank(const std::string& text)
{
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// The bank the dialog shows: the owner's, or nothing in every part when it
// has none that is valid.
CCurrency ShownBank(const CKelPlayer* owner)
{
  if (owner != nullptr && owner->GetBank().IsValid())
    return owner->GetBank();
  // Each part is set to zero explicitly, so the result does not depend on what a newly made
  // CCurrency holds. OnOk calls this again and so compares against the very amounts the dialog was
  // filled with.
  CCurrency bank;
  for (const CapitalAmountField& field : kCapitalAmounts)
    bank.Set(field.part, 0);
  return bank;
}

void CapitalFillEdit(CDialogInterf* dialog, const char* name, const std::string& text)
{
  if (auto* edit = dynamic_cast<CEditBoxInterf*>(dialog->FindControl(name)))
  {
    edit->SetText(text.c_str());
    edit->Invalidate();
  }
}
}

CCapitalInterf::CCapitalInterf(IDialogHost* host, const CKelmoraID& capitalId)
    : CFortificationInterf(kCapitalDlg, host, capitalId)
{
  CDialogInterf* dialog = GetDialog();
  BindEditBox(dialog, "EDIT_PLAYER_NAME", kCapitalDlg, 2, kPlayerNameLimit);
  BindEditBox(dialog, "EDIT_CITY_NAME", kCapitalDlg, 2, kNameLimit);
  // The boxes are bound with their limits here, before any text is put into them further down.
  for (const CapitalAmountField& field : kCapitalAmounts)
    BindEditBox(dialog, field.name, kCapitalDlg, 3, kAmountLimit);
  // A function that makes handlers is passed, not one handler, so that a new one can be made for
  // each caption.
  ShowCaptions(
      dialog,
      {{"TXT_CAP_PLAYER", "X120TA0060"},
       {"TXT_CAP_CITY", "X120TA0061"},
       {"TXT_CAP_RACE", "X120TA0062"},
       {"TXT_CAP_ATTITUDE", "X120TA0063"},
       {"TXT_CAP_LORD", "X120TA0064"},
       {"TXT_CAP_GOLD", "X002TA0007"},
       {"TXT_CAP_RED", "X002TA0003"},
       {"TXT_CAP_YELLOW", "X002TA0005"},
       {"TXT_CAP_ORANGE", "X002TA0006"},
       {"TXT_CAP_WHITE", "X002TA0004"}},
      [this] { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); });
  BindButton(dialog, "BTN_OK", kCapitalDlg,
             new CButtonIntHandlerTempl<CCapitalInterf>(this, &CCapitalInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_KSPELL", kCapitalDlg,
             new CButtonIntHandlerTempl<CCapitalInterf>(this, &CCapitalInterf::OnKnownSpells));
  BindButton(dialog, "BTN_REINF", kCapitalDlg,
             new CButtonIntHandlerTempl<CCapitalInterf>(this, &CCapitalInterf::OnReinforcement));
  const CKelPlayer* owner = FindOwner();
  const CFortification* capital = FindFortification();
  CapitalFillEdit(dialog, "EDIT_PLAYER_NAME", owner && owner->GetName() ? owner->GetName() : "");
  CapitalFillEdit(dialog, "EDIT_CITY_NAME", capital && capital->GetName() ? capital->GetName() : "");
  const CCurrency bank = ShownBank(owner);
  std::vector<std::string> attitudes;
  std::vector<std::string> lords;
  // Index 0 stays selected when the owner has no attitude or lord, or one that is not found in the
  // tables.
  int attitude = 0;
  int lord = 0;
  const TRaceType* race = owner ? GetPlayerRaceType(owner) : nullptr;
  // Without an owner both lists stay empty, and the spin buttons below get no options.
  if (owner)
  {
    const auto* categories = LoadedTable(&CGlobalData::GetAttitudesCategories);
    const CAiAttitudesTable* behaviours = LoadedTable(&CGlobalData::GetAiAttitudes);
    // A table that is not loaded ends the loop before its first pass.
    for (std::size_t at = 0; categories && at < categories->GetEntries().size(); ++at)
    {
      const LAttitudesCategory category = categories->FindById(categories->GetEntries()[at].id);
      const CAiAttitudes* behaviour = behaviours ? behaviours->Find(category) : nullptr;
      // The size is read before the push, so it is the index this category is about to take: with
      // two entries already stored, a match gives 2.
      if (owner->GetAttitude() && *owner->GetAttitude() == category)
        attitude = static_cast<int>(m_attitudes.size());
      m_attitudes.push_back(category);
      // A category without a named behaviour still gets an option, an empty one. Skipping it would
      // shift the later options against m_attitudes, and OnAttitude would then store the wrong
      // category.
      attitudes.emplace_back(behaviour && behaviour->GetName() ? behaviour->GetName() : "");
    }
    if (const TGlobalTable* table = LoadedTable(&CGlobalData::GetLords))
      for (const TGlobalTable::Entry& entry : *table)
      {
        const auto* type = dynamic_cast<const TLordType*>(entry.second);
        // Keeps the lords of the owner's own race. The null checks come first because the
        // comparison at the end dereferences both the race and its id; with no race found, no lord
        // is offered.
        if (type == nullptr || race == nullptr || type->GetRace() == nullptr ||
            type->GetCategory() == nullptr || !(*type->GetRace() == *race->GetId()))
          continue;
        // Works as for the attitudes: the index is taken before the push, and the last match wins
        // if several lords share the category.
        if (owner->GetLordCategory() && *owner->GetLordCategory() == *type->GetCategory())
          lord = static_cast<int>(m_lords.size());
        m_lords.push_back(*type->GetCategory());
        lords.emplace_back(type->GetName() ? type->GetName() : "");
      }
  }
  SetControlText(dialog, "TXT_OWNER", race && race->GetName() ? race->GetName() : "",
                 new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
  if (CSpinButtonInterf* spin =
          BindSpinButton(dialog, "SPIN_ATTITUDE", kCapitalDlg,
                         new CSpinButtonIntHandlerTempl<CCapitalInterf>(this, &CCapitalInterf::OnAttitude)))
  {
    spin->SetOptions(attitudes);
    spin->SetSelected(attitude);
  }
  if (CSpinButtonInterf* spin =
          BindSpinButton(dialog, "SPIN_LORD", kCapitalDlg,
                         new CSpinButtonIntHandlerTempl<CCapitalInterf>(this, &CCapitalInterf::OnLord)))
  {
    spin->SetOptions(lords);
    spin->SetSelected(lord);
  }
  // Written from the copy taken by ShownBank, so an owner without a valid bank shows 0 in the five
  // fields.
  for (const CapitalAmountField& field : kCapitalAmounts)
    CapitalFillEdit(dialog, field.name, std::to_string(bank.Get(field.part)));
}

CCapitalInterf::~CCapitalInterf() = default;

// Gives the invalid id when the capital is not found or has no owner id, so callers get a value to
// test and not a null pointer.
CKelmoraID CCapitalInterf::GetOwnerId() const
{
  const CFortification* capital = FindFortification();
  return capital && capital->GetOwnerId() ? *capital->GetOwnerId() : CKelmoraID::Invalid();
}

CKelPlayer* CCapitalInterf::FindOwner() const
{
  const CKelmoraID owner = GetOwnerId();
  // An invalid id is not looked up at all; the result is then null, which the callers check for.
  return owner.IsValid() ? FindObjectAs<CKelPlayer>(GetObjectMap(), &owner) : nullptr;
}

void CCapitalInterf::ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode)
{
  const CKelPlayer* owner = FindOwner();
  const CKelmoraID* raceId = owner ? owner->GetRaceId() : nullptr;
  // The old content of the list is replaced, not added to. The filter holds only a pointer to the
  // owner's race id, which may be null, and is used while this call runs.
  list = ListEnrollTypes(mode == 1 ? EnrollKind::Leaders : EnrollKind::AllSoldiers,
                         [raceId](const CKelmoraID& type) { return IsOfRace(type, raceId); });
}

void CCapitalInterf::OnAttitude(CSpinButtonInterf* spin)
{
  const int at = spin->GetSelected();
  // The index is checked because the list is empty when the capital has no owner. The scenario is
  // marked modified only if the change was accepted.
  if (at >= 0 && at < static_cast<int>(m_attitudes.size()) &&
      ApplyPlayerSetAttitude(GetOwnerId(), m_attitudes[static_cast<std::size_t>(at)], GetObjectMap(), 1))
    SetModified();
}

void CCapitalInterf::OnLord(CSpinButtonInterf* spin)
{
  const int at = spin->GetSelected();
  // Same rule as in OnAttitude: a valid index into m_lords first, then the store, then the
  // modified mark.
  if (at >= 0 && at < static_cast<int>(m_lords.size()) &&
      ApplyPlayerChangeLord(GetOwnerId(), m_lords[static_cast<std::size_t>(at)], GetObjectMap(), 1))
    SetModified();
}

void CCapitalInterf::OnKnownSpells()
{
  // The task is given this dialog, and the spell list asks it for the owner, the map and the
  // modified mark, so this dialog has to outlive the task.
  GetTaskManager()->SetTask(new CTaskKnownSpell(this));
}

const char* CCapitalInterf::NameRefusal(const std::string& ruler, const std::string& capital)
{
  // The ruler is tested first, so when both names are blank the ruler's reason is the one
  // returned.
  if (IsBlank(ruler))
    return kNoRulerNameText;
  if (IsBlank(capital))
    return kNoCapitalNameText;
  return nullptr;
}

// Empty names are refused with their reason and the dialog stays; only what
// differs from the scenario is stored, so an OK that changes nothing leaves
// the scenario unmodified.
void CCapitalInterf::OnOk()
{
  CDialogInterf* dialog = GetDialog();
  const CKelmoraID owner = GetOwnerId();
  const CKelPlayer* player = FindOwner();
  const CFortification* capital = FindFortification();
  const std::string ruler = CapitalEditText(dialog, "EDIT_PLAYER_NAME");
  const std::string city = CapitalEditText(dialog, "EDIT_CITY_NAME");
  // Tested before anything is stored, so a refused name leaves names and bank as they were.
  if (const char* refusal = NameRefusal(ruler, city))
  {
    TellInDialog(this, refusal);
    return;
  }
  bool changed = false;
  if (ruler != TextOf(player ? player->GetName() : nullptr))
  {
    if (!ApplyPlayerChangeName(owner, ruler.c_str(), GetObjectMap(), 1))
      return;
    changed = true;
  }
  if (city != TextOf(capital ? capital->GetName() : nullptr))
  {
    if (!ApplyChangeFortificationInfo(GetFortificationId(), city.c_str(), "", GetObjectMap(), 1))
      return;
    changed = true;
  }
  CCurrency bank;
  // The text is forced into 0 to 9999: an empty box or one without a leading number gives 0, "-5"
  // gives 0 and "250" gives 250.
  for (const CapitalAmountField& field : kCapitalAmounts)
    bank.Set(field.part, std::clamp(std::atoi(CapitalEditText(dialog, field.name).c_str()), 0, 9999));
  // Compared with the shown bank and not with the owner's own: if that one is invalid, the fields
  // start at 0, and leaving them alone counts as no change.
  if (!(bank == ShownBank(player)))
  {
    if (!ApplyChangePlayerBank(owner, bank, GetObjectMap(), 1))
      return;
    changed = true;
  }
  if (changed)
    SetModified();
  ShowAndClose();
}
}
