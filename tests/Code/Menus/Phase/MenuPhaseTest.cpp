/*
 * Tests the state machine that leads through the menus, from the opening video to the start of a
 * game. The machine never draws or plays anything itself: Transition takes the code with which a
 * video or menu finished, calls the stage and moves to the next state. RecordingStage turns those
 * calls into one string, so a test compares what was asked for, in which order, and the state
 * reached. The outcome also depends on the choices kept in the phase, mainly network and host,
 * which earlier transitions set.
 */
#include "Menus/Phase/CMenuPhase.h"
#include "Menus/Phase/IMenuStage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Writes down what the state machine asks for, one word group per call.
class RecordingStage : public IMenuStage
{
public:
  void PlayVideo(const std::string& video, bool snapshot, bool blackFrames, bool keepLast) override
  {
    // Each flag adds its word only when set, so a video with none of them is written as its bare
    // name, as in "video intint02".
    Add("video " + video + (snapshot ? " snap" : "") + (blackFrames ? " black" : "") +
        (keepLast ? " keep" : ""));
  }
  void ShowMenu(MenuKind kind, const std::string& background) override
  {
    // A dash stands for an empty background, so that a menu without one can be told from a missing
    // word.
    Add(std::string("menu ") + MenuKindName(kind) + " " + (background.empty() ? "-" : background));
  }
  void PlayVideoWithSound(const std::string& video) override { Add("sound-video " + video); }
  void ShowQuickLoad(const std::string& file) override { Add("quick-load " + file); }
  // The answer decides whether StartQuickLobby stays in the lobby state or quits.
  bool ShowQuickLobby() override
  {
    Add("quick-lobby");
    return lobbyConnects;
  }
  void StartFades() override { Add("fades"); }
  void UseLoopbackService() override { Add("loopback"); }
  void RegisterNetSink() override { Add("sink"); }
  void RestartMenuMusic() override { Add("music"); }
  void CloseNetwork() override { Add("close"); }
  bool IsLobbyLaunched() const override { return lobby; }
  bool LobbyWantsHost() const override { return lobbyHost; }
  void Quit() override { Add("quit"); }
  void ShowLostConnection(const char* textId) override { Add(std::string("lost ") + textId); }
  void StartGame() override { Add("start"); }

  // The separator goes between calls and not before the first, so a silent stage leaves an empty
  // string and a repeated call shows up twice.
  void Add(const std::string& call) { calls += (calls.empty() ? "" : "; ") + call; }

  std::string calls;
  // The defaults describe a normal start outside a lobby; tests for a lobby launch set these
  // before StartQuickLobby.
  bool lobby = false;
  bool lobbyHost = false;
  bool lobbyConnects = true;
};

// What one transition must leave behind: the calls made, in order, and the state afterwards.
struct Outcome
{
  std::string calls;
  std::uint32_t state;
};

