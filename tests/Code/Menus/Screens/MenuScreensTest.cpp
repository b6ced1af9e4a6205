#include "Dialogs/DialogFixture.h"
#include "Engine/Display/SystemPalette.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Utils/InterfUtils.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/CMenuVideos.h"
#include "Menus/Phase/IMenuApp.h"
#include "Menus/Screens/CMenuButtons.h"
#include "Menus/Screens/CMenuFullScreenAnim.h"
#include "Menus/Screens/CMenuLoad.h"
#include "Menus/Screens/CMenuLoadSkirmishMulti.h"
#include "Menus/Screens/CMenuLord.h"
#include "Menus/Screens/CMenuNewSkirmishSingle.h"
#include "Menus/Screens/CMenuRace.h"
#include "Menus/Screens/CWaitInterf.h"
#include "Menus/Start/CSavedGame.h"
#include "SampleGlobals.h"
#include "SavedGameFile.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The three button menus as the content lays them out, over the fixture's
// test images.
const char* const kScript = R"(DIALOG	DLG_MAIN_MENU,0,0,640,480,1,BACK1
BEGIN
	BUTTON	BTN_SINGLE,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_MULTI,108,8,204,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_INTRO,208,8,304,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_CREDITS,308,8,404,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_QUIT,408,8,504,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_SINGLE_PLAYER,0,0,640,480,1,BACK1
BEGIN
	BUTTON	BTN_NEW_TOURNEMENT,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_LOAD_TOURNEMENT,108,8,204,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_NEW_SKIRMISH,208,8,304,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_LOAD_SKIRMISH,308,8,404,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,408,8,504,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_LOAD_NEW_MULTI,0,0,640,480,1,BACK1
BEGIN
	BUTTON	BTN_HOST,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_JOIN,108,8,204,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_LOAD,208,8,304,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,308,8,404,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_CHOOSE_LORD,0,0,640,480,1,BACK1
BEGIN
	IMAGE	IMG_LORD,8,8,72,72,,,0,0,0
	BUTTON	BTN_LORD_TYPE,76,8,172,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	IMAGE	IMG_DIFF,176,8,240,72,,,0,0,0
	BUTTON	BTN_DIFF,244,8,340,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	IMAGE	IMG_FACE,344,8,408,72,,,0,0,0
	BUTTON	BTN_LORD_FACE,412,8,508,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_CONTINUE,512,8,608,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,8,76,104,100,BTN_N,BTN_H,BTN_P,BTN_D,,0
	EDIT	EDIT_LORD_NAME,108,76,268,96,224,208,160,16,12,8
	TEXT	TXT_LORD_TYPE,272,76,432,96,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_DIFF,436,76,596,96,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
END

DIALOG	DLG_CHOOSE_RACE,0,0,640,480,1,BACK1
BEGIN
	BUTTON	BTN_CONTINUE,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_NEXT,400,100,500,200,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_PREV,100,100,200,200,BTN_N,BTN_H,BTN_P,BTN_D,,0
	TEXT	TXT_RACE_DESC,308,8,608,72,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
END

DIALOG	DLG_CHOOSE_SKIRMISH,0,0,640,480,1,BACK1
BEGIN
	TLBOX	TLBOX_GAME_SLOT,24,40,264,280,,,,
	TEXT	TXT_DESCRIPTION,288,40,616,200,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_MAP_SIZE,288,208,616,228,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	IMAGE	IMG_RACE_1,288,240,352,304,,,0,0,0
	IMAGE	IMG_RACE_2,360,240,424,304,,,0,0,0
	IMAGE	IMG_RACE_3,432,240,496,304,,,0,0,0
	IMAGE	IMG_RACE_4,504,240,568,304,,,0,0,0
	BUTTON	BTN_LOAD,424,420,520,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,524,420,620,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_LOAD,0,0,640,480,1,BACK1
