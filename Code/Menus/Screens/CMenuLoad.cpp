/*
 * Lists the saved games that fit the menu, shows the selected one's details and starts it. The
 * catalogue asks IsValid which files belong here, and its indices are the list's line numbers.
 * Load copies the entry's data into the phase's choices, ReadHeader reads the file, and Launch
 * hands the game to the application after a short timer. The saved game object, the timer id and
 * the launched flag keep these steps in order and stop them from running twice.
 */
#include "Menus/Screens/CMenuLoad.h"

#include "App/GameLog.h"
#include "App/Texts/DifficultyTexts.h"
#include "App/Texts/MenuTextIds.h"
#include "Base/CKelmoraID.h"
#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Strings/CodePage.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/LoadedRaceName.h"
#include "Data/Races/TRaceType.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CTLBoxDisplayParm.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/CSkirmishFilter.h"
#include "Menus/Phase/IMenuApp.h"
#include "Menus/Screens/CWaitInterf.h"
#include "Menus/Start/CSavedGame.h"
#include "Scenario/Storage/CScenarioCatalog.h"

#include <filesystem>

namespace
{

constexpr std::int32_t kLoadEnter = 13;
constexpr std::int32_t kLoadEscape = 27;
constexpr std::uint32_t kLoadLightGrey = 0xC0C0C0;
constexpr std::uint32_t kLoadLaunchDelayMs = 100;

CTextListBox* LoadListOf(CDialogInterf* dialog)
{
  return FindControlAs<CTextListBox>(dialog, "TLBOX_GAME_SLOT");
}

std::string LoadRaceName(const CScenarioCatalogEntry& entry)
{
  // Only the first race of the entry is named; an entry without races, or a race without a loaded
  // name, gives an empty text.
  const char* name = entry.races.empty() ? nullptr : LoadedRaceName(entry.races.front());
  return name != nullptr ? name : "";
}

} // namespace

CMenuLoad::CMenuLoad(CMenuScreens& screens, const char* dialog, bool skirmish, bool singlePlay)
    : CMenuBase(screens), m_skirmish(skirmish), m_singlePlay(singlePlay)
{
  // Created before the dialog, because the list's text handler and the count below read it. It
  // filters through this object, so the two mode flags must already be set.
  m_catalog =
      std::make_unique<CScenarioCatalog>(nullptr, Screens().App().GetSaveGameFolder().c_str(), this, nullptr);
  if (!LoadDialog(dialog))
    return;
  CDialogInterf* d = GetDialog();
  CTextListBox* list = BindTextListBox(
      d, "TLBOX_GAME_SLOT", dialog, new CTLBoxGetTextHandlerTempl<CMenuLoad>(this, &CMenuLoad::GetLineText));
  CButtonInterf* load = BindButton(d, "BTN_LOAD", dialog,
                                   new CButtonIntHandlerTempl<CMenuLoad>(this, &CMenuLoad::Load), kLoadEnter);
  BindButton(d, "BTN_BACK", dialog, new CButtonIntHandlerTempl<CMenuLoad>(this, &CMenuLoad::Back),
             kLoadEscape);
  const int count = m_catalog->GetCount();
  if (list != nullptr)
  {
    list->SetColors(kLoadLightGrey, 0, 0, kLoadLightGrey);
    list->SetItemCount(count);
    list->SetSelectHandler(new CLBoxSelectHandlerTempl<CMenuLoad>(this, &CMenuLoad::OnSelect));
    list->SetDblClickHandler(new CLBoxDblClickHandlerTempl<CMenuLoad>(this, &CMenuLoad::OnDoubleClick));
  }
  // With nothing to load the button is disabled, while Back keeps working.
  if (count == 0 && load != nullptr)
    load->SetState(IS_DISABLED);
}

CMenuLoad::~CMenuLoad()
{
  // The timer's handler points at this menu, so it goes first, whatever else is left to release.
  RemoveTimer();
  if (m_wait == nullptr)
    return;
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(m_wait);
  delete m_wait;
}