// Every code a state lists, from a fresh single-play record; any other
// code must leave the state and the screen alone.
const std::map<std::pair<std::uint32_t, int>, Outcome> kListed = {
    {{0, 0}, {"video intdal01 snap", 1}},
    {{1, 0}, {"menu CMenuMain dalfix01", 2}},
    {{2, 0}, {"video intdal02 snap", 3}},
    {{2, 1}, {"menu CMenuProtocol -", 17}},
    {{2, 2}, {"fades", 2}},
    {{2, 3}, {"fades", 2}},
    {{3, 0}, {"loopback; menu CMenuSingle dalfix02", 4}},
    {{4, 0}, {"video intint02", 11}},
    {{4, 1}, {"video intdal03 snap", 15}},
    {{4, 2}, {"video intdal04 snap", 7}},
    {{4, 3}, {"video intdal03 snap", 14}},
    {{5, 0}, {"menu CMenuMulti dalfix05", 6}},
    {{6, 0}, {"menu CMenuNewSkirmishSingle dalfix04", 8}},
    {{6, 1}, {"menu CMenuSession dalfix06", 18}},
    {{7, 0}, {"menu CMenuNewSkirmishSingle dalfix04", 8}},
    {{8, 0}, {"video intint03", 9}},
    {{9, 0}, {"menu CMenuRaceSkirmish noir", 10}},
    {{10, 0}, {"video intinthu", 13}},
    {{10, 1}, {"video intinthe", 13}},
    {{10, 2}, {"video intintdw", 13}},
    {{10, 3}, {"video intintun", 13}},
    {{11, 0}, {"menu CMenuRaceCampaign noir", 12}},
    {{12, 0}, {"video intinthu", 13}},
    {{12, 1}, {"video intinthe", 13}},
    {{12, 2}, {"video intintdw", 13}},
    {{12, 3}, {"video intintun", 13}},
    {{13, 0}, {"menu CMenuLord intlord", 21}},
    {{14, 0}, {"menu CMenuLoadSkirmishSingle dalfix03", 21}},
    {{15, 0}, {"menu CMenuLoadCampaign dalfix03", 21}},
    {{16, 0}, {"menu CMenuProtocol -", 17}},
    {{17, 0}, {"menu CMenuMulti dalfix05", 6}},
    {{18, 0}, {"sink; sink; menu CMenuLobbyJoin noir", 21}},
    {{19, 0}, {"menu CMenuNewSkirmishSingle dalfix04", 8}},
    {{20, 0}, {"sink; menu CMenuLobbyJoin noir", 21}},
    {{21, 0}, {"start", 21}},
    {{22, 0}, {"music; video intint01 black keep", 0}},
    {{23, 0}, {"music; video intint01 black keep", 0}},
};

// Goes beyond the listed codes on both sides, with -1 and 100, so codes that a state does not know
// are tried as well.
const std::vector<int> kCodes = {-1, 0, 1, 2, 3, 4, 5, 100};

Outcome Expected(std::uint32_t state, int code)
{
  // The table goes first because states 6 and 19 have both listed codes and a rule for the rest.
  // State 6 with code 1 is found here, while code 2 or -1 falls through to the load menu.
  auto it = kListed.find({state, code});
  if (it != kListed.end())
    return it->second;
  if (state == 6) // the multiplayer menu's every other code is "load"
    return {"menu CMenuLoadSkirmishSingle dalfix03", 21};
  if (state == 19) // the quick lobby: any non-zero code joins the lobby
    return {"sink; menu CMenuLobbyJoin noir", 21};
  // An unlisted code asks nothing of the stage and keeps the state.
  return {"", state};
}

TEST(MenuPhase, EveryStateWithEveryCode)
{
  for (std::uint32_t state = 0; state < CMenuPhase::kStateCount; ++state)
    for (int code : kCodes)
    {
      // Each pair gets its own stage and phase, since a transition can change the choices and with
      // them later outcomes. State 8 with code 0, for instance, plays a video in single play but
      // opens a lobby in a network game.
      RecordingStage stage;
      CMenuPhase phase(&stage);
      phase.SetState(state);
      phase.Transition(code);
      Outcome want = Expected(state, code);
      EXPECT_EQ(stage.calls, want.calls) << "state " << state << " code " << code;
      EXPECT_EQ(phase.GetState(), want.state) << "state " << state << " code " << code;
    }
}

TEST(MenuPhase, StatesOutsideTheMachineIgnoreEveryCode)
{
  // 24 is the first number after the highest listed state, 23.
  for (std::uint32_t state : {24u, 1000u})
    for (int code : kCodes)
    {
      RecordingStage stage;
      CMenuPhase phase(&stage);
      phase.SetState(state);
      phase.Transition(code);
      EXPECT_EQ(stage.calls, "");
      EXPECT_EQ(phase.GetState(), state);
    }
}

