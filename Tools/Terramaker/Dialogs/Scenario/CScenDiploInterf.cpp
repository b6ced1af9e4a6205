/*
 * Lets the user edit the relation and the alliance between the player of one chosen race and the
 * other players. The radio group gives the chosen player, and a slot stands for the nth other
 * player in the player list; both are worked out again from the controls and the map on each use
 * rather than stored. Refresh carries the map's values into the controls, while the scroll and
 * toggle handlers go the other way through SetRelation and SetAlliance, which write to the map at
 * once and mark the scenario modified. OK therefore only has to close the dialog.
 */
#include "Terramaker/Dialogs/Scenario/CScenDiploInterf.h"

#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CScrollBarInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Handlers/CSBarHandler.h"
#include "Interface/Handlers/CToggleHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploCurrent.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploPrevious.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/IDialogHost.h"

#include <string>
#include <utility>
#include <vector>

namespace terramaker
{
namespace
{
constexpr const char* kDiploDlg = "DLG_DIPLOMACY";
constexpr const char* kAllyCaption = "X120TA0087";
constexpr const char* kChosenCaption = "X120TA0088";

// The order of this array ties radio buttons 0 to 3 to their races and must match the order of
// RAD_PLAYER in the dialog. Other indices, such as the -1 used when the group is missing, give
// null.
const LRaceCategory* DiploButtonRace(int button)
{
  const LRaceCategory* races[] = {&LRaceCategory::L_HUMAN, &LRaceCategory::L_UNDEAD,
                                  &LRaceCategory::L_HERETIC, &LRaceCategory::L_DWARF};
  return button >= 0 && button < 4 ? races[button] : nullptr;
}

// Slots count from 0 but the control names from 1: the stem SCRL_PLAYER with slot 2 gives
// SCRL_PLAYER3.
std::string DiploName(const char* stem, int slot)
{
  return std::string(stem) + std::to_string(slot + 1);
}
}

CScenDiploInterf::CScenDiploInterf(IDialogHost* host) : CScenBaseInterf(kDiploDlg, host)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_OK", kDiploDlg,
             new CButtonIntHandlerTempl<CScenDiploInterf>(this, &CScenDiploInterf::OnOk), kEnterKey);
  CRadioButtonInterf* races =
      BindRadioButton(dialog, "RAD_PLAYER", kDiploDlg,
                      new CRButtonHandlerTempl<CScenDiploInterf>(this, &CScenDiploInterf::OnRace));
  using Scroll = void (CScenDiploInterf::*)(int, CScrollBarInterf*);
  using Toggle = void (CScenDiploInterf::*)(bool, CToggleButton*);
  // The handlers receive a position or a state but no slot number, so each slot has its own method
  // that adds it. The entries must stay in slot order, and raising kSlots alone would leave null
  // entries at the end of both arrays.
  const Scroll scrolls[kSlots] = {&CScenDiploInterf::OnScroll1, &CScenDiploInterf::OnScroll2,
                                  &CScenDiploInterf::OnScroll3};
  const Toggle toggles[kSlots] = {&CScenDiploInterf::OnToggle1, &CScenDiploInterf::OnToggle2,
                                  &CScenDiploInterf::OnToggle3};
  for (int slot = 0; slot < kSlots; ++slot)
  {
    if (auto* bar =
            dynamic_cast<CScrollBarInterf*>(dialog->FindControl(DiploName("SCRL_PLAYER", slot).c_str())))
      bar->SetScrollHandler(new CSBarHandlerTempl<CScenDiploInterf>(this, scrolls[slot]));
    BindToggle(dialog, DiploName("TOG_ALL_PLAYER", slot).c_str(), kDiploDlg,
               new CToggleHandlerTempl<CScenDiploInterf>(this, toggles[slot]));
  }
  if (races)
  {
    // The races without a player are disabled and the first race left is
    // chosen; when no race has a player, nothing is disabled or chosen.
    std::vector<std::pair<int, bool>> absent;
    // Bounded by the buttons in the dialog as well as by the four races that DiploButtonRace
    // knows.
    for (int button = 0; button < races->GetCount() && button < 4; ++button)
      if (!PlayerOfButton(button).IsValid())
        absent.emplace_back(button, false);
    races->SetButtonStates(absent);
  }
  ShowCaptions(
      dialog,
      {{"TXT_CAP_ALLY1", kAllyCaption}, {"TXT_CAP_ALLY2", kAllyCaption}, {"TXT_CAP_ALLY3", kAllyCaption}},
      [this] { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); });
  // Has to come after the button states are set, since it reads the race that is selected by then.
  Refresh();
}

