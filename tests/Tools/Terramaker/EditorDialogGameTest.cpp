/*
 * Works the editor's dialogs through their controls and checks what they leave in the scenario, in
 * the host's modified count and, for two tests, in a running game server. Each test starts from a
 * fresh editor scenario, opens dialogs on its objects, types, selects and presses, then reads the
 * objects back from the map. Comparing the whole map as bytes shows whether a refused or unchanged
 * OK altered anything. The server tests export the scenario to a temporary folder first and load
 * it from there, so they cover saving and loading as well.
 */
#include "EditorDialogFixture.h"
#include "EditorFixture.h"
#include "GameHarness.h"
#include "StorageHelpers.h"
#include "TestPaths.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CScrollBarInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Screens/CPopupInterf.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/ScenarioConsistency.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploCurrent.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Server/Battle/Results/RuinReward.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/Dialogs/Fortifications/CCapitalInterf.h"
#include "Terramaker/Dialogs/Scenario/CPlayerInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenDiploInterf.h"
#include "Terramaker/Dialogs/Tasks/CDialogTask.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"
#include "Terramaker/Session/EditorStorage.h"
#include "Terramaker/Session/FileNames.h"
#include "Terramaker/Session/ScenarioSaving.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace terramaker;
using namespace zvtest;

namespace
{
const CKelmoraID kDialogGameCampaign("C000CC0001");

// Gives the id as text, or an empty text for a null id. In an id such as C000CC0001 the two
// letters after the first four characters tell the kind of object, which the server comparison
// below uses.
std::string DialogGameIdText(const CKelmoraID* id)
{
  char text[16] = "";
  if (id)
    id->ToString(text);
  return text;
}

class EditorDialogGame : public EditorDialogs
{
protected:
  void SetUp() override
  {
    EditorDialogs::SetUp();
    m_scenario = MakeEditorScenario();
    m_map = m_scenario.get();
  }

  // The object's dialog, opened as the properties tool opens it.
  CPopupInterf* OpenObject(const CKelmoraID& id)
  {
    CPopupInterf* dialog = Open(MakeObjectDialog(*this, id));
    EXPECT_NE(dialog, nullptr) << DialogGameIdText(&id);
    return dialog;
  }

  // Another scenario of the editor is named "Emberfall", in any case.
  bool IsNameOfAnotherScenario(const std::string& name) const override
  {
    // Compares in lower case, so EMBERFALL is refused as well. The characters pass through
    // unsigned char because std::tolower is undefined for negative values.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "emberfall";
  }

