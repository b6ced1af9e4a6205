/*
 * Offers the races still free in the scenario and passes the chosen one to the dialog's host. The
 * constructor filters the race table once into m_choices, and from then on a row number of the
 * list box is an index into that vector. OK, a double click and Cancel all end in Choose, which
 * checks the row, reports its race if there is one and closes the dialog.
 */
#include "Terramaker/Dialogs/Scenario/CPlayerInterf.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CTLBoxDisplayParm.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/Bases/EditorLists.h"
#include "Terramaker/Dialogs/IDialogHost.h"

namespace terramaker
{
namespace
{
constexpr const char* kAddPlayerDlg = "DLG_ADD_PLAYER";

// Compares by race category, so a player whose object or category cannot be found does not count
// as having the race. Without a player list the answer is false and the race stays on offer.
bool RaceHasPlayer(const LRaceCategory& race, IKelmoraObjectMap* map)
{
  const CKelPlayerList* players = GetPlayerList(map);
  if (players == nullptr)
    return false;
  for (const CKelmoraID& id : *players)
  {
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &id);
    if (player && player->GetRaceCategory() && *player->GetRaceCategory() == race)
      return true;
  }
  return false;
}
}

// An owned host lives as long as the dialog, as m_owned is only there to hold it; without one the
// caller must keep host alive.
CPlayerInterf::CPlayerInterf(IDialogHost* host, std::unique_ptr<IDialogHost> owned)
    : CScenBaseInterf(kAddPlayerDlg, host), m_owned(std::move(owned))
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_OK", kAddPlayerDlg,
             new CButtonIntHandlerTempl<CPlayerInterf>(this, &CPlayerInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_CANCEL", kAddPlayerDlg,
             new CButtonIntHandlerTempl<CPlayerInterf>(this, &CPlayerInterf::OnCancel), kEscapeKey);
  ShowCaptions(
      dialog, {{"TXT_CAP_RACE", "X120TA0092"}},
      [this] { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); });
  if (const TGlobalTable* races = LoadedTable(&CGlobalData::GetRaces))
    for (const TGlobalTable::Entry& entry : *races)
    {
      // An entry that is null or of another type gives null here and is skipped.
      const auto* race = dynamic_cast<const TRaceType*>(entry.second);
      if (race && !RaceHasPlayer(race->GetCategory(), GetObjectMap()))
        m_choices.push_back({race->GetCategory(), race->GetName() ? race->GetName() : ""});
    }
  if (CTextListBox* list =
          BindTextListBox(dialog, "TLBOX_PLAYER", kAddPlayerDlg,
                          new CTLBoxGetTextHandlerTempl<CPlayerInterf>(this, &CPlayerInterf::GetRowText)))
  {
    ShowAsEditorList(list);
    list->SetDblClickHandler(new CLBoxDblClickHandlerTempl<CPlayerInterf>(this, &CPlayerInterf::OnDouble));
    list->SetItemCount(static_cast<int>(m_choices.size()));
    // The first race is preselected so that Enter works at once; with no race on offer the
    // selection is -1, which Choose takes as no choice.
    list->SetSelectedIndex(m_choices.empty() ? -1 : 0);
  }
}

// Defined here, where IDialogHost.h is included, because destroying m_owned needs the complete
// type.
CPlayerInterf::~CPlayerInterf() = default;

void CPlayerInterf::GetRowText(std::string& text, CTLBoxDisplayParm&, bool, int row)
{
  text = row >= 0 && row < static_cast<int>(m_choices.size()) ? m_choices[static_cast<std::size_t>(row)].name
                                                              : "";
}

void CPlayerInterf::Choose(int row)
{
  IDialogHost* host = GetHost();
  if (host == nullptr)
    return;
  // The race is reported before the dialog closes, and no member is touched after CloseDialog.
  if (row >= 0 && row < static_cast<int>(m_choices.size()))
    host->ChoosePlayerRace(m_choices[static_cast<std::size_t>(row)].race);
  host->CloseDialog();
}

void CPlayerInterf::OnOk()
{
  auto* list = dynamic_cast<CTextListBox*>(GetDialog()->FindControl("TLBOX_PLAYER"));
  Choose(list ? list->GetSelectedIndex() : -1);
}

void CPlayerInterf::OnDouble(int line)
{
  Choose(line);
}

void CPlayerInterf::OnCancel()
{
  // -1 is never a valid row, so no race is reported.
  Choose(-1);
}
}