BEGIN
	TLBOX	TLBOX_GAME_SLOT,24,40,264,280,,,,
	TEXT	TXT_DESC,288,40,616,200,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_INFO,288,208,616,280,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	BUTTON	BTN_LOAD,424,420,520,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,524,420,620,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_LOAD_TOURNEMENT,0,0,640,480,1,BACK1
BEGIN
	TLBOX	TLBOX_GAME_SLOT,24,40,264,280,,,,
	TEXT	TXT_DESC,288,40,616,200,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_INFO,288,208,616,280,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	BUTTON	BTN_LOAD,424,420,520,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,524,420,620,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_LOAD_SKIRMISH,0,0,640,480,1,BACK1
BEGIN
	EDIT	EDIT_GAME,8,8,168,28,224,208,160,16,12,8
	EDIT	EDIT_PASSWORD,172,8,332,28,224,208,160,16,12,8
	EDIT	EDIT_NAME,336,8,496,28,224,208,160,16,12,8
	TLBOX	TLBOX_GAME_SLOT,8,32,208,152,,,,
	BUTTON	BTN_LOAD,212,32,308,56,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,312,32,408,56,BTN_N,BTN_H,BTN_P,BTN_D,,0
	TEXT	TXT_DESC,8,156,308,220,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_RACE,312,156,472,176,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_TURN,8,224,168,244,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_DIFF,172,224,332,244,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_INFO,8,248,308,312,224,208,160,0,0,0,HCENTER_ALIGN,TOP_ALIGN
END

DIALOG	DLG_MESSAGE_BOX,0,0,200,100,1,BACK1
BEGIN
	TEXT	TXT_INFO,10,10,190,60,0,0,0,0,0,0,HCENTER_ALIGN,TOP_ALIGN
	BUTTON	BTN_OK,80,70,100,80,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_YES,40,70,60,80,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_NO,140,70,160,80,BTN_N,BTN_H,BTN_P,BTN_D,,0
END
)";

struct FakeApp : IMenuApp
{
  void UseLoopbackService() override { calls.push_back("loopback"); }
  void RegisterNetSink() override { calls.push_back("sink"); }
  void CloseNetwork() override { calls.push_back("close"); }
  bool IsLobbyLaunched() const override { return false; }
  bool LobbyWantsHost() const override { return false; }
  void RestartMenuMusic() override { calls.push_back("music"); }
  void StartFades() override { calls.push_back("fades"); }
  void PlayVideoWithSound(const char* video) override { calls.push_back(std::string("sound ") + video); }
  void Quit() override { calls.push_back("quit"); }
  void CreateClient() override { calls.push_back("client"); }
  const char* GetDefaultPlayerName() const override { return "Orlen"; }
  std::string GetExportsFolder() const override { return exports; }
  std::string exports;
  void StartSinglePlayGame(const CMenuChoices&, const char* name, int, int, int) override
  {
    calls.push_back(std::string("start ") + name);
  }
  void StartSavedGame(const CSavedGame& game, const char* session, const char* password, const char* player,
                      bool lordAndStart) override
  {
    calls.push_back(std::string("saved ") + game.GetPath() + " as '" + session + "' '" + password + "' by " +
                    player + (lordAndStart ? " and start" : ""));
  }
  std::string GetSaveGameFolder() const override { return saves; }
  std::string saves;
  std::vector<std::string> calls;
};

class MenuScreensTest : public zvtest::DialogFixture
{
protected:
  MenuScreensTest()
  {
    std::uint8_t palette[1024];
    GetSystemPalette(palette);
    InitInterfUtils(m_dialogs.get(), palette);
    SetInterfErrorOutput(false, m_log.get());
    Load(kScript);
    m_screens = std::make_unique<CMenuScreens>(
        m_app, std::make_unique<CMenuVideos>(nullptr,
                                             [this](const std::string& line) { m_missing.push_back(line); }));
  }
  ~MenuScreensTest() override
  {
    m_screens.reset();
    InitInterfUtils(nullptr, nullptr);
  }