  // Owns the map that m_map points to. Being a member of the derived class, it is destroyed before
  // the base deletes its dialog, which is why tests end with Open(nullptr).
  std::unique_ptr<CKelmoraScenarioMap> m_scenario;
  TempDir m_dir;
};

// A scenario whose city, capital and player, stack, ruin, sites, bag,
// relations and properties were set only through the editor's dialogs is
// exported and loaded by the game's server: every object holds what the
// dialogs wrote (the same network form as in the editor).
TEST_F(EditorDialogGame, ScenarioEditedThroughTheDialogsLoadsWithThoseValues)
{
  const CKelmoraID city = EditorObject("FO", 3);
  OpenObject(city);
  Type("EDIT_CITY_NAME", "Ford of Reeds");
  Type("EDIT_TEXT_GOOD", "The reeds are free.");
  Press("BTN_IMG_DOWN");
  Spin("SPIN_CURRENT", true);
  Press("BTN_OK");
  EXPECT_TRUE(Closed());

  const CKelmoraID capital = EditorObject("FO", 1);
  OpenObject(capital);
  Type("EDIT_PLAYER_NAME", "Edrin");
  Type("EDIT_CITY_NAME", "Highward");
  Type("EDIT_GOLD", "321");
  Type("EDIT_WHITE", "9");
  Press("BTN_OK");
  EXPECT_TRUE(Closed());

  const CKelmoraID stack = EditorNeutralStack(*m_scenario);
  OpenObject(stack);
  // The name typed in the stack dialog belongs to the stack's leader, so the check further down
  // reads it from the leader and not from the stack.
  Type("EDIT_NAME", "Gorm");
  Press("BTN_LEFT");
  Press("BTN_OK");
  EXPECT_TRUE(Closed());

  const CKelmoraID ruin = EditorObject("RU", 1);
  OpenObject(ruin);
  Type("EDIT_TITLE", "Old Barrow");
  Type("EDIT_GOLD", "150");
  Select("MLBOX_ITEMS", 0);
  Press("BTN_ADD");
  Press("BTN_OK");
  EXPECT_TRUE(Closed());

  const CKelmoraID merchant = EditorObject("SI", 1);
  OpenObject(merchant);
  Type("EDIT_TITLE", "Reed Market");
  Select("MLBOX_GLOBAL", 0);
  // The same row is added twice on purpose: the merchant must keep one stock entry with a count of
  // 2, not two entries.
  Press("BTN_ADD");
  Press("BTN_ADD");
  Press("BTN_OK");
  const CKelmoraID mage = EditorObject("SI", 2);
  OpenObject(mage);
  Select("MLBOX_GLOBAL", 0);
  Press("BTN_ADD");
  Press("BTN_OK");
  const CKelmoraID camp = EditorObject("SI", 3);
  OpenObject(camp);
  Select("LBOX_GLOBAL", 0);
  Press("BTN_ADD");
  Press("BTN_OK");
  const CKelmoraID trainer = EditorObject("SI", 4);
  OpenObject(trainer);
  Type("EDIT_TITLE", "Drill Yard");
  Type("EDIT_DESCRIPTION", "Recruits learn the spear.");
  Press("BTN_OK");

  const CKelmoraID bag = EditorObject("BG", 1);
  OpenObject(bag);
  Select("MLBOX_GLOBAL", 0);
  Press("BTN_ADD");
  Press("BTN_OK");

  Open(MakeScenarioDialog(*this, ScenarioDialog::Diplomacy));
  // No OK follows. The next Open deletes the diplomacy dialog, so whatever the toggle changes has
  // to be stored at the click.
  Toggle("TOG_ALL_PLAYER1");
  Open(MakeScenarioDialog(*this, ScenarioDialog::Properties));
  // This name also decides the export's file name, so the path built further down must use the
  // same text.
  Type("EDIT_SCEN_NAME", "Reed Ford");
  Type("EDIT_DESCRIPTION", "Made in the dialogs");
  Type("EDIT_DES_NAME", "the tests");
  Press("BTN_OK");
  Open(nullptr);

  // What the dialogs were to write.
  const auto* village = FindObjectAs<CKelVillage>(m_map, &city);
  // The values are checked in the editor's own map before saving, so a failure here points at the
  // dialogs and a later one at saving or loading.
  ASSERT_NE(village, nullptr);
  EXPECT_STREQ(village->GetName(), "Ford of Reeds");
  EXPECT_STREQ(village->GetLibText(), "The reeds are free.");
  EXPECT_EQ(village->GetVillageSize(), 2);
  const auto* fort = FindObjectAs<CCapital>(m_map, &capital);
  // The ruler's name and the bank belong to the player who owns the capital, so one dialog writes
  // two objects. A capital that is not found leads to a null player, which the next check reports.
  const auto* player = fort ? FindObjectAs<CKelPlayer>(m_map, fort->GetOwnerId()) : nullptr;
  ASSERT_NE(player, nullptr);
  EXPECT_STREQ(player->GetName(), "Edrin");
  EXPECT_STREQ(fort->GetName(), "Highward");
  // The bank is read by index: the gold field is stored at 0 and the white field at 4.
  EXPECT_EQ(player->GetBank().Get(0), 321);
  EXPECT_EQ(player->GetBank().Get(4), 9);
  const auto* kept = FindObjectAs<CKelStack>(m_map, &stack);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetFacing(), 6);
  EXPECT_STREQ(kept->FindLeader(m_map)->GetName(), "Gorm");
  const auto* barrow = FindObjectAs<CKelRuin>(m_map, &ruin);
  ASSERT_NE(barrow, nullptr);
  EXPECT_STREQ(barrow->GetTitle(), "Old Barrow");
  EXPECT_EQ(barrow->GetCash()->Get(0), 150);
  EXPECT_TRUE(barrow->GetItemId() && barrow->GetItemId()->IsValid());
  ASSERT_EQ(FindObjectAs<CKelSiteMerchant>(m_map, &merchant)->GetStock().size(), 1u);
  EXPECT_EQ(FindObjectAs<CKelSiteMerchant>(m_map, &merchant)->GetStock()[0].count, 2);
  EXPECT_STREQ(FindObjectAs<CKelSiteMerchant>(m_map, &merchant)->GetTitle(), "Reed Market");
  EXPECT_EQ(FindObjectAs<CKelSiteMage>(m_map, &mage)->GetSpells().size(), 1u);
  EXPECT_EQ(FindObjectAs<CKelSiteMercs>(m_map, &camp)->GetUnits().size(), 1u);
  EXPECT_STREQ(FindObjectAs<CKelSite>(m_map, &trainer)->GetTitle(), "Drill Yard");
  EXPECT_EQ(FindObjectAs<CKelBag>(m_map, &bag)->GetInventory()->GetItemCount(), 1);
  EXPECT_STREQ(GetScenarioInfo(m_map)->GetName(), "Reed Ford");
  EXPECT_GT(m_modified, 0);