// Reads the button anew on each call, so a change of race takes effect without any stored state to
// update. A missing group counts as button -1 and so leads to an invalid id.
CKelmoraID CScenDiploInterf::ChosenPlayer()
{
  auto* races = dynamic_cast<CRadioButtonInterf*>(GetDialog()->FindControl("RAD_PLAYER"));
  return PlayerOfButton(races ? races->GetSelected() : -1);
}

CKelmoraID CScenDiploInterf::PlayerOfButton(int button)
{
  const LRaceCategory* race = DiploButtonRace(button);
  const CKelPlayerList* players = GetPlayerList(GetObjectMap());
  if (race == nullptr || players == nullptr)
    return CKelmoraID::Invalid();
  for (const CKelmoraID& id : *players)
  {
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(GetObjectMap(), &id);
    if (player && player->GetRaceCategory() && *player->GetRaceCategory() == *race)
      return id;
  }
  return CKelmoraID::Invalid();
}

// Counts the players in list order and passes over the chosen one. With players A, B, C and D and
// B chosen, slots 0, 1 and 2 give A, C and D; with only A and B, slot 1 is invalid. The same slot
// can therefore mean another player once a different race is chosen.
CKelmoraID CScenDiploInterf::OtherPlayer(int slot)
{
  const CKelmoraID chosen = ChosenPlayer();
  const CKelPlayerList* players = GetPlayerList(GetObjectMap());
  if (!chosen.IsValid() || players == nullptr)
    return CKelmoraID::Invalid();
  int seen = 0;
  // The && stops before the increment for the chosen player, so seen counts the others only.
  for (const CKelmoraID& id : *players)
    if (!(id == chosen) && seen++ == slot)
      return id;
  return CKelmoraID::Invalid();
}