// Drives the machine with one code per step and keeps the states passed.
std::vector<std::uint32_t> Walk(CMenuPhase& phase, const std::vector<int>& codes)
{
  // The starting state is kept too, so the result is one longer than the list of codes.
  std::vector<std::uint32_t> states{phase.GetState()};
  for (int code : codes)
  {
    phase.Transition(code);
    states.push_back(phase.GetState());
  }
  return states;
}

TEST(MenuPhase, WaysToStartAGamePassEveryStateInOrder)
{
  // One route through the menus: the codes fed in and the states passed, beginning with the state
  // before the first code.
  struct Way
  {
    const char* name;
    std::vector<int> codes;
    std::vector<std::uint32_t> states;
  };
  // The same state can lead to different places. A new skirmish goes from 8 to 9 to choose a race,
  // whereas the host goes from 8 straight to 21, because code 1 in state 2 made it a network game.
  const Way ways[] = {
      // main: single; video; single: new skirmish; video; scenario; video;
      // race 2; race video; lord.
      {"new skirmish", {0, 0, 0, 0, 2, 0, 0, 0, 2, 0}, {0, 1, 2, 3, 4, 7, 8, 9, 10, 13, 21}},
      {"new campaign", {0, 0, 0, 0, 0, 0, 1, 0}, {0, 1, 2, 3, 4, 11, 12, 13, 21}},
      {"load campaign", {0, 0, 0, 0, 1, 0}, {0, 1, 2, 3, 4, 15, 21}},
      {"load skirmish", {0, 0, 0, 0, 3, 0}, {0, 1, 2, 3, 4, 14, 21}},
      // main: multiplayer; protocol continues; multi: host; scenario.
      {"host", {0, 0, 1, 0, 0, 0}, {0, 1, 2, 17, 6, 8, 21}},
      {"join", {0, 0, 1, 0, 1, 0}, {0, 1, 2, 17, 6, 18, 21}},
      {"host a saved game", {0, 0, 1, 0, 2, 0}, {0, 1, 2, 17, 6, 20, 21}},
  };
  for (const Way& way : ways)
  {
    RecordingStage stage;
    CMenuPhase phase(&stage);
    // Restart puts the machine in state 0, where each list of states begins.
    phase.Restart(true, false);
    EXPECT_EQ(Walk(phase, way.codes), way.states) << way.name;
    // Drops the calls of the walk, so that the comparison sees just what state 21 does with code
    // 0.
    stage.calls.clear();
    phase.Transition(0);
    EXPECT_EQ(stage.calls, "start") << way.name;
  }
}

TEST(MenuPhase, NetworkPathsShowTheirOwnMenus)
{
  RecordingStage stage;
  CMenuPhase phase(&stage);
  // Starts at state 2 instead of jumping to state 6, because it is the multiplayer code that marks
  // the game as a network game. Without that mark state 6 would show the single-play menus.
  phase.SetState(2);
  phase.Transition(1); // multiplayer
  EXPECT_TRUE(phase.Choices().IsNetwork());
  // Choosing multiplayer already makes this side the host, before the menu with host and join is
  // reached.
  EXPECT_TRUE(phase.Choices().IsHost());
  phase.Transition(0); // protocol continues
  stage.calls.clear();
  phase.Transition(0); // host
  EXPECT_EQ(stage.calls, "menu CMenuNewSkirmishMulti dalfix04");
  stage.calls.clear();
  phase.Transition(0); // scenario chosen: straight to the hosting lobby
  EXPECT_EQ(stage.calls, "sink; menu CMenuLobbyHost noir");

  // Loading gets a machine of its own, because the first one has already moved on to the hosting
  // lobby.
  RecordingStage loadStage;
  CMenuPhase load(&loadStage);
  load.SetState(2);
  load.Transition(1);
  load.Transition(0);
  load.Transition(2); // load
  // In a network game the load choice stops at 20, from where the hosting lobby opens; in single
  // play the same code leads directly to 21.
  EXPECT_EQ(load.GetState(), 20u);
  loadStage.calls.clear();
  load.Transition(0);
  EXPECT_EQ(loadStage.calls, "sink; menu CMenuLobbyHost noir");
}