  EditorStorage storage;
  storage.database = false;
  storage.exports = m_dir.Path().string();
  ASSERT_TRUE(SaveScenario(*m_scenario, true, storage).ok);
  CTestServerEnvironment environment(m_dir.Path().string(), (m_dir / "saves").string());
  std::filesystem::create_directories(m_dir / "saves");
  const std::string path = ExportFilePath(storage.exports, "Reed Ford");
  CGameHarness game;
  ASSERT_TRUE(
      game.Start(new CKelServerBuilderFull(path.c_str(), kDialogGameCampaign, 1, true, false, false, 1)));
  std::vector<std::string> differing;
  bool loaded = false;
  // The lambda works on the server's own map and only records what it finds. The results are
  // judged after it has returned, where a failed assertion can end the test itself.
  ASSERT_TRUE(game.RunOnServer(
      [&]
      {
        CKelServerLogic* logic = game.GetServer()->GetLogic();
        loaded = logic->HasScenario();
        if (!loaded)
          return;
        CKelmoraScenarioMap* served = logic->GetScenarioMap();
        // The server makes the fog and the turn of its own on loading.
        const CScenarioInfo* info = GetScenarioInfo(served);
        // The object walk below skips the IF objects, so the scenario's name and creator are
        // compared here by themselves.
        if (info == nullptr || std::string(info->GetName()) != "Reed Ford" ||
            std::string(info->GetCreator()) != "the tests")
          differing.push_back("the scenario's name or creator");
        m_scenario->ForEach(
            [&](IKelScenarioObject* object)
            {
              const std::string id = DialogGameIdText(object->GetId());
              if (id.substr(4, 2) == "FG" || id.substr(4, 2) == "IF")
                return;
              // Objects are paired by id and compared in their network form, so a difference in
              // any field sent that way is noticed. The ids of lost or changed objects are
              // collected, and a failure names all of them at once. The walk covers the editor's
              // objects; one that exists only on the server is not reported.
              IKelScenarioObject* twin = served->FindObject(object->GetId());
              if (twin == nullptr || ObjectBytes(*m_scenario, object) != ObjectBytes(*served, twin))
                differing.push_back(id);
            });
      }));
  // Must come before the comparison of the list, because a scenario that did not load leaves the
  // list empty and would look like a perfect match.
  ASSERT_TRUE(loaded) << ::testing::PrintToString(environment.Lines());
  EXPECT_EQ(differing, std::vector<std::string>{});
}

// The add-player list offers the races without a player in the race table's
// order; OK tells the opener the chosen race and closes, Cancel closes and
// tells nothing, and neither changes the scenario.
TEST_F(EditorDialogGame, AddPlayerListOffersTheRacesWithoutAPlayer)
{
  // A host of its own that only counts and records. Its CloseDialog does not delete the dialog, so
  // the same dialog can first be cancelled and then confirmed, with closed going from 0 to 1 to 2.
  class Chooser : public IDialogHost
  {
  public:
    explicit Chooser(IKelmoraObjectMap* map) : m_map(map) {}
    IKelmoraObjectMap* GetObjectMap() override { return m_map; }
    void SetModified() override { ++modified; }
    void ShowObject(const CKelmoraID&) override {}
    void CloseDialog() override { ++closed; }
    void ChoosePlayerRace(const LRaceCategory& race) override { chosen.push_back(race); }
    std::vector<LRaceCategory> chosen;
    int closed = 0;
    int modified = 0;

  private:
    IKelmoraObjectMap* m_map;
  };
  Chooser chooser(m_map);
  const std::string before = MapBytes(*m_scenario);
  auto* list = dynamic_cast<CPlayerInterf*>(Open(MakeScenarioDialog(chooser, ScenarioDialog::Players)));
  ASSERT_NE(list, nullptr);
  std::vector<LRaceCategory> offered;
  for (const CPlayerInterf::RaceChoice& choice : list->GetChoices())
  {
    offered.push_back(choice.race);
    EXPECT_FALSE(choice.name.empty());
  }
  // The scenario's players are human and undead; the race table lists
  // human, dwarf, heretic, undead.
  EXPECT_EQ(offered, (std::vector<LRaceCategory>{LRaceCategory::L_DWARF, LRaceCategory::L_HERETIC}));
  Press("BTN_CANCEL");
  EXPECT_EQ(chooser.closed, 1);
  EXPECT_TRUE(chooser.chosen.empty());
  // Rows follow the offered order dwarf, heretic, so row 1 is the heretic.
  Select("TLBOX_PLAYER", 1);
  Press("BTN_OK");
  EXPECT_EQ(chooser.closed, 2);
  EXPECT_EQ(chooser.chosen, std::vector<LRaceCategory>{LRaceCategory::L_HERETIC});
  EXPECT_EQ(MapBytes(*m_scenario), before);
  EXPECT_EQ(chooser.modified, 0);
}
}