// Must run whenever the chosen race changes, as the slots then stand for other players. A slot
// without a player is not hidden: its name is emptied, and its bar and toggle are disabled and
// reset.
void CScenDiploInterf::Refresh()
{
  CDialogInterf* dialog = GetDialog();
  const CKelmoraID chosen = ChosenPlayer();
  const CKelDiplomacy* diplomacy = GetDiplomacy(GetObjectMap());
  const LRaceCategory* chosenRace =
      chosen.IsValid() ? GetPlayerRaceCategory(chosen, GetObjectMap()) : nullptr;
  ShowChosenCaption(chosen);
  for (int slot = 0; slot < kSlots; ++slot)
  {
    const CKelmoraID other = OtherPlayer(slot);
    const CKelPlayer* player = other.IsValid() ? FindObjectAs<CKelPlayer>(GetObjectMap(), &other) : nullptr;
    const TRaceType* race = player ? GetPlayerRaceType(player) : nullptr;
    const LRaceCategory* otherRace = player ? player->GetRaceCategory() : nullptr;
    SetControlText(dialog, DiploName("TXT_PLAYER", slot).c_str(),
                   race && race->GetName() ? race->GetName() : "",
                   new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
    // All four pointers are needed, because the relation and the alliance are read through them
    // below; present guards each of those reads.
    const bool present = player && chosenRace && otherRace && diplomacy;
    if (auto* bar =
            dynamic_cast<CScrollBarInterf*>(dialog->FindControl(DiploName("SCRL_PLAYER", slot).c_str())))
    {
      bar->SetState(present ? IS_NORMAL : IS_DISABLED);
      bar->SetCount(present ? kPositions : 0);
      // A relation of 45 gives position 9. The last position is 19, so a relation of 100, which
      // works out as 20, is shown at 19.
      const int position = present ? diplomacy->GetCurrentRelation(*chosenRace, *otherRace) / 5 : 0;
      bar->SetPosition(position >= kPositions ? kPositions - 1 : position);
    }
    if (auto* toggle =
            dynamic_cast<CToggleButton*>(dialog->FindControl(DiploName("TOG_ALL_PLAYER", slot).c_str())))
    {
      toggle->SetState(present ? IS_NORMAL : IS_DISABLED);
      toggle->SetChecked(present && diplomacy->IsAlliance(*chosenRace, *otherRace));
    }
  }
  Invalidate();
}

void CScenDiploInterf::ShowChosenCaption(const CKelmoraID& chosen)
{
  const CKelPlayer* player = chosen.IsValid() ? FindObjectAs<CKelPlayer>(GetObjectMap(), &chosen) : nullptr;
  const TRaceType* race = player ? GetPlayerRaceType(player) : nullptr;
  // The caption is loaded only if the race has a name to put into it, so the placeholder is not
  // left standing in the shown text.
  ky_string text(race && race->GetName() ? InterfText(CKelmoraID(kChosenCaption)) : "");
  ReplacePlaceholder(text, "%RACE%", race && race->GetName() ? race->GetName() : "");
  SetControlText(GetDialog(), "TXT_CAP_CHOSEN", text.c_str(),
                 new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
}

// Turns a position into a relation in steps of 5: 9 gives 45 and 19 gives 95. SetAlliance also
// passes kPositions itself, which gives the full 100. Nothing is written if either player is
// missing.
void CScenDiploInterf::SetRelation(int slot, int position)
{
  const CKelmoraID chosen = ChosenPlayer();
  const CKelmoraID other = OtherPlayer(slot);
  if (!chosen.IsValid() || !other.IsValid())
    return;
  const int relation = static_cast<int>(100.0 / kPositions * position);
  // Both results are stored before they are tested, so the previous relation is written even when
  // the current one is refused. The scenario counts as modified only if both succeed.
  const bool current = ApplyDiploCurrent(chosen, other, relation, GetObjectMap(), 1);
  const bool previous = ApplyDiploPrevious(chosen, other, relation, GetObjectMap(), 1);
  if (current && previous && GetHost())
    GetHost()->SetModified();
}

// The alliance is written first; if it is refused, the relation stays untouched and the scenario
// is not marked.
void CScenDiploInterf::SetAlliance(int slot, bool on)
{
  const CKelmoraID chosen = ChosenPlayer();
  const CKelmoraID other = OtherPlayer(slot);
  if (!chosen.IsValid() || !other.IsValid() || !ApplyDiploAlliance(chosen, other, on, GetObjectMap(), 1))
    return;
  // A new alliance also raises the relation to 100, one step beyond the bar's last position.
  // Ending an alliance leaves the relation as it is.
  if (on)
    SetRelation(slot, kPositions);
  if (GetHost())
    GetHost()->SetModified();
}

void CScenDiploInterf::OnOk()
{
  if (GetHost())
    GetHost()->CloseDialog();
}

void CScenDiploInterf::OnRace(int)
{
  Refresh();
}

void CScenDiploInterf::OnScroll1(int position, CScrollBarInterf*)
{
  SetRelation(0, position);
}

void CScenDiploInterf::OnScroll2(int position, CScrollBarInterf*)
{
  SetRelation(1, position);
}

void CScenDiploInterf::OnScroll3(int position, CScrollBarInterf*)
{
  SetRelation(2, position);
}

void CScenDiploInterf::OnToggle1(bool on, CToggleButton*)
{
  SetAlliance(0, on);
}

void CScenDiploInterf::OnToggle2(bool on, CToggleButton*)
{
  SetAlliance(1, on);
}

void CScenDiploInterf::OnToggle3(bool on, CToggleButton*)
{
  SetAlliance(2, on);
}
}