  // Plays every transition video to its end (the clips are empty here, so
  // each counts as ended at once); answers how many were passed.
  int PassVideos()
  {
    int videos = 0;
    while (auto* video = dynamic_cast<CMenuFullScreenAnim*>(m_screens->GetCurrentScreen()))
    {
      video->Advance();
      m_screens->DrainRetired();
      if (++videos > 10)
        break;
    }
    return videos;
  }

  // A click on the named button of the current menu, down and up.
  void Click(const char* name)
  {
    auto* menu = dynamic_cast<CMenuBase*>(m_screens->GetCurrentScreen());
    ASSERT_NE(menu, nullptr);
    CInterface* button = menu->GetDialog()->FindControl(name);
    ASSERT_NE(button, nullptr) << name;
    const RECT& r = button->GetRect();
    POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    menu->OnMouseButton(513, at);
    menu->OnMouseButton(514, at);
    m_screens->DrainRetired();
  }

  CDialogInterf* CurrentDialog()
  {
    auto* menu = dynamic_cast<CMenuBase*>(m_screens->GetCurrentScreen());
    return menu != nullptr ? menu->GetDialog() : nullptr;
  }

  FakeApp m_app;
  std::vector<std::string> m_missing;
  std::unique_ptr<CMenuScreens> m_screens;
};

} // namespace

TEST_F(MenuScreensTest, MissingClipsCountAsEndedAndEachIsLoggedOnce)
{
  m_screens->Phase().Restart(true, false);
  EXPECT_EQ(PassVideos(), 2); // "intint01", then "intdal01"
  EXPECT_EQ(m_screens->Phase().GetState(), 2u);
  ASSERT_NE(CurrentDialog(), nullptr);
  EXPECT_NE(CurrentDialog()->FindControl("BTN_SINGLE"), nullptr);
  m_screens->Phase().Restart(true, false);
  PassVideos();
  EXPECT_EQ(m_missing, (std::vector<std::string>{"Menus: video 'intint01' missing from the menu clips\n",
                                                 "Menus: video 'intdal01' missing from the menu clips\n",
                                                 "Menus: video 'dalfix01' missing from the menu clips\n"}));
}

TEST_F(MenuScreensTest, ButtonsOfTheMainAndSingleMenusMoveTheMachine)
{
  const struct
  {
    std::vector<const char*> clicks;
    std::uint32_t state;
    std::vector<std::string> calls;
  } cases[] = {
      {{"BTN_SINGLE"}, 4, {"close", "loopback"}},
      {{"BTN_SINGLE", "BTN_NEW_SKIRMISH"}, 8, {"close", "loopback"}},
      {{"BTN_SINGLE", "BTN_BACK"}, 2, {"close", "loopback", "close"}},
      {{"BTN_MULTI", "BTN_BACK"}, 2, {"close", "close"}},
      {{"BTN_INTRO"}, 2, {"close", "fades"}},
      {{"BTN_QUIT"}, 2, {"close", "quit"}},
  };
  for (const auto& c : cases)
  {
    m_app.calls.clear();
    m_screens->Phase().Restart(true, false);
    PassVideos();
    for (const char* name : c.clicks)
    {
      if (std::string(name) == "BTN_MULTI")
      {
        Click(name); // the protocol menu stands in: continue to the multiplayer menu
        m_screens->Phase().Transition(0);
        m_screens->DrainRetired();
      }
      else
        Click(name);
      PassVideos();
    }
    EXPECT_EQ(m_screens->Phase().GetState(), c.state) << c.clicks.back();
    EXPECT_EQ(m_app.calls, c.calls) << c.clicks.back();
  }
}