namespace
{
// The second dialog that a dialog opened over itself through its task.
CPopupInterf* SecondDialog(CPopupInterf& first)
{
  // A dialog opened over another is held by a task of the first one's task manager. Without a
  // task, or with a task of another type, the answer is null and the caller's assertion reports
  // it.
  auto* task = dynamic_cast<CDialogTask*>(first.GetTaskManager()->GetTask());
  return task != nullptr ? dynamic_cast<CPopupInterf*>(task->GetDialog()) : nullptr;
}

// Finds a control in the dialog given. The fixture's own helpers search only the dialog passed to
// Open, so they cannot reach a second dialog above it.
template <class Control> Control* ControlOf(CPopupInterf& dialog, const std::string& name)
{
  auto* control = dynamic_cast<Control*>(dialog.GetDialog()->FindControl(name.c_str()));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// The known-spells dialog over the first capital's dialog: each spell added
// or removed marks the scenario modified.
TEST_F(EditorDialogGame, KnownSpellsAddedOrRemovedMarkTheScenario)
{
  CPopupInterf* capital = OpenObject(EditorObject("FO", 1));
  ASSERT_NE(capital, nullptr);
  Press("BTN_KSPELL");
  CPopupInterf* spells = SecondDialog(*capital);
  ASSERT_NE(spells, nullptr) << "the known-spells dialog did not open";
  // Open activates only the dialog it is given, so the second one has to be activated by hand
  // before its lists are used.
  spells->OnActivate(true, false);
  auto* unknown = ControlOf<CListBoxInterf>(*spells, "LBOX_UNKNOWN");
  auto* known = ControlOf<CListBoxInterf>(*spells, "LBOX_KNOWN");
  ASSERT_TRUE(unknown != nullptr && known != nullptr);
  ASSERT_GT(unknown->GetItemCount(), 0) << "no spell to add";
  const CKelPlayer* player = FindPlayerByRace(LRaceCategory::L_HUMAN, m_map);
  ASSERT_NE(player, nullptr);
  // Looks the spell list up again at every call, so it counts what the scenario holds now. A
  // player without such a list counts as 0.
  const auto knownCount = [&]
  {
    const auto* list = FindObjectAs<CPlayerKnownSpells>(m_map, player->GetKnownSpellsId());
    return list != nullptr ? static_cast<long>(std::distance(list->begin(), list->end())) : 0L;
  };
  const auto before = knownCount();
  struct Step
  {
    const char* what;
    const char* button;
    long change;
  };
  // The order of the steps matters: the removal takes away the known spell that is selected after
  // the addition, and the test does not select one itself.
  for (const Step& step : {Step{"a spell added", "BTN_ADD", 1}, Step{"a spell removed", "BTN_DELETE", -1}})
  {
    SCOPED_TRACE(step.what);
    if (step.change > 0)
      unknown->SetSelectedIndex(unknown->GetItemCount() - 1);
    else
      ASSERT_GE(known->GetSelectedIndex(), 0) << "no known spell chosen";
    const int modified = m_modified;
    auto* button = ControlOf<CButtonInterf>(*spells, step.button);
    ASSERT_NE(button, nullptr);
    button->Click(button);
    // The starting count was taken once, before both steps. With 4 known spells at first, 5 are
    // expected after the addition and 4 again after the removal.
    EXPECT_EQ(knownCount(), before + (step.change > 0 ? 1 : 0));
    EXPECT_GT(m_modified, modified) << "the change left the scenario unmarked";
  }
}

// The diplomacy dialog of three players shows, after another race is
// chosen, that race's view: the other players' names, the relation bars
// and the alliance toggles between it and each of them.
TEST_F(EditorDialogGame, DiplomacyShowsTheChosenRacesRelations)
{
  // The scenario has only the human and undead players. The dwarf capital brings a third, so every
  // view has two others to show and one slot left over.
  ASSERT_TRUE(PlaceCapital(m_map, LRaceCategory::L_DWARF, {2, 36}, 1));
  const CKelmoraID human = *FindPlayerByRace(LRaceCategory::L_HUMAN, m_map)->GetId();
  const CKelmoraID undead = *FindPlayerByRace(LRaceCategory::L_UNDEAD, m_map)->GetId();
  const CKelmoraID dwarf = *FindPlayerByRace(LRaceCategory::L_DWARF, m_map)->GetId();
  // Each pair gets a different relation, so a bar that still shows another pair's value is
  // noticed. Only the undead and the dwarves are made allies here.
  ASSERT_TRUE(ApplyDiploCurrent(human, undead, 20, m_map, 1));
  ASSERT_TRUE(ApplyDiploCurrent(human, dwarf, 80, m_map, 1));
  ASSERT_TRUE(ApplyDiploAlliance(undead, dwarf, true, m_map, 1));
  ASSERT_TRUE(ApplyDiploCurrent(undead, dwarf, 55, m_map, 1));
  auto* dialog = dynamic_cast<CScenDiploInterf*>(Open(MakeScenarioDialog(*this, ScenarioDialog::Diplomacy)));
  ASSERT_NE(dialog, nullptr);
  const CKelDiplomacy* diplomacy = GetDiplomacy(m_map);
  ASSERT_NE(diplomacy, nullptr);
  // The radio buttons name human, undead, heretic, dwarf in that order.
  const struct
  {
    int button;
    CKelmoraID chosen;
    std::vector<CKelmoraID> others;
  } choices[] = {{1, undead, {human, dwarf}}, {3, dwarf, {human, undead}}, {0, human, {undead, dwarf}}};
  auto* races = ControlOf<CRadioButtonInterf>(*dialog, "RAD_PLAYER");
  ASSERT_NE(races, nullptr);
  // The human view comes last, after two other races were shown, so it has to be rebuilt from what
  // they left in the controls.
  for (const auto& choice : choices)
  {
    SCOPED_TRACE(choice.button);
    // The choice is made with mouse events at the middle of the button, sent to the radio group,
    // so the group has to find the button and tell the dialog.
    const RECT rect = races->GetButton(choice.button)->GetRect();
    const POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    races->OnMouseMove(at);
    races->OnMouseButton(WM_LBUTTONDOWN, at);
    races->OnMouseButton(WM_LBUTTONUP, at);
    ASSERT_EQ(dialog->ChosenPlayer(), choice.chosen);
    const LRaceCategory& race = *GetPlayerRaceCategory(choice.chosen, m_map);
    for (int slot = 0; slot < 3; ++slot)
    {
      SCOPED_TRACE(slot);
      const std::string number = std::to_string(slot + 1);
      auto* name = ControlOf<CTextBoxInterf>(*dialog, "TXT_PLAYER" + number);
      auto* bar = ControlOf<CScrollBarInterf>(*dialog, "SCRL_PLAYER" + number);
      auto* allied = ControlOf<CToggleButton>(*dialog, "TOG_ALL_PLAYER" + number);
      ASSERT_TRUE(name != nullptr && bar != nullptr && allied != nullptr);
      // The dialog has three slots but there are two other players, so the last slot must show no
      // name and no alliance.
      if (slot >= static_cast<int>(choice.others.size()))
      {
        EXPECT_STREQ(name->GetText(), "");
        EXPECT_FALSE(allied->IsChecked());
        continue;
      }
      const CKelPlayer* other =
          FindObjectAs<CKelPlayer>(m_map, &choice.others[static_cast<std::size_t>(slot)]);
      const LRaceCategory& otherRace = *other->GetRaceCategory();
      EXPECT_STREQ(name->GetText(), GetPlayerRaceType(other)->GetName());
      // The bar has positions 0 to 19, one for every five points of relation. A relation of 55
      // stands at 11, and 100, whose fifth would be 20, is held at 19.
      EXPECT_EQ(bar->GetPosition(), std::min(diplomacy->GetCurrentRelation(race, otherRace) / 5, 19));
      EXPECT_EQ(allied->IsChecked(), diplomacy->IsAlliance(race, otherRace));
    }
  }
}

// The merchant, mage tower and mercenary camp: deleting the last row of
// what the site offers chooses the row now last.
TEST_F(EditorDialogGame, SiteDialogsChooseTheNewLastRowAfterADelete)
{
  const struct
  {
    const char* what;
    int site;
    const char* choices;
    const char* global;
  } sites[] = {{"merchant", 1, "MLBOX_CHOICE", "MLBOX_GLOBAL"},
               {"mage tower", 2, "MLBOX_CHOICE", "MLBOX_GLOBAL"},
               {"mercenary camp", 3, "LBOX_CHOICE", "LBOX_GLOBAL"}};
  for (const auto& site : sites)
  {
    SCOPED_TRACE(site.what);
    CPopupInterf* dialog = OpenObject(EditorObject("SI", site.site));
    ASSERT_NE(dialog, nullptr);
    auto* choices = ControlOf<CListBoxInterf>(*dialog, site.choices);
    auto* global = ControlOf<CListBoxInterf>(*dialog, site.global);
    ASSERT_TRUE(choices != nullptr && global != nullptr);
    // Adds up to three different rows, or fewer if the list is shorter. At least three choices are
    // required afterwards, so that a row is still left to select after both deletions.
    for (int row = 0; row < 3 && row < global->GetItemCount(); ++row)
    {
      Select(site.global, row);
      Press("BTN_ADD");
    }
    const int rows = choices->GetItemCount();
    ASSERT_GE(rows, 3);
    // With three rows, row 2 is selected and deleted, leaving two rows with row 1 selected. The
    // second deletion relies on that selection, as the test makes none, and leaves one row with
    // row 0 selected.
    Select(site.choices, rows - 1);
    Press("BTN_DELETE");
    EXPECT_EQ(choices->GetItemCount(), rows - 1);
    EXPECT_EQ(choices->GetSelectedIndex(), rows - 2);
    Press("BTN_DELETE");
    EXPECT_EQ(choices->GetItemCount(), rows - 2);
    EXPECT_EQ(choices->GetSelectedIndex(), rows - 3);
  }
  Open(nullptr);
}

// Renaming a site marks the
// scenario modified; OK without a change does not.
TEST_F(EditorDialogGame, SiteAndBagChangesMarkTheScenario)
{
  const struct
  {
    const char* what;
    CKelmoraID object;
    const char* control;
    bool typed;
  } changes[] = {
      {"the merchant renamed", EditorObject("SI", 1), "EDIT_TITLE", true},
      {"the mage tower renamed", EditorObject("SI", 2), "EDIT_TITLE", true},
      {"the mercenary camp renamed", EditorObject("SI", 3), "EDIT_TITLE", true},
      {"the trainer renamed", EditorObject("SI", 4), "EDIT_TITLE", true},
  };
  for (const auto& change : changes)
  {
    SCOPED_TRACE(change.what);
    ASSERT_NE(OpenObject(change.object), nullptr);
    // The first visit presses OK without an edit and the count is read afterwards, so any mark set
    // by that OK is not taken for the rename's.
    Press("BTN_OK");
    const int unchanged = m_modified;
    ASSERT_NE(OpenObject(change.object), nullptr);
    // The map is recorded afresh for each object, because the renames made in earlier passes stay
    // in the scenario.
    const std::string before = MapBytes(*m_scenario);
    if (change.typed)
      Type(change.control, "Renamed Place");
    else
      Press(change.control);
    Press("BTN_OK");
    EXPECT_NE(MapBytes(*m_scenario), before) << "nothing changed";
    EXPECT_GT(m_modified, unchanged) << "the change left the scenario unmarked";
  }
  // The merchant already carries its new name here, so this OK writes nothing new and the count
  // must stand still.
  ASSERT_NE(OpenObject(EditorObject("SI", 1)), nullptr);
  const int modified = m_modified;
  Press("BTN_OK");
  EXPECT_EQ(m_modified, modified) << "OK without a change marked the scenario";
  Open(nullptr);
}

// The properties dialog refuses a name the scenario cannot keep (none, a
// sign the lists cannot hold, another scenario's), with a message, and
// stays open with the scenario as it was; what the dialog does
// not show (the difficulty, the editor mark) and a creator left unknown
// stay as they were.
TEST_F(EditorDialogGame, PropertiesRefuseWhatCannotBeKeptAndKeepTheRest)
{
  CScenarioInfo* info = GetScenarioInfo(m_map);
  // These values are put straight into the scenario, past the dialog, so that later changes to
  // them can only come from the dialog. The count of modifications is still 0 afterwards.
  ASSERT_TRUE(info->SetScenarioDifficulty(LDifficultyLevel::L_EASY));
  info->SetSourceM(false);
  info->SetCreator("");
  const std::string before = MapBytes(*m_scenario);
  // One name for each reason to refuse: no name, a sign that is not allowed, and the name of
  // another scenario written in other case.
  for (const char* refused : {"", "Bad#Name", "EMBERFALL"})
  {
    SCOPED_TRACE(refused);
    CPopupInterf* dialog = Open(MakeScenarioDialog(*this, ScenarioDialog::Properties));
    ASSERT_NE(dialog, nullptr);
    Type("EDIT_SCEN_NAME", refused);
    // A valid description goes along with the bad name, to show that a refused OK stores none of
    // the fields and not just leaves out the name.
    Type("EDIT_DESCRIPTION", "Never kept");
    Press("BTN_OK");
    EXPECT_FALSE(Closed()) << "the dialog closed as if it had applied the name";
    // The message is opened by a task of the dialog, so a task in its manager is the sign that one
    // is showing.
    EXPECT_NE(dialog->GetTaskManager()->GetTask(), nullptr) << "no message told why";
    EXPECT_EQ(MapBytes(*m_scenario), before);
    EXPECT_EQ(m_modified, 0);
  }
  // A fresh dialog changes only the name, so the difficulty, the mark and the empty creator must
  // come through OK untouched.
  Open(MakeScenarioDialog(*this, ScenarioDialog::Properties));
  Type("EDIT_SCEN_NAME", "Kept Name");
  Press("BTN_OK");
  EXPECT_TRUE(Closed());
  EXPECT_STREQ(info->GetName(), "Kept Name");
  EXPECT_TRUE(info->GetScenarioDifficulty() == LDifficultyLevel::L_EASY);
  EXPECT_FALSE(info->GetSourceM());
  EXPECT_STREQ(info->GetCreator(), "");
  EXPECT_GT(m_modified, 0);
  Open(nullptr);
}

// The capital dialog offers its owner's race for enrolment: the race's stack
// leaders for an empty stack, every soldier of the race (its leaders too)
// for a place of a group; never a guardian nor another race's type.
TEST_F(EditorDialogGame, CapitalOffersItsOwnersRaceForEnrolment)
{
  const CKelmoraID capitalId = EditorObject("FO", 1);
  auto* capital = dynamic_cast<terramaker::CCapitalInterf*>(OpenObject(capitalId));
  ASSERT_NE(capital, nullptr);
  // The expected race is read from the capital's owner, not written down here, so the test follows
  // whatever player owns the first capital.
  const CKelmoraID* race = capital->FindOwner() != nullptr ? capital->FindOwner()->GetRaceId() : nullptr;
  ASSERT_TRUE(race != nullptr && race->IsValid());
  // The lists given hold a stale entry: each answer replaces them.
  std::vector<CKelmoraID> leaders = {CKelmoraID()};
  std::vector<CKelmoraID> everyone = leaders;
  // Mode 1 asks for the stack leaders alone and mode 2 for every soldier, which is how the two
  // lists are told apart below.
  capital->ListEnrollUnits(leaders, 1);
  capital->ListEnrollUnits(everyone, 2);
  for (const auto* list : {&leaders, &everyone})
  {
    const bool all = list == &everyone;
    SCOPED_TRACE(all ? "mode 2" : "mode 1");
    int leading = 0;
    int following = 0;
    for (const CKelmoraID& type : *list)
    {
      // The stale entry put into both lists names no unit type, so it would fail the soldier check
      // here if the dialog had added to the list and not replaced it.
      IUsUnit* unit = FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), type);
      ASSERT_NE(CastToSoldier(unit), nullptr) << DialogGameIdText(&type);
      EXPECT_EQ(CastToGuardian(unit), nullptr) << DialogGameIdText(&type);
      EXPECT_TRUE(terramaker::IsOfRace(type, race)) << DialogGameIdText(&type);
      (CastToStackLeader(unit) != nullptr ? leading : following) += 1;
    }
    EXPECT_GT(leading, 0);
    // Types that cannot lead must appear in mode 2 and must be absent in mode 1, so one comparison
    // covers both lists.
    EXPECT_EQ(following > 0, all);
  }
  Open(nullptr);
}