bool CMenuLoad::IsValid(const CScenarioCatalogEntry* entry)
{
  if (entry == nullptr)
    return false;
  // For example, the single-play skirmish menu takes a skirmish save whose networkGame is false,
  // and the network menu one where it is true. For a campaign menu the second half of the test
  // passes whatever that flag says.
  const bool skirmish = entry->campaign == CSkirmishFilter::SkirmishCampaign();
  // The network menu hosts saved network games only, single play's
  // skirmish menu loads the others; the campaign menu lists every
  // campaign's save.
  return skirmish == m_skirmish && (!m_skirmish || entry->networkGame != m_singlePlay);
}

std::string CMenuLoad::LineOf(const CScenarioCatalogEntry& entry)
{
  // The line is the file name without folder and last extension: "Saves/First.Try.sav" shows as
  // "First.Try".
  return FileNameToAnsi(std::filesystem::path(entry.path.c_str()).stem().string());
}

void CMenuLoad::ShowSelected()
{
  CTextListBox* list = LoadListOf(GetDialog());
  // With no selection the first entry's details are shown; ShowEntry leaves the texts alone if
  // there is no such entry.
  ShowEntry(list != nullptr && list->GetSelectedIndex() >= 0 ? list->GetSelectedIndex() : 0);
}

const CScenarioCatalogEntry* CMenuLoad::Selected()
{
  CTextListBox* list = LoadListOf(GetDialog());
  // Unlike ShowSelected this does not fall back to the first entry, so Load cannot start a game
  // the player did not select.
  return list != nullptr ? m_catalog->GetEntry(list->GetSelectedIndex()) : nullptr;
}

void CMenuLoad::GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index)
{
  const CScenarioCatalogEntry* entry = m_catalog->GetEntry(index);
  text = entry != nullptr ? LineOf(*entry) : std::string();
  // The selected line's text is black, to stand out against the light grey given to SetColors.
  parameters.textColour = selected ? 0 : kLoadLightGrey;
}

bool CMenuLoad::OnSelect(int index, bool select, POINT*)
{
  // Only a line being selected updates the details; one losing its selection leaves them as they
  // are.
  if (select)
    ShowEntry(index);
  return true;
}

void CMenuLoad::OnDoubleClick(int)
{
  Load();
}

std::string CMenuLoad::LabelledText(const char* labelId, const std::string& value)
{
  ky_string text = InterfText(CKelmoraID(TextId::kLabelledValue));
  ReplacePlaceholder(text, "%LABEL%", InterfText(CKelmoraID(labelId)));
  // The value goes in last, so a "%LABEL%" inside it is not replaced.
  ReplacePlaceholder(text, "%VALUE%", value.c_str());
  return text.c_str();
}

void CMenuLoad::SetText(const char* control, const char* text)
{
  ShowControlText(GetDialog(), control, text);
}

void CMenuLoad::ShowEntry(int index)
{
  const CScenarioCatalogEntry* entry = m_catalog->GetEntry(index);
  if (entry == nullptr)
    return;
  // Runs before the texts are filled in, and only for an entry that exists.
  OnEntrySelected(*entry);
  const std::string race = LoadRaceName(*entry);
  const std::string turn = std::to_string(entry->currentTurn.Get());
  const ky_string difficulty = InterfText(CKelmoraID(DifficultyTextId(entry->difficulty)));
  ky_string description = InterfText(CKelmoraID(TextId::kScenarioTitle));
  ReplacePlaceholder(description, "%NAME%", entry->name.c_str());
  ReplacePlaceholder(description, "%DESC%", entry->description.c_str());
  SetText("TXT_DESC", description.c_str());
  // Dialogs come in two layouts: those with a TXT_RACE control get three separate labelled
  // details, the others one combined text in TXT_INFO.
  if (GetDialog() != nullptr && GetDialog()->FindControl("TXT_RACE") != nullptr)
  {
    // Each detail after the word that says what it is.
    const struct
    {
      const char* control;
      const char* label;
      std::string value;
    } details[] = {{"TXT_RACE", TextId::kRaceLabel, race},
                   {"TXT_TURN", TextId::kTurnLabel, turn},
                   {"TXT_DIFF", TextId::kDifficultyLabel, difficulty.c_str()}};
    for (const auto& detail : details)
      SetText(detail.control, LabelledText(detail.label, detail.value).c_str());
    return;
  }
  ky_string info = InterfText(CKelmoraID("X005TA0665"));
  ReplacePlaceholder(info, "%RACE%", race.c_str());
  ReplacePlaceholder(info, "%TURN%", turn.c_str());
  ReplacePlaceholder(info, "%DIFF%", difficulty.c_str());
  SetText("TXT_INFO", info.c_str());
}