TEST_F(MenuScreensTest, EscapeLeavesTheSingleMenuButNotTheMainMenu)
{
  m_screens->Phase().Restart(true, false);
  PassVideos();
  m_screens->GetCurrentScreen()->OnKey(27, 0);
  m_screens->DrainRetired();
  EXPECT_EQ(m_screens->Phase().GetState(), 2u);
  Click("BTN_SINGLE");
  PassVideos();
  EXPECT_EQ(m_screens->Phase().GetState(), 4u);
  m_screens->GetCurrentScreen()->OnKey(27, 0);
  m_screens->DrainRetired();
  EXPECT_EQ(m_screens->Phase().GetState(), 1u); // the short way, over the single menu
  PassVideos();
  EXPECT_EQ(m_screens->Phase().GetState(), 2u);
}

TEST_F(MenuScreensTest, TheLastMenuShowsTheWaitingScreenThenCreatesTheClient)
{
  m_screens->Phase().SetState(21);
  m_screens->Phase().Transition(0);
  EXPECT_NE(dynamic_cast<CWaitInterf*>(m_screens->GetCurrentScreen()), nullptr);
  EXPECT_EQ(m_app.calls, std::vector<std::string>{"client"});
}

TEST_F(MenuScreensTest, WaitingScreensInARowContinueTheFrameSequence)
{
  std::vector<std::string> names;
  for (int screen = 0; screen < 2; ++screen)
  {
    CWaitInterf wait; // shows its first frame at once
    names.push_back(CWaitInterf::PeekFrameName());
    for (int i = 0; i < 3; ++i)
    {
      wait.NextFrame();
      names.push_back(CWaitInterf::PeekFrameName());
    }
  }
  // Eight frames shown in all: the counter never restarts and wraps after 4.
  for (std::size_t i = 1; i < names.size(); ++i)
  {
    int before = names[i - 1][6] - '0';
    int now = names[i][6] - '0';
    EXPECT_EQ(now, (before + 1) % 5) << names[i];
    EXPECT_EQ(names[i].size(), 8u);
  }
}

TEST_F(MenuScreensTest, LordMenuWheelsWrapAndABlankNameIsRefused)
{
  m_screens->Phase().SetState(13);
  m_screens->Phase().Transition(0);
  auto* lord = dynamic_cast<CMenuLord*>(m_screens->GetCurrentScreen());
  ASSERT_NE(lord, nullptr);
  std::string difficulties;
  for (int i = 0; i < 5; ++i)
  {
    difficulties += std::to_string(lord->GetChoice().GetDifficulty());
    Click("BTN_DIFF");
  }
  EXPECT_EQ(difficulties, "01230");
  // The name box and the back button sit in the strip below the pictures:
  // a click on them turns no wheel.
  const int difficulty = lord->GetChoice().GetDifficulty();
  Click("EDIT_LORD_NAME");
  EXPECT_EQ(lord->GetChoice().GetDifficulty(), difficulty);
  EXPECT_EQ(lord->GetChoice().GetLord(), 0);
  Click("BTN_LORD_TYPE");
  Click("BTN_LORD_TYPE");
  Click("BTN_LORD_TYPE");
  EXPECT_EQ(lord->GetChoice().GetLord(), 0);

  const struct
  {
    const char* typed;
    bool refused;
  } names[] = {{"", true}, {"   ", true}, {"  Orlen", false}};
  for (const auto& n : names)
  {
    m_app.calls.clear();
    auto* edit = dynamic_cast<CEditBoxInterf*>(lord->GetDialog()->FindControl("EDIT_LORD_NAME"));
    ASSERT_NE(edit, nullptr);
    edit->SetText(n.typed);
    Click("BTN_CONTINUE");
    EXPECT_EQ(lord->GetBox() != nullptr, n.refused) << '"' << n.typed << '"';
    EXPECT_EQ(m_app.calls,
              n.refused ? std::vector<std::string>{} : std::vector<std::string>{"start   Orlen"});
    if (lord->GetBox() != nullptr)
      lord->GetBox()->OnKey(13, 0); // closing the box keeps the menu
    m_screens->DrainRetired();
    EXPECT_EQ(lord->GetBox(), nullptr);
    EXPECT_EQ(m_screens->GetCurrentScreen(), lord);
  }
}

