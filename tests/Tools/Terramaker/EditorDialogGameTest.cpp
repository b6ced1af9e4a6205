#include "EditorDialogFixture.h"
#include "EditorFixture.h"
#include "GameHarness.h"
#include "StorageHelpers.h"
#include "TestPaths.h"

#include "Interface/Screens/CPopupInterf.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/Dialogs/Scenario/CPlayerInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenDiploInterf.h"
#include "Terramaker/Session/EditorStorage.h"
#include "Terramaker/Session/FileNames.h"
#include "Terramaker/Session/ScenarioSaving.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace terramaker;
using namespace zvtest;

namespace
{
const CKelmoraID kDialogGameCampaign("C000CC0001");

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
  Toggle("TOG_ALL_PLAYER1");
  Open(MakeScenarioDialog(*this, ScenarioDialog::Properties));
  Type("EDIT_SCEN_NAME", "Reed Ford");
  Type("EDIT_DESCRIPTION", "Made in the dialogs");
  Type("EDIT_DES_NAME", "the tests");
  Press("BTN_OK");
  Open(nullptr);

  // What the dialogs were to write.
  const auto* village = FindObjectAs<CKelVillage>(m_map, &city);
  ASSERT_NE(village, nullptr);
  EXPECT_STREQ(village->GetName(), "Ford of Reeds");
  EXPECT_STREQ(village->GetLibText(), "The reeds are free.");
  EXPECT_EQ(village->GetVillageSize(), 2);
  const auto* fort = FindObjectAs<CCapital>(m_map, &capital);
  const auto* player = fort ? FindObjectAs<CKelPlayer>(m_map, fort->GetOwnerId()) : nullptr;
  ASSERT_NE(player, nullptr);
  EXPECT_STREQ(player->GetName(), "Edrin");
  EXPECT_STREQ(fort->GetName(), "Highward");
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
        if (info == nullptr || std::string(info->GetName()) != "Reed Ford" ||
            std::string(info->GetCreator()) != "the tests")
          differing.push_back("the scenario's name or creator");
        m_scenario->ForEach(
            [&](IKelScenarioObject* object)
            {
              const std::string id = DialogGameIdText(object->GetId());
              if (id.substr(4, 2) == "FG" || id.substr(4, 2) == "IF")
                return;
              IKelScenarioObject* twin = served->FindObject(object->GetId());
              if (twin == nullptr || ObjectBytes(*m_scenario, object) != ObjectBytes(*served, twin))
                differing.push_back(id);
            });
      }));
  ASSERT_TRUE(loaded) << ::testing::PrintToString(environment.Lines());
  EXPECT_EQ(differing, std::vector<std::string>{});
}

// The add-player list offers the races without a player in the race table's
// order; OK tells the opener the chosen race and closes, Cancel closes and
// tells nothing, and neither changes the scenario.
TEST_F(EditorDialogGame, AddPlayerListOffersTheRacesWithoutAPlayer)
{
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
  Select("TLBOX_PLAYER", 1);
  Press("BTN_OK");
  EXPECT_EQ(chooser.closed, 2);
  EXPECT_EQ(chooser.chosen, std::vector<LRaceCategory>{LRaceCategory::L_HERETIC});
  EXPECT_EQ(MapBytes(*m_scenario), before);
  EXPECT_EQ(chooser.modified, 0);
}
}
