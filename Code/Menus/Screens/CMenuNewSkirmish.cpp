/*
 * Lists the scenarios of the catalogue, describes the selected one and starts a game with it. Line
 * numbers in the list are catalogue indices, so GetLineText, OnSelect and Selected look entries up
 * directly and keep no copy. A selection leads through ShowScenario to the description and the
 * variant's details. The load button, Enter and a double click all end in StartGame, which fills
 * the shared menu choices before it calls CreateGame and moves to the next menu.
 */
#include "Menus/Screens/CMenuNewSkirmish.h"

#include "App/Texts/MenuTextIds.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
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
#include "Interface/Utils/InterfUtils.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/CSkirmishFilter.h"
#include "Menus/Phase/IMenuApp.h"
#include "Menus/Screens/SessionRefusals.h"
#include "Scenario/Storage/CScenarioCatalog.h"

namespace
{

constexpr std::int32_t kEnter = 13;
constexpr std::int32_t kSkirmishEscape = 27;
constexpr std::uint32_t kLightGrey = 0xC0C0C0;

CTextListBox* ListOf(CDialogInterf* dialog)
{
  return FindControlAs<CTextListBox>(dialog, "TLBOX_GAME_SLOT");
}

// The picture's place of a race: human, heretic, undead, any other (dwarf).
int RacePlace(const LRaceCategory& race)
{
  if (race == LRaceCategory::L_HUMAN)
    return 0;
  if (race == LRaceCategory::L_HERETIC)
    return 1;
  if (race == LRaceCategory::L_UNDEAD)
    return 2;
  return 3;
}

} // namespace

// The select handler is set only after SetItemCount, so the selection made by the filling does not
// reach OnSelect. The first description therefore comes from ShowSelected, which has to be called
// once the menu is built.
CMenuNewSkirmish::CMenuNewSkirmish(CMenuScreens& screens, const char* dialog)
    : CMenuBase(screens), m_dialogName(dialog), m_box(screens)
{
  if (!LoadDialog(dialog))
    return;
  CDialogInterf* d = GetDialog();
  CTextListBox* list =
      BindTextListBox(d, "TLBOX_GAME_SLOT", dialog,
                      new CTLBoxGetTextHandlerTempl<CMenuNewSkirmish>(this, &CMenuNewSkirmish::GetLineText));
  CButtonInterf* load =
      BindButton(d, "BTN_LOAD", dialog,
                 new CButtonIntHandlerTempl<CMenuNewSkirmish>(this, &CMenuNewSkirmish::StartGame), kEnter);
  BindButton(d, "BTN_BACK", dialog,
             new CButtonIntHandlerTempl<CMenuNewSkirmish>(this, &CMenuNewSkirmish::Back), kSkirmishEscape);
  const int count = Screens().GetCatalog().GetCount();
  if (list != nullptr)
  {
    list->SetColors(kLightGrey, 0, 0, kLightGrey);
    list->SetItemCount(count);
    // Filling the list selects its first line: the variant describes it.
    list->SetSelectHandler(new CLBoxSelectHandlerTempl<CMenuNewSkirmish>(this, &CMenuNewSkirmish::OnSelect));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CMenuNewSkirmish>(this, &CMenuNewSkirmish::OnDoubleClick));
  }
  // With an empty catalogue there is nothing to load. A double click does not pass through this
  // button, so StartGame tests for an entry itself.
  if (count == 0 && load != nullptr)
    load->SetState(IS_DISABLED);
}

void CMenuNewSkirmish::ShowSelected()
{
  CTextListBox* list = ListOf(GetDialog());
  ShowScenario(list != nullptr && list->GetSelectedIndex() >= 0 ? list->GetSelectedIndex() : 0);
}

CMenuNewSkirmish::~CMenuNewSkirmish() = default;

void CMenuNewSkirmish::Back()
{
  Screens().Phase().GoToStart(true, false);
}

// May return null, without a list or without an entry at the selected index; callers must test for
// it.
const CScenarioCatalogEntry* CMenuNewSkirmish::Selected()
{
  CTextListBox* list = ListOf(GetDialog());
  return list != nullptr ? Screens().GetCatalog().GetEntry(list->GetSelectedIndex()) : nullptr;
}

std::string CMenuNewSkirmish::LineOf(const CScenarioCatalogEntry& entry)
{
  std::string line = entry.name.c_str();
  if (!entry.sourceM)
    line += InterfText(CKelmoraID("X005TA0470"));
  return line;
}