std::string CMenuLoad::GetSessionName()
{
  // Empty until Load has created the game object; the name is meant to be asked for after the
  // header has been read.
  return m_game ? m_game->GetScenarioName() : "";
}

std::string CMenuLoad::GetPlayerName()
{
  return Screens().App().GetDefaultPlayerName();
}

void CMenuLoad::Back()
{
  Screens().Phase().GoToStart(true, false);
}

void CMenuLoad::Load()
{
  const CScenarioCatalogEntry* entry = Selected();
  // An existing game object means a load is already under way, so a second click or double click
  // during the fades does nothing.
  if (entry == nullptr || m_game != nullptr || !CanLoad())
    return;
  m_game = std::make_unique<CSavedGame>();
  CMenuChoices& choices = Screens().Phase().Choices();
  choices.SetScenarioName(entry->name.c_str());
  choices.SetScenarioDesc(entry->description.c_str());
  choices.SetPlayerName(GetPlayerName().c_str());
  choices.SetRaces(entry->races);
  // The number of players follows from the races stored in the save: three races make three
  // players.
  choices.SetPlayerCount(static_cast<int>(entry->races.size()));
  // Kept as a member because the read may happen only after the fades, when this function has long
  // returned.
  m_chosenFile = entry->path.c_str();
  // In single play screen and music fade out first; the header is read
  // once the screen is black.
  if (m_singlePlay)
    Screens().App().StartFadesThen([this] { ReadHeader(); });
  else
    ReadHeader();
}

void CMenuLoad::ReadHeader()
{
  // A file that cannot be read is logged with its reason and leads back to the start, before any
  // waiting screen or timer exists.
  if (!m_game->Read(m_chosenFile.c_str()))
  {
    WriteLog((std::string("Menus: the saved game '") + m_chosenFile +
              "' cannot be loaded: " + CSavedGame::FaultText(m_game->GetFault()))
                 .c_str());
    Screens().Phase().GoToStart(true, false);
    return;
  }
  // Has to follow the read, since the default session name comes from the saved game itself.
  Screens().Phase().Choices().SetSessionName(GetSessionName().c_str());
  if (m_singlePlay)
  {
    // The waiting screen is drawn from the game's dialogs and palette.
    Screens().App().UseGamePalette();
    m_wait = new CWaitInterf();
    if (CInterfManager* manager = CInterfManager::Find())
      manager->ShowInterface(m_wait);
  }
  // The delay returns control to the loop, which gives the waiting screen time to be painted
  // before the launch takes over.
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (shell)
  {
    auto* tick = new CTimerHandlerTempl<CMenuLoad>(this, &CMenuLoad::Launch);
    m_timerId = shell->AddTimer(tick, kLoadLaunchDelayMs);
    // An id of 0 means the shell did not take the timer, so the handler is still owned here.
    if (m_timerId == 0)
      delete tick;
  }
  // Without a shell or a timer nothing would call back later, so the launch happens at once.
  if (m_timerId == 0)
    Launch();
}

void CMenuLoad::RemoveTimer()
{
  if (m_timerId == 0)
    return;
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
    shell->RemoveTimer(m_timerId);
  // Clearing the id makes a second call harmless; both Launch and the destructor call this.
  m_timerId = 0;
}

void CMenuLoad::Launch()
{
  // Removed first, so that the timer fires once only.
  RemoveTimer();
  if (!m_game || m_launched)
    return;
  // Set before the call below, so that anything which leads back here while the game starts
  // returns early.
  m_launched = true;
  // The last argument makes single play ask for the lord and the start as well, while a network
  // game requests only the race.
  Screens().App().StartSavedGame(*m_game, GetSessionName().c_str(), GetPassword().c_str(),
                                 GetPlayerName().c_str(), m_singlePlay);
}