namespace
{
// The race menu of a new skirmish whose scenario offers the races.
CMenuRace* ShowRaceMenu(CMenuScreens& screens, const std::vector<LRaceCategory>& races)
{
  screens.Phase().Choices().SetRaces(races);
  screens.Phase().SetState(9);
  screens.Phase().Transition(0);
  return dynamic_cast<CMenuRace*>(screens.GetCurrentScreen());
}

// Steps the turntable until it stands still (the clips are missing, so each
// turn ends at its next step).
void SettleTurntable(CMenuScreens& screens, CMenuRace* race)
{
  for (int i = 0; i < 8 && screens.GetCurrentScreen() == race && race->GetTurntable().IsTurning(); ++i)
    race->Step();
}
} // namespace

TEST_F(MenuScreensTest, RaceMenuTurnsPastRacesTheScenarioDoesNotOffer)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  CMenuRace* race = ShowRaceMenu(*m_screens, {LRaceCategory::L_DWARF});
  ASSERT_NE(race, nullptr);
  auto* next = dynamic_cast<CButtonInterf*>(CurrentDialog()->FindControl("BTN_CONTINUE"));
  ASSERT_NE(next, nullptr);
  // It opens turning from the human god past the heretic god.
  EXPECT_TRUE(race->GetTurntable().IsTurning());
  EXPECT_EQ(next->GetState(), IS_DISABLED);
  EXPECT_EQ(CurrentDialog()->FindControl("BTN_NEXT"), nullptr); // its area answers presses instead
  SettleTurntable(*m_screens, race);
  EXPECT_EQ(race->GetTurntable().GetIndex(), 2);
  EXPECT_NE(next->GetState(), IS_DISABLED);
  // Turning on comes back to the dwarves, the previous way too.
  race->Next();
  SettleTurntable(*m_screens, race);
  EXPECT_EQ(race->GetTurntable().GetIndex(), 2);
  race->Previous();
  SettleTurntable(*m_screens, race);
  EXPECT_EQ(race->GetTurntable().GetIndex(), 2);
  Click("BTN_CONTINUE");
  EXPECT_EQ(m_screens->Phase().GetState(), 13u); // the dwarves' video
  EXPECT_EQ(m_screens->Phase().Choices().GetRace(), LRaceCategory::L_DWARF);
}

TEST_F(MenuScreensTest, RaceMenuWithoutAnOfferedRaceGoesBackAfterOneFullTurn)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  CMenuRace* race = ShowRaceMenu(*m_screens, {});
  ASSERT_NE(race, nullptr);
  int steps = 0;
  while (m_screens->GetCurrentScreen() == race && steps < 20)
  {
    race->Step();
    ++steps;
  }
  EXPECT_LE(steps, 4);
  m_screens->DrainRetired();
  EXPECT_EQ(m_screens->Phase().GetState(), 1u); // the short way back to the main menu
}

TEST_F(MenuScreensTest, RaceMenuAreasAreCutByTheirDiagonals)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  CMenuRace* race = ShowRaceMenu(*m_screens, {LRaceCategory::L_HUMAN});
  ASSERT_NE(race, nullptr);
  // The dialog is centred on the 640 by 480 screen it fills: the areas stay
  // where the script puts them. Next: 400,100 to 500,200; previous: 100,100
  // to 200,200.
  const struct
  {
    POINT at;
    int hover;
  } cases[] = {
      {{405, 195}, 1}, // next area, bottom-left: inside its diagonal
      {{495, 105}, 1}, // next area, on the diagonal's top end
      {{495, 190}, 0}, // next area's rectangle, outside the diagonal
      {{195, 195}, 2}, // previous area, bottom-right
      {{105, 190}, 0}, // previous area's rectangle, outside the diagonal
      {{300, 150}, 0}, // between the areas
  };
  for (const auto& c : cases)
    EXPECT_EQ(race->HoverAt(c.at), c.hover) << c.at.x << "," << c.at.y;
}