TEST(MenuPhase, LobbyLaunchHostsThroughTheLobbyMenuAndQuitsInsteadOfReturning)
{
  RecordingStage stage;
  // The stage must give its lobby answers before StartQuickLobby is called, which takes network
  // and host from them.
  stage.lobby = true;
  stage.lobbyHost = true;
  CMenuPhase phase(&stage);
  phase.StartQuickLobby();
  EXPECT_EQ(phase.GetState(), 19u);
  EXPECT_TRUE(phase.Choices().IsNetwork());
  EXPECT_TRUE(phase.Choices().IsHost());
  phase.Transition(0);
  // The lobby launch has its own skirmish menu, different from the one of an ordinary network
  // host.
  EXPECT_EQ(stage.calls, "quick-lobby; menu CMenuNewSkirmishMultiLobby dalfix04");
  stage.calls.clear();
  // After a lobby launch there is no main menu to go back to: the way to the start only quits, and
  // the state stays at 8.
  phase.GoToStart(true, false);
  EXPECT_EQ(stage.calls, "quit");
  EXPECT_EQ(phase.GetState(), 8u);
}

// A lobby connection that cannot be completed ends the program.
TEST(MenuPhase, ALobbyLaunchThatCannotConnectQuits)
{
  RecordingStage stage;
  stage.lobby = true;
  stage.lobbyConnects = false;
  CMenuPhase phase(&stage);
  phase.StartQuickLobby();
  // The failed connection is followed by quitting within the same call, with no menu in between.
  EXPECT_EQ(stage.calls, "quick-lobby; quit");
  EXPECT_FALSE(phase.Choices().IsHost());
}

TEST(MenuPhase, RestartTakesTheLongOrTheShortWay)
{
  RecordingStage stage;
  CMenuPhase phase(&stage);
  phase.SetState(10);
  // With the first flag set, the way back begins at state 0 with the opening video. Below, with it
  // cleared, state 0 is passed over and the video that leads from it to the main menu plays at
  // once. Both close the network first.
  phase.GoToStart(true, false);
  EXPECT_EQ(stage.calls, "close; video intint01 black keep");
  EXPECT_EQ(phase.GetState(), 0u);
  stage.calls.clear();
  phase.SetState(4);
  phase.GoToStart(false, true);
  EXPECT_EQ(stage.calls, "close; video intdal01 snap");
  EXPECT_EQ(phase.GetState(), 1u);
}

TEST(MenuPhase, IntroAndCreditsReturnThroughTheOpeningVideoWithTheMusic)
{
  for (int code : {2, 3})
  {
    RecordingStage stage;
    CMenuPhase phase(&stage);
    phase.SetState(2);
    phase.Transition(code);
    // The code by itself only starts the fades and leaves the machine in state 2. The end of the
    // fade moves it to 22 or 23 and plays the video, so this call has to come after the choice.
    phase.OnFadeEnd();
    EXPECT_EQ(phase.GetState(), code == 2 ? 22u : 23u);
    phase.Transition(0);
    EXPECT_EQ(stage.calls, std::string("fades; sound-video ") + (code == 2 ? "intro" : "credits") +
                               "; music; video intint01 black keep");
    EXPECT_EQ(phase.GetState(), 0u);
    // Two finished videos, from 0 to 1 and from 1 to 2, bring the main menu back.
    phase.Transition(0);
    phase.Transition(0);
    EXPECT_EQ(phase.GetState(), 2u);
  }
}