// The capital dialog's OK stores only what differs from the scenario: OK on
// the dialog as it opened marks nothing, and a ruler or a capital left
// without a name is refused with a message, the dialog staying and the
// scenario as it was. A lord or a bank changed marks the scenario.
TEST_F(EditorDialogGame, CapitalOkStoresWhatChangedAndRefusesNamesLeftEmpty)
{
  const CKelmoraID capitalId = EditorObject("FO", 1);
  const std::string before = MapBytes(*m_scenario);
  ASSERT_NE(OpenObject(capitalId), nullptr);
  Press("BTN_OK");
  EXPECT_TRUE(Closed());
  EXPECT_EQ(m_modified, 0) << "OK without a change marked the scenario";
  EXPECT_EQ(MapBytes(*m_scenario), before);

  const struct
  {
    const char* field;
    const char* text;
  } refused[] = {{"EDIT_PLAYER_NAME", ""}, {"EDIT_PLAYER_NAME", "   "}, {"EDIT_CITY_NAME", ""}};
  // A name of nothing but spaces counts as empty, for which the second case stands.
  for (const auto& c : refused)
  {
    SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
    CPopupInterf* dialog = OpenObject(capitalId);
    ASSERT_NE(dialog, nullptr);
    Type(c.field, c.text);
    // The gold is valid and differs from the scenario, so an OK that stored the fields one by one
    // before it reached the bad name would show up in the bytes.
    Type("EDIT_GOLD", "4321");
    Press("BTN_OK");
    EXPECT_FALSE(Closed()) << "the dialog closed as if it had taken the name";
    EXPECT_NE(dialog->GetTaskManager()->GetTask(), nullptr) << "no message told why";
    EXPECT_EQ(MapBytes(*m_scenario), before);
    EXPECT_EQ(m_modified, 0);
  }

  // Each change is a function run after the dialog has opened, because the controls it works do
  // not exist before that.
  const struct
  {
    const char* what;
    std::function<void()> change;
  } changes[] = {{"the lord", [this] { Spin("SPIN_LORD", true); }},
                 {"the attitude", [this] { Spin("SPIN_ATTITUDE", true); }},
                 {"the bank", [this] { Type("EDIT_RED", "77"); }},
                 {"the ruler", [this] { Type("EDIT_PLAYER_NAME", "Ruler of Tests"); }}};
  for (const auto& c : changes)
  {
    SCOPED_TRACE(c.what);
    ASSERT_NE(OpenObject(capitalId), nullptr);
    // The bytes and the count are taken anew in every pass, as the change of the pass before was
    // stored and stays.
    const std::string unchanged = MapBytes(*m_scenario);
    const int modified = m_modified;
    c.change();
    Press("BTN_OK");
    EXPECT_TRUE(Closed());
    EXPECT_NE(MapBytes(*m_scenario), unchanged) << "nothing changed";
    EXPECT_GT(m_modified, modified) << "the change left the scenario unmarked";
  }
  Open(nullptr);
}