TEST_F(MenuScreensTest, NewSkirmishKeepsTheChosenScenarioAndGoesOn)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  m_app.exports = (zvtest::RootDir() / "Exports").string();
  m_screens = std::make_unique<CMenuScreens>(m_app, std::make_unique<CMenuVideos>(nullptr, nullptr));
  const CScenarioCatalog& catalog = m_screens->GetCatalog();
  ASSERT_GT(catalog.GetCount(), 0);
  m_screens->Phase().SetState(7);
  m_screens->Phase().Transition(0);
  ASSERT_NE(dynamic_cast<CMenuNewSkirmishSingle*>(m_screens->GetCurrentScreen()), nullptr);
  // A database scenario chosen before is forgotten for the file chosen now.
  m_screens->Phase().Choices().SetScenarioId(CKelmoraID("S999SC0000"));
  Click("BTN_LOAD");
  const CScenarioCatalogEntry* first = catalog.GetEntry(0);
  const CMenuChoices& choices = m_screens->Phase().Choices();
  ASSERT_NE(choices.GetScenarioFile(), nullptr);
  EXPECT_STREQ(choices.GetScenarioFile(), first->path.c_str());
  EXPECT_EQ(choices.GetCampaignId(), CKelmoraID("C000CC0001"));
  EXPECT_STREQ(choices.GetScenarioName(), first->name.c_str());
  EXPECT_EQ(choices.GetRaces(), first->races);
  EXPECT_EQ(choices.GetPlayerCount(), static_cast<int>(first->races.size()));
  EXPECT_EQ(m_screens->Phase().GetState(), 9u); // the video before the race menu
}

TEST_F(MenuScreensTest, NewSkirmishWithoutScenariosOnlyGoesBack)
{
  m_screens->Phase().SetState(7);
  m_screens->Phase().Transition(0);
  auto* load = dynamic_cast<CButtonInterf*>(CurrentDialog()->FindControl("BTN_LOAD"));
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->GetState(), IS_DISABLED);
  Click("BTN_LOAD");
  EXPECT_EQ(m_screens->Phase().GetState(), 8u);
  Click("BTN_BACK");
  EXPECT_EQ(m_screens->Phase().GetState(), 0u); // the long way back
}

namespace
{
// The load menu of the state, over a save folder with a skirmish, a
// campaign game and a skirmish whose saving lord the game does not know.
class LoadMenusTest : public MenuScreensTest
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
    zvtest::SSavedGameFields skirmish;
    ASSERT_TRUE(zvtest::WriteSavedGame((m_saves / "Two Rivers.sg").string(), skirmish));
    zvtest::SSavedGameFields campaign;
    campaign.name = "Chapter one";
    campaign.campaign = CKelmoraID("C000CC0002");
    ASSERT_TRUE(zvtest::WriteSavedGame((m_saves / "Saga.sg").string(), campaign));
    zvtest::SSavedGameFields damaged;
    damaged.name = "Damaged";
    damaged.playerLord = 777;
    ASSERT_TRUE(zvtest::WriteSavedGame((m_saves / "Zz damaged.sg").string(), damaged));
    m_app.saves = m_saves.Path().string();
  }

  CMenuLoad* Show(std::uint32_t state, bool network)
  {
    m_screens->Phase().Choices().SetNetwork(network);
    m_screens->Phase().SetState(state);
    m_screens->Phase().Transition(0);
    return dynamic_cast<CMenuLoad*>(m_screens->GetCurrentScreen());
  }

  static std::vector<std::string> Lines(const CMenuLoad& menu)
  {
    std::vector<std::string> lines;
    for (int i = 0; i < menu.GetCatalog().GetCount(); ++i)
      lines.push_back(CMenuLoad::LineOf(*menu.GetCatalog().GetEntry(i)));
    return lines;
  }

  void Select(CMenuLoad* menu, int line)
  {
    auto* list = dynamic_cast<CTextListBox*>(menu->GetDialog()->FindControl("TLBOX_GAME_SLOT"));
    ASSERT_NE(list, nullptr);
    list->SetSelectedIndex(line);
  }

  void Type(const char* control, const char* text)
  {
    auto* edit = dynamic_cast<CEditBoxInterf*>(CurrentDialog()->FindControl(control));
    ASSERT_NE(edit, nullptr) << control;
    edit->SetText(text);
  }

  zvtest::TempDir m_saves;
};
} // namespace