void CMenuNewSkirmish::GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index)
{
  const CScenarioCatalogEntry* entry = Screens().GetCatalog().GetEntry(index);
  text = entry != nullptr ? LineOf(*entry) : std::string();
  parameters.textColour = selected ? 0 : kLightGrey;
}

// A line losing its selection is ignored: the line gaining it brings the new description.
bool CMenuNewSkirmish::OnSelect(int index, bool select, POINT*)
{
  if (select)
    ShowScenario(index);
  return true;
}

void CMenuNewSkirmish::OnDoubleClick(int)
{
  StartGame();
}

void CMenuNewSkirmish::SetText(const char* control, const char* text)
{
  ShowControlText(GetDialog(), control, text);
}

void CMenuNewSkirmish::ShowScenario(int index)
{
  const CScenarioCatalogEntry* entry = Screens().GetCatalog().GetEntry(index);
  if (entry == nullptr)
    return;
  // The text is a template: name and description replace its two placeholders, and an empty
  // description is replaced by a standard text so that the place is not left bare.
  ky_string text = InterfText(CKelmoraID("X005TA0477"));
  ReplacePlaceholder(text, "%SCEN%", entry->name.c_str());
  ReplacePlaceholder(text, "%DESC%",
                     entry->description.Length() == 0 ? InterfText(CKelmoraID(TextId::kNoDescription))
                                                      : entry->description.c_str());
  SetText("TXT_DESCRIPTION", text.c_str());
  ShowScenarioDetails(*entry);
}

// Maps are square, so one number fills both placeholders: a mapSize of 72 gives 72 for %X% and for
// %Y%.
void CMenuNewSkirmish::ShowMapSize(const char* textId, const CScenarioCatalogEntry& entry)
{
  ky_string text = InterfText(CKelmoraID(textId));
  ReplacePlaceholderInt(text, "%X%", entry.mapSize);
  ReplacePlaceholderInt(text, "%Y%", entry.mapSize);
  SetText("TXT_MAP_SIZE", text.c_str());
}

// The names must stand in the order of RacePlace: human, heretic, undead, dwarf. A scenario with
// undead and human shows names[2] and names[0] in the first two pictures and clears the other two,
// so none is left over from the scenario shown before.
void CMenuNewSkirmish::ShowRacePictures(const CScenarioCatalogEntry& entry, const char* const names[4])
{
  const char* const pictures[] = {"IMG_RACE_1", "IMG_RACE_2", "IMG_RACE_3", "IMG_RACE_4"};
  for (std::size_t i = 0; i < 4; ++i)
  {
    auto* picture = FindControlAs<CPictureInterf>(GetDialog(), pictures[i]);
    if (picture == nullptr)
      continue;
    picture->SetImage(i < entry.races.size() ? GetInterfImage(names[RacePlace(entry.races[i])]) : nullptr);
    picture->Invalidate();
  }
}

std::vector<LRaceCategory> CMenuNewSkirmish::OfferedRaces(const CScenarioCatalogEntry& entry) const
{
  return entry.races;
}

void CMenuNewSkirmish::StartGame()
{
  const CScenarioCatalogEntry* entry = Selected();
  if (entry == nullptr || !CanStart())
    return;
  CMenuChoices& choices = Screens().Phase().Choices();
  // An entry with a path is chosen by its file, one without by its scenario id.
  if (!(entry->path.Length() == 0))
    choices.SetScenarioFile(entry->path.c_str());
  else
    choices.SetScenarioId(entry->scenarioId);
  choices.SetCampaignId(CSkirmishFilter::SkirmishCampaign());
  choices.SetScenarioName(entry->name.c_str());
  choices.SetScenarioDesc(entry->description.c_str());
  choices.SetRaces(OfferedRaces(*entry));
  // The player count comes from the scenario's own races, not from the offered ones, so it stays
  // right if OfferedRaces gives a different list.
  choices.SetPlayerCount(static_cast<int>(entry->races.size()));
  // On failure the menu stays up behind the box with the reason, and closing the box leads back to
  // the start.
  if (!CreateGame())
  {
    m_box.ShowText(CreateRefusalText(Screens().App().GetNetService()).c_str(), 0,
                   [this](bool) { Screens().Phase().GoToStart(true, false); });
    return;
  }
  // Transition 0 is taken only when there are races to offer; with an empty list the phase goes to
  // the start with the flags reversed from those Back uses.
  if (!choices.GetRaces().empty())
    Screens().Phase().Transition(0);
  else
    Screens().Phase().GoToStart(false, true);
}