// The description beside a dialog's list of choices follows the list: a
// group chosen anew shows its first row's description, or none when it
// holds no row, never that of a row of the group before.
TEST_F(EditorDialogGame, DescriptionsFollowTheListOfTheChosenGroup)
{
  struct Case
  {
    const char* what;
    CKelmoraID object;
    const char* list;
    const char* description;
    const char* group;
  };
  const Case cases[] = {
      {"bag", EditorObject("BG", 1), "MLBOX_GLOBAL", "TXT_DESCRIPTION_GLOBAL", "RAD_TYPE"},
      {"merchant", EditorObject("SI", 1), "MLBOX_GLOBAL", "ITEM_DESCRIPTION", "RAD_TYPE"},
      {"mage tower", EditorObject("SI", 2), "MLBOX_GLOBAL", "ITEM_DESCRIPTION", "RAD_LEVEL"},
      {"ruin", EditorObject("RU", 1), "MLBOX_ITEMS", "TXT_ITEM_DESCR", "RAD_TYPE"},
  };
  for (const Case& c : cases)
  {
    OpenObject(c.object);
    // Group 0 comes last, so it too is chosen after another group was shown and its description
    // has to be renewed.
    for (const int group : {1, 2, 3, 4, 0})
    {
      SCOPED_TRACE(std::string(c.what) + ", group " + std::to_string(group));
      // A later row of the shown group is described first.
      Select(c.list, Rows(c.list) - 1);
      const std::string before = Text(c.description);
      Radio(c.group, group);
      // Read before the test selects any row of the new group, so this is what the dialog shows by
      // itself.
      const std::string shown = Text(c.description);
      if (Rows(c.list) == 0)
      {
        EXPECT_EQ(shown, "");
        continue;
      }
      // Only now is row 0 selected, to learn what its description should be. The check that the
      // text is not empty keeps two blank texts from passing as equal.
      Select(c.list, 0);
      EXPECT_EQ(shown, Text(c.description)) << "was: " << before;
      EXPECT_NE(shown, "");
    }
  }
  Open(nullptr);
}