TEST_F(LoadMenusTest, EachLoadMenuListsTheSavesOfItsPathByFileName)
{
  const struct
  {
    std::uint32_t state;
    bool network;
    const char* menu;
    std::vector<std::string> lines;
  } cases[] = {
      {15, false, "campaign", {"Saga"}},
      {14, false, "skirmish", {"Two Rivers", "Zz damaged"}},
      {14, true, "network skirmish", {"Two Rivers", "Zz damaged"}},
  };
  for (const auto& c : cases)
  {
    CMenuLoad* menu = Show(c.state, c.network);
    ASSERT_NE(menu, nullptr) << c.menu;
    EXPECT_EQ(Lines(*menu), c.lines) << c.menu;
    EXPECT_EQ(dynamic_cast<CMenuLoadSkirmishMulti*>(menu) != nullptr, c.network) << c.menu;
  }
}

TEST_F(LoadMenusTest, ASinglePlaySaveStartsUnderItsOwnNameAndStartsTheGame)
{
  CMenuLoad* menu = Show(14, false);
  ASSERT_NE(menu, nullptr);
  m_app.calls.clear();
  Click("BTN_LOAD");
  menu->Launch(); // the timer's tick
  menu->Launch(); // a second tick does nothing more
  const std::string file = (m_saves / "Two Rivers.sg").string();
  EXPECT_EQ(m_app.calls, std::vector<std::string>{"saved " + file + " as 'Emberfall' '' by Orlen and start"});
  EXPECT_STREQ(m_screens->Phase().Choices().GetScenarioName(), "Emberfall");
  EXPECT_EQ(m_screens->Phase().Choices().GetPlayerCount(), 2);
}

TEST_F(LoadMenusTest, ASaveWithAnUnknownLordGoesBackWithoutAGame)
{
  CMenuLoad* menu = Show(14, false);
  ASSERT_NE(menu, nullptr);
  Select(menu, 1);
  m_app.calls.clear();
  Click("BTN_LOAD");
  EXPECT_EQ(m_app.calls, std::vector<std::string>{"close"});
  EXPECT_EQ(m_screens->Phase().GetState(), 0u);
}

TEST_F(LoadMenusTest, ANetworkSaveTakesTheTypedNamesAndStopsAtTheLobby)
{
  CMenuLoad* menu = Show(14, true);
  ASSERT_NE(menu, nullptr);
  // The game's name follows the selected save.
  auto* game = dynamic_cast<CEditBoxInterf*>(CurrentDialog()->FindControl("EDIT_GAME"));
  ASSERT_NE(game, nullptr);
  EXPECT_STREQ(game->GetText(), "Emberfall");
  m_app.calls.clear();
  Type("EDIT_GAME", "  ");
  Click("BTN_LOAD");
  EXPECT_TRUE(m_app.calls.empty());
  Type("EDIT_GAME", "Evening");
  Type("EDIT_PASSWORD", "key");
  Type("EDIT_NAME", "Brann");
  Click("BTN_LOAD");
  menu->Launch();
  const std::string file = (m_saves / "Two Rivers.sg").string();
  EXPECT_EQ(m_app.calls, std::vector<std::string>{"saved " + file + " as 'Evening' 'key' by Brann"});
  EXPECT_STREQ(m_screens->Phase().Choices().GetSessionName(), "Evening");
}