TEST(MenuPhase, OnlyTheServerOrTheLocalPlayerLeavingIsReported)
{
  // The host ending its game and the player being sent away each say so.
  const struct
  {
    std::uint32_t left;
    std::string box;
  } cases[] = {{1, "lost X006TA0082"}, {7, "lost X006TA0085"}, {2, ""}, {0, ""}};
  for (const auto& c : cases)
  {
    RecordingStage stage;
    CMenuPhase phase(&stage);
    phase.SetState(20);
    // The second argument is the local player, here 7. Player 1 leaving and player 7 leaving have
    // texts of their own; others, such as 2 or 0, open no box.
    phase.OnPlayerLeft(c.left, 7);
    EXPECT_EQ(stage.calls, c.box) << c.left;
  }
  // A link cut, a host fallen silent and the host dropping this side each
  // say theirs.
  const struct
  {
    NetLoss loss;
    std::string box;
  } losses[] = {{NetLoss::kCut, "lost X006TA0083"},
                {NetLoss::kSilent, "lost X006TA0084"},
                {NetLoss::kDropped, "lost X006TA0120"},
                {NetLoss::kRefused, "lost X006TA0121"}};
  for (const auto& c : losses)
  {
    RecordingStage stage;
    CMenuPhase phase(&stage);
    phase.SetState(20);
    phase.OnSessionLost(c.loss);
    EXPECT_EQ(stage.calls, c.box);
  }
  RecordingStage stage;
  CMenuPhase phase(&stage);
  phase.SetState(21);
  // The box only informs; closing it is what shuts the network and returns to the opening video.
  phase.OnLostConnectionBoxClosed();
  EXPECT_EQ(stage.calls, "close; video intint01 black keep");
}

TEST(MenuChoices, ChoosingADatabaseScenarioForgetsTheFileChosenBefore)
{
  CMenuChoices choices;
  // No file is a null pointer, whereas a missing player name is an empty string, so callers must
  // test the two differently.
  EXPECT_EQ(choices.GetScenarioFile(), nullptr);
  EXPECT_EQ(choices.GetScenarioId(), CKelmoraID::Invalid());
  EXPECT_EQ(choices.GetCampaignId(), CKelmoraID::Invalid());
  EXPECT_STREQ(choices.GetPlayerName(), "");
  choices.SetScenarioFile("Exports/Two Rivers.sg");
  ASSERT_NE(choices.GetScenarioFile(), nullptr);
  CKelmoraID id = CKelmoraID::FromParts(2, 1, 5, 3);
  // File and id exclude each other: setting the id must reset the file to null, or the earlier
  // choice would still be found.
  choices.SetScenarioId(id);
  EXPECT_EQ(choices.GetScenarioFile(), nullptr);
  EXPECT_EQ(choices.GetScenarioId(), id);
}

TEST(MenuChoices, CampaignRaceMenuAlwaysOffersAllFourRaces)
{
  RecordingStage stage;
  CMenuPhase phase(&stage);
  phase.SetState(11);
  phase.Transition(0);
  // The phase is fresh and no scenario has been chosen, so the four races cannot come from one.
  EXPECT_EQ(phase.Choices().GetRaces().size(), 4u);
}

} // namespace

// A saved game handed back by the running game shows no menu: the quick
// load stands in the last state, a single-play game, and its granted start
// leads to the client.
TEST(MenuPhase, QuickLoadStandsInTheLastStateAndStartsTheClient)
{
  RecordingStage stage;
  CMenuPhase phase(&stage);
  // Sets a leftover network mark on purpose; the quick load has to clear it, since it runs as a
  // single-play game.
  phase.Choices().SetNetwork(true);
  phase.StartQuickLoad("/saves/QuickSave.sg");
  EXPECT_EQ(phase.GetState(), 21u);
  EXPECT_FALSE(phase.Choices().IsNetwork());
  EXPECT_EQ(stage.calls, "quick-load /saves/QuickSave.sg");
  stage.calls.clear();
  // The quick load itself does not start the game. Code 0 in state 21 does, as at the end of every
  // other way through the menus.
  phase.Transition(0);
  EXPECT_EQ(stage.calls, "start");
}