// A prize item chosen in the ruin dialog is an item of the scenario, as the
// game's looting expects, and the looting stack receives one of its type;
// OK on a ruin whose prize is already such an item keeps it.
TEST_F(EditorDialogGame, RuinPrizeChosenInTheDialogIsGivenInTheGame)
{
  const CKelmoraID ruin = EditorObject("RU", 1);
  OpenObject(ruin);
  Select("MLBOX_ITEMS", 0);
  Press("BTN_ADD");
  Press("BTN_OK");
  Open(nullptr);
  const CKelRuin* object = FindObjectAs<CKelRuin>(m_map, &ruin);
  ASSERT_TRUE(object != nullptr && object->GetItemId() != nullptr);
  // The id is copied, as the ruin's own value may change when the dialog is confirmed again below.
  const CKelmoraID prize = *object->GetItemId();
  // The prize must be the id of an item object in the scenario, not of an item type. The type is
  // read from that object and kept for the comparison at the end.
  const CKelItem* item = FindObjectAs<CKelItem>(m_map, &prize);
  ASSERT_NE(item, nullptr) << "the prize is no item of the scenario";
  const CKelmoraID type = *item->GetItemType();
  EXPECT_EQ(ListScenarioInconsistencies(*m_scenario), std::vector<std::string>{});
  // The second visit changes nothing. An OK that made a new item each time would show as another
  // prize id, and an item left without an owner may show in the consistency list.
  OpenObject(ruin);
  Press("BTN_OK");
  Open(nullptr);
  EXPECT_EQ(*FindObjectAs<CKelRuin>(m_map, &ruin)->GetItemId(), prize) << "OK replaced the prize";
  EXPECT_EQ(ListScenarioInconsistencies(*m_scenario), std::vector<std::string>{});

  const CKelmoraID human = *FindPlayerByRace(LRaceCategory::L_HUMAN, m_map)->GetId();
  const CKelStackList* stacks = GetStackList(m_map);
  const std::vector<CKelmoraID> before(stacks->Begin(), stacks->End());
  // The creating call does not give the new stack's id, so the stack is found as the one id that
  // the earlier copy of the list lacks.
  ASSERT_TRUE(ApplyCreateStack(NewStackLeaderType(), {24, 8}, CTurnNumber(0), m_map, 1));
  CKelmoraID looter;
  for (auto it = stacks->Begin(); it != stacks->End(); ++it)
    if (std::find(before.begin(), before.end(), *it) == before.end())
      looter = *it;
  ASSERT_TRUE(ApplyChangeStackOwner(looter, &human, m_map, 1));

  // Exported only now, after the prize and the looting stack are in place, because the server
  // knows just what the file holds.
  EditorStorage storage;
  storage.database = false;
  storage.exports = m_dir.Path().string();
  ASSERT_TRUE(SaveScenario(*m_scenario, true, storage).ok);
  std::filesystem::create_directories(m_dir / "saves");
  CTestServerEnvironment environment(m_dir.Path().string(), (m_dir / "saves").string());
  const std::string path = ExportFilePath(storage.exports, "Editor scenario");
  CGameHarness game;
  ASSERT_TRUE(
      game.Start(new CKelServerBuilderFull(path.c_str(), kDialogGameCampaign, 1, true, false, false, 1)))
      << ::testing::PrintToString(environment.Lines());
  std::vector<CKelmoraID> given;
  ASSERT_TRUE(game.RunOnServer(
      [&]
      {
        CKelServerLogic* logic = game.GetServer()->GetLogic();
        if (!logic->HasScenario())
          return;
        IKelmoraObjectMap* served = logic->GetScenarioMap();
        // The reward is given directly, without a battle for the ruin. The ruin, stack and player
        // ids come from the editor's map and name the same objects in the served one.
        GiveRuinReward(logic, ruin, looter, &human);
        const CKelStack* stack = FindObjectAs<CKelStack>(served, &looter);
        const auto* inventory = stack != nullptr ? stack->GetInventory() : nullptr;
        // A stack or inventory that is not found skips the loop and leaves the list empty, as does
        // a scenario that did not load; the comparison below then fails.
        for (int i = 0; inventory != nullptr && i < inventory->GetItemCount(); ++i)
          if (const CKelItem* carried = FindObjectAs<CKelItem>(served, inventory->GetItemAt(i)))
            given.push_back(*carried->GetItemType());
      }));
  // Comparing the whole list demands exactly one item of the prize's type, so a missing, doubled
  // or wrong item fails.
  EXPECT_EQ(given, std::vector<CKelmoraID>{type}) << "the looting stack did not receive the prize";
}
}
