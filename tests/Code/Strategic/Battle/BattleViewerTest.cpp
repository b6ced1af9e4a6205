// The battle screen on the interface tests' fixture with the content's own
// dialog: results of every kind played on a fake clock (each step is one
// animation tick of the screen's engine and one idle pass), the sample game
// data's units in a battle of two stacks.
#include "BattleScene.h"
#include "Dialogs/DialogFixture.h"
#include "SampleGlobals.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include "App/Startup/LoadInterfText.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Content/Media/SmackEncoder.h"
#include "Engine/Display/SystemPalette.h"
#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/C2DEngineMapImpl.h"
#include "Engine/Video/CSmackAnim.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "ImgLib/Tables/ImgData.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Tasks/CNullTask.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITaskManagerHolder.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"
#include "Platform/Os/FileHandles.h"
#include "Server/Rules/CBattleState.h"
#include "Strategic/Battle/Layout/BattleLayout.h"
#include "Strategic/Battle/Playback/CBatPlayback.h"
#include "Strategic/Battle/Screen/CBatViewer.h"
#include "Strategic/Battle/Screen/IBatNotify.h"
#include "Strategic/Battle/Task/CTaskBattle.h"
#include "Strategic/Battle/Task/IBattleTaskHost.h"
#include "VisitorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace
{
// These codes go into BattleResultRecord::action. The gap at 1 is kSkip, declared further down
// next to the tests that use it. Code 0 also comes back from the screen: a click on a target
// reports action 0.
constexpr int kAttack = 0;
constexpr int kRetreatChosen = 2;
constexpr int kLeave = 3;
constexpr int kParalysisEnds = 4;
constexpr int kPetrificationEnds = 5;
constexpr int kSurrender = 6;

// Stands in for the screen's listener and only records what it is told, so a test can read it
// between steps. PlayToEnd waits on the shown counter, and the tests compare it with the number of
// results played to find a result reported twice or not at all.
class CNotifyLog : public IBatNotify
{
public:
  void SendBattleAction(const CBattleState&, int action, const CKelmoraID& target) override
  {
    // The state passed along is dropped; only the action and its target are kept, in the order of
    // the calls.
    actions.emplace_back(action, target);
  }
  void OnResultShown() override { ++shown; }
  void OnViewerClosed() override { ++closed; }

  std::vector<std::pair<int, CKelmoraID>> actions;
  int shown = 0;
  int closed = 0;
};

// The content's battle dialog, its pictures replaced by the fixture's.
std::string BattleScript()
{
  // The real dialog is read from the source tree, so a control renamed or moved there shows up in
  // these tests. The text is changed in memory only.
  std::ifstream file(zvtest::SourceDir() / "Content" / "Interface" / "Interf" / "BattleScreen.dlg");
  std::stringstream text;
  text << file.rdbuf();
  std::string script = text.str();
  const std::pair<std::string, std::string> pictures[] = {
      {"GI018", "BACK1"}, {"BTNN", "BTN_N"}, {"BTNH", "BTN_H"}, {"BTNP", "BTN_P"}, {"BTND", "BTN_D"}};
  // Each name is replaced wherever it occurs. The search goes on behind the inserted text, so a
  // replacement is not searched again and the loop ends even if a new name should contain the old
  // one: "BTNN" found at 10 becomes "BTN_N", and the next search starts at 15.
  for (const auto& [from, to] : pictures)
    for (std::size_t at = script.find(from); at != std::string::npos; at = script.find(from, at + to.size()))
      script.replace(at, from.size(), to);
  return script;
}

// A stack of the player 2 (a lieutenant at 0, two spearmen at 2 and 4)
// against a neutral stack of the same.
class BattleViewer : public zvtest::DialogFixture
{
protected:
  BattleViewer() : DialogFixture(true)
  {
    // Googletest's fatal assertions do not compile in a constructor, so the set-up uses EXPECT: a
    // failed load is recorded, the set-up goes on, and the test body still runs.
    EXPECT_EQ(zvtest::LoadSampleGlobals().code, 0);
    std::uint8_t palette[1024];
    GetSystemPalette(palette);
    InitInterfUtils(m_dialogs.get(), palette);
    SetInterfErrorOutput(false, m_log.get());
    Load(BattleScript());
    const std::string root = zvtest::RootDir().string();
    EXPECT_TRUE(
        LoadInterfText("Tapp.dbf", (zvtest::RootDir() / "Interf").string().c_str(), 0, m_log.get()).ok);
    SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
    EXPECT_TRUE(ImgData::Load((zvtest::RootDir() / "Imgdata").string().c_str(), environment.Get()).ok);
    m_attacker = m_scene.AddStack("G000UU1101", 2, {33, 33}, 0);
    m_defender = m_scene.AddStack("G000UU1101", 0, {34, 34}, 0);
    for (const CKelmoraID& stack : {m_attacker, m_defender})
    {
      // Position 0 is taken by the leader that AddStack made. The odd positions stay empty, which
      // leaves 1 free for the units that some tests add behind a leader.
      m_scene.AddUnit(stack, "G000UU1011", 2);
      m_scene.AddUnit(stack, "G000UU1011", 4);
    }
    // Made last, when both stacks have their units. A test that wants other stacks assigns a new
    // state before it calls Open, because the screen is built from this member.
    m_state = CBattleState(m_scene.Map(), m_attacker, m_defender);
  }
  ~BattleViewer() override
  {
    // The screen has to go before the texts and the interface helpers it was opened with are taken
    // down. Left to the member's own destruction it would outlive both, since members are
    // destroyed after this body has run.
    m_viewer.reset();
    ReleaseInterfText();
    InitInterfUtils(nullptr, nullptr);
  }

  void Open(bool withChat = false)
  {
    // The assignment builds the new screen before it destroys the old one. Tests that open several
    // screens in a loop therefore reset m_viewer at the end of each round, so that two screens do
    // not exist at once.
    m_viewer = std::make_unique<CBatViewer>(nullptr, m_state, m_scene.Map(), 16, &m_notify, withChat);
    m_viewer->GetEngine()->EnableAnimation(true);
    // The fake clock starts where the shell's stands.
    m_now = CUIManager::Get()->GetTime();
  }

  // Takes the id from the opened screen, so Open must come first. An empty slot gives a default id
  // instead of an access to an empty optional, and the test then fails on its own comparison.
  CKelmoraID Unit(bool attacker, int position) const
  {
    return m_viewer->GetUnitAt(attacker, position).value_or(CKelmoraID());
  }

  // One tick of the fake clock: the engine animates, the screen idles.
  void Step()
  {
    // The order matters: the clock moves first, so the tick and the idle pass both belong to the
    // new time, and the engine ticks before the screen idles, so an animation that ends in this
    // tick can be noticed in the same step.
    m_now += 67;
    CUIManager::Get()->RecordPass(m_now, POINT{});
    // The tick is called on the implementation class, not on what GetMap returns. The cast is
    // unchecked and relies on the engine's map being a C2DEngineMapImpl.
    static_cast<C2DEngineMapImpl*>(m_viewer->GetEngine()->GetMap())->OnTick();
    m_viewer->OnIdle();
  }

  // Steps until the result is reported shown; answers the steps taken.
  int PlayToEnd(int limit = 60)
  {
    // Compares with the count at the call, so it works for the second and later results of a
    // screen as well. A result already reported inside ShowResult would be part of this count, and
    // the loop would then run to the limit. At the limit it answers 60 instead of hanging, which
    // breaks upper bounds such as 19.
    const int before = m_notify.shown;
    int steps = 0;
    while (m_notify.shown == before && steps < limit)
    {
      Step();
      ++steps;
    }
    return steps;
  }

  // Leaves the entry list empty; the caller adds one BattleResultEntry for each struck unit, made
  // of the unit, the missed flag, the immune flag and the amount. The side is given apart from the
  // id and has to match the stack the unit stands in.
  BattleResultRecord Result(int action, const CKelmoraID& acting, bool attacker)
  {
    BattleResultRecord result;
    result.action = action;
    result.actingUnitId = acting;
    result.actingIsAttacker = attacker ? 1 : 0;
    return result;
  }

  zvtest::BattleScene m_scene;
  CKelmoraID m_attacker, m_defender;
  CBattleState m_state;
  CNotifyLog m_notify;
  // Declared after the scene, the state and the log the screen is given, so that even without the
  // reset in the destructor it would be destroyed before them.
  std::unique_ptr<CBatViewer> m_viewer;
  // The starting value is replaced by Open, which takes over the shell's time so that the first
  // step moves the clock forward from there.
  std::uint32_t m_now = 1000;
};

// Sets the resting values the later tests return to: face mode 0 and an empty text. The check for
// a unit is fatal because the lines after it ask about that very slot.
TEST_F(BattleViewer, TheScreenOpensWithEveryUnitItsFaceAndItsHitPoints)
{
  Open();
  for (const bool attacker : {true, false})
    for (const int position : {0, 2, 4})
    {
      ASSERT_TRUE(m_viewer->GetUnitAt(attacker, position).has_value()) << attacker << " " << position;
      EXPECT_GT(m_viewer->GetHitPoints(attacker, position), 0);
      EXPECT_EQ(m_viewer->GetFaceMode(attacker, position), 0);
      EXPECT_EQ(m_viewer->GetEffectText(attacker, position), "");
    }
  EXPECT_FALSE(m_viewer->GetUnitAt(true, 1).has_value());
  EXPECT_FALSE(m_viewer->HasCloseButton()) << "the close button comes at the end of the battle";
}

// The three cases run on one screen against the same unit, so its hit points carry over and are
// read afresh for each case. The missed and the immune case also carry an amount of 5, which shows
// that the flags outweigh it: nothing is lost.
TEST_F(BattleViewer, EachHitShowsItsTextAndFaceForSeventeenStepsThenTheResultIsShown)
{
  Open();
  const struct
  {
    const char* name;
    bool missed, immune;
    int amount;
    std::string text;
    int face;
    int hitPointsLost;
  } cases[] = {
      {"hit", false, false, 5, "-5", 2, 5},
      {"missed", true, false, 5, "Missed", 3, 0},
      {"immune", false, true, 5, "Immune", 4, 0},
  };
  for (const auto& c : cases)
  {
    const int before = m_viewer->GetHitPoints(false, 2);
    BattleResultRecord result = Result(kAttack, Unit(true, 0), true);
    // The flags are bytes, and a braced initialiser refuses an int that is not a constant. Both
    // arms are therefore written as uint8_t, which keeps the whole expression a uint8_t.
    result.entries.push_back(BattleResultEntry{Unit(false, 2), c.missed ? uint8_t{1} : uint8_t{0},
                                               c.immune ? uint8_t{1} : uint8_t{0}, c.amount});
    m_viewer->ShowResult(m_state, result, nullptr, {});
    EXPECT_EQ(m_viewer->GetEffectText(false, 2), c.text) << c.name;
    EXPECT_EQ(m_viewer->GetFaceMode(false, 2), c.face) << c.name;
    // The hit points change within ShowResult, before any step; only the face and the text need
    // time to run out.
    EXPECT_EQ(m_viewer->GetHitPoints(false, 2), before - c.hitPointsLost) << c.name;
    const int steps = PlayToEnd();
    EXPECT_GE(steps, 17) << c.name << ": the face effect lasts 17 steps";
    EXPECT_LE(steps, 19) << c.name << ": and the result ends two idle passes later";
    EXPECT_EQ(m_viewer->GetFaceMode(false, 2), 0) << c.name;
    EXPECT_EQ(m_viewer->GetEffectText(false, 2), "") << c.name;
    for (int i = 0; i < 5; ++i)
      Step();
    // The index of the case is its address minus the start of the array, which works only because
    // the loop takes a reference. The third case has index 2 and expects 3 reports, so an extra
    // one from any earlier case or from the five idle steps is caught here.
    EXPECT_EQ(m_notify.shown, static_cast<int>(&c - cases) + 1) << c.name << ": reported once";
  }
}

TEST_F(BattleViewer, AUnitBroughtBelowZeroFallsBeforeTheResultIsShown)
{
  Open();
  const int hitPoints = m_viewer->GetHitPoints(false, 4);
  BattleResultRecord result = Result(kAttack, Unit(true, 0), true);
  // The amount goes past what the unit has left. With 100 hit points it would be 130, and the
  // screen then holds -30: the value is kept below zero and not cut off there.
  result.entries.push_back(BattleResultEntry{Unit(false, 4), 0, 0, hitPoints + 30});
  m_viewer->ShowResult(m_state, result, nullptr, {});
  EXPECT_EQ(m_viewer->GetHitPoints(false, 4), -30);
  Step();
  EXPECT_EQ(m_viewer->GetFaceMode(false, 4), 10) << "the grave and the dead face";
  PlayToEnd();
  EXPECT_EQ(m_viewer->GetFaceMode(false, 4), 10) << "a dead face keeps its mode";
}

// None of these results lists a struck unit, so no face effect holds them up. All four use the
// same slot, and the one that puts marker 7 on it comes last because the others expect the slot to
// have no marker (-1).
TEST_F(BattleViewer, ResultsWithoutAnimationFinishOnTheNextIdlePasses)
{
  Open();
  const struct
  {
    const char* name;
    int action;
    int marker;
  } cases[] = {
      {"retreat chosen", kRetreatChosen, -1},
      {"paralysis ends", kParalysisEnds, -1},
      {"petrification ends", kPetrificationEnds, -1},
      {"the unit leaves", kLeave, 7},
  };
  for (const auto& c : cases)
  {
    m_viewer->ShowResult(m_state, Result(c.action, Unit(true, 2), true), nullptr, {});
    EXPECT_LE(PlayToEnd(), 2) << c.name;
    EXPECT_EQ(m_viewer->GetMarkerState(true, 2), c.marker) << c.name;
  }
  EXPECT_EQ(m_notify.shown, 4);
}

TEST_F(BattleViewer, SurrenderFellsEveryListedUnitAndPlaysEachTypesHitSoundOnce)
{
  Open();
  BattleResultRecord result = Result(kSurrender, Unit(false, 0), false);
  // The listed amounts are 0 on purpose: for a surrender the screen takes away whatever each
  // listed unit has left, and the text shows that loss.
  for (const int position : {0, 2, 4})
    result.entries.push_back(BattleResultEntry{Unit(false, position), 0, 0, 0});
  m_viewer->ShowResult(m_state, result, nullptr, {});
  for (const int position : {0, 2, 4})
  {
    EXPECT_EQ(m_viewer->GetHitPoints(false, position), 0);
    EXPECT_EQ(m_viewer->GetEffectText(false, position).front(), '-');
  }
  PlayToEnd();
  for (const int position : {0, 2, 4})
    EXPECT_EQ(m_viewer->GetFaceMode(false, position), 10) << position;
  const PlaybackRules::HitSounds& sounds = m_viewer->GetPlayback().GetLastHitSounds();
  // Each pair is a unit type and how often its sound plays, in the order in which the types first
  // occur in the entries. Position 0 holds the lieutenant, so its type leads; the spearmen at 2
  // and 4 share one play here, while an ordinary attack on the same units plays theirs twice.
  const std::vector<std::pair<CKelmoraID, int>> once = {{CKelmoraID("G000UU1101"), 1},
                                                        {CKelmoraID("G000UU1011"), 1}};
  EXPECT_EQ(sounds.hits, once) << "one hit sound for each of the two unit types";
}

TEST_F(BattleViewer, ThreeUnitsOfOneTypeStruckPlayItsHitSoundTwice)
{
  Open();
  // The striker is on the defender's side, so the entries name the attacker's units. Three are
  // struck, which is one more than the two plays allowed for the striker's own sound and so puts
  // that limit to the test.
  BattleResultRecord result = Result(kAttack, Unit(false, 0), false);
  for (const int position : {0, 2, 4})
    result.entries.push_back(BattleResultEntry{Unit(true, position), 0, 0, 1});
  m_viewer->ShowResult(m_state, result, nullptr, {});
  // Two spearmen and a lieutenant struck by the neutral lieutenant.
  const PlaybackRules::HitSounds& sounds = m_viewer->GetPlayback().GetLastHitSounds();
  const std::vector<std::pair<CKelmoraID, int>> plays = {{CKelmoraID("G000UU1101"), 1},
                                                         {CKelmoraID("G000UU1011"), 2}};
  EXPECT_EQ(sounds.hits, plays);
  EXPECT_EQ(sounds.individual, 2) << "the attacker's own sound at most twice";
  PlayToEnd();
}

TEST_F(BattleViewer, TheLastResultShowsTheExperienceAndTheCloseButtonInTheSamePass)
{
  Open();
  // A copy, so that the experience is known only to the state handed over with the last result and
  // the fixture's own state stays as it was.
  CBattleState end = m_state;
  end.SetUnitXpGain(Unit(true, 0), 40);
  const CKelmoraID winner = m_attacker;
  BattleResultRecord result = Result(kAttack, Unit(true, 0), true);
  // The only entry is a miss. It keeps the result running for the length of the face effect
  // without changing any hit points, which leaves time to see that the close button is not there
  // yet.
  result.entries.push_back(BattleResultEntry{Unit(false, 0), 1, 0, 0});
  // The pointer to a winner is what makes this the last result; with nullptr, as in the tests
  // before, the battle goes on.
  m_viewer->ShowResult(end, result, &winner, {});
  EXPECT_TRUE(m_viewer->IsBattleEnded());
  const int before = m_notify.shown;
  // The button is checked before each step, so it is known to be missing right up to the step that
  // reports the result, and the checks after the loop look at the screen as that same step left
  // it.
  while (m_notify.shown == before)
  {
    EXPECT_FALSE(m_viewer->HasCloseButton());
    Step();
  }
  EXPECT_TRUE(m_viewer->HasCloseButton());
  // Watched from no side, the end says which side won.
  EXPECT_NE(m_viewer->GetOutcomeText().find(InterfText(CKelmoraID("X008TA0015"))), std::string::npos)
      << m_viewer->GetOutcomeText();
  EXPECT_EQ(m_viewer->GetEffectText(true, 0), "+40 XP");
  EXPECT_EQ(m_viewer->GetFaceMode(true, 0), 11);
  EXPECT_EQ(m_viewer->GetEffectText(true, 2), "") << "no gain, no text";
  m_viewer->OnKey(13, 0);
  EXPECT_EQ(m_notify.closed, 1) << "Enter closes once the close button is there";
  // The screen deletes itself at the top of the next loop pass.
  m_viewer.release();
  // Carries out the deletion that closing has only queued. The unique_ptr had to give the screen
  // up first, or the fixture's destructor would delete it a second time.
  DrainDeleteLater();
}

TEST_F(BattleViewer, AStrikerWithoutTargetIsToldWhyUntilItsNextChoice)
{
  Open();
  EXPECT_EQ(m_viewer->GetOutcomeText(), "") << "no outcome before the end";
  // The last argument lists the positions in the target stack that may be chosen. An empty list
  // still makes a choice for the unit, but one without target areas, and the reason is written on
  // the unit itself.
  m_viewer->ChooseAction(m_state, Unit(true, 2), {1, 2}, m_defender, {});
  EXPECT_EQ(m_viewer->GetTargetCount(), 0u);
  EXPECT_EQ(m_viewer->GetEffectText(true, 2), InterfText(CKelmoraID("X008TA0012")));
  // The next choice belongs to another unit, and it is this call that takes the text off the first
  // one.
  m_viewer->ChooseAction(m_state, Unit(true, 0), {1, 2}, m_defender, {0});
  EXPECT_EQ(m_viewer->GetEffectText(true, 2), "");
  EXPECT_EQ(m_viewer->GetEffectText(true, 0), "") << "a unit with a target is told nothing";
}

TEST_F(BattleViewer, AChoiceOffersTheTargetsAndAClickOnOneAttacksIt)
{
  Open();
  m_viewer->ChooseAction(m_state, Unit(true, 0), {1, 2}, m_defender, {0, 2});
  ASSERT_EQ(m_viewer->GetTargetCount(), 2u);
  // The target areas are numbered in the order of the positions handed in, not by position: index
  // 1 is the unit at position 2. The clicks go to the middle of each area, well away from its
  // edges.
  const RECT first = m_viewer->GetTargetRect(0);
  const RECT second = m_viewer->GetTargetRect(1);
  const POINT inFirst{(first.left + first.right) / 2, (first.top + first.bottom) / 2};
  const POINT inSecond{(second.left + second.right) / 2, (second.top + second.bottom) / 2};
  // Pressed on one, released on the other: no choice.
  m_viewer->OnMouseButton(WM_LBUTTONDOWN, inFirst);
  m_viewer->OnMouseButton(WM_LBUTTONUP, inSecond);
  EXPECT_TRUE(m_notify.actions.empty());
  // Press and release now fall into the same area. The failed attempt before must not leave
  // anything behind, so exactly one action is expected, with the code 0 of kAttack.
  m_viewer->OnMouseButton(WM_LBUTTONDOWN, inSecond);
  m_viewer->OnMouseButton(WM_LBUTTONUP, inSecond);
  ASSERT_EQ(m_notify.actions.size(), 1u);
  EXPECT_EQ(m_notify.actions[0].first, 0);
  EXPECT_EQ(m_notify.actions[0].second, Unit(false, 2));
  EXPECT_EQ(m_viewer->GetTargetCount(), 0u) << "the choice clears the targets";
}
// The walls of a city stand before its defenders, as many as the village's
// size, the others gone from the screen; a battle in the open keeps the
// screen's own walls.
TEST_F(BattleViewer, ACityDefenderShowsTheWallsOfItsVillagesSize)
{
  const struct
  {
    const char* what;
    CKelmoraID defender;
    int walls;
  } cases[] = {
      {"a village of size 2", zvtest::VisitorVillage(1), 2},
      {"a stack inside that village", zvtest::VisitorStack(3), 2},
      {"a village of size 1", zvtest::VisitorVillage(2), 1},
      {"a stack in the open", m_defender, 6},
  };
  for (const auto& c : cases)
  {
    // The state must be replaced before Open. Only the defender changes from case to case: it is
    // either a village, a stack inside one, or a stack on the map.
    m_state = CBattleState(m_scene.Map(), m_attacker, c.defender);
    Open();
    int walls = 0;
    // Walls that do not belong to the village are removed from the dialog rather than hidden, so
    // looking each one up by name is enough to count them. For size 2 two of the six lookups
    // succeed.
    for (int n = 1; n <= 6; ++n)
      if (m_viewer->GetDialog()->FindControl(("IMG_WALL" + std::to_string(n)).c_str()) != nullptr)
        ++walls;
    EXPECT_EQ(walls, c.walls) << c.what;
    m_viewer.reset();
  }
}
}

// A screen with a chat line keeps the dialog's room for it under the
// field; without one the field takes that room, and no wall, slot or
// button stands on the grown field or outside the screen.
TEST_F(BattleViewer, WithoutAChatLineTheFieldTakesItsRoom)
{
  // The field starts at 24, so it is 276 pixels high with the chat line and 392 without. These are
  // the two field heights the layout tests use for FormationDrop.
  const struct
  {
    bool withChat;
    int fieldBottom;
    bool chatEdit;
  } cases[] = {{true, 300, true}, {false, 416, false}};
  const char* const others[] = {"IMG_WALL1",  "IMG_WALL2",   "IMG_WALL3",    "IMG_WALL4",  "IMG_WALL5",
                                "IMG_WALL6",  "IMG_LSLOT4",  "IMG_RSLOT4",   "IMG_RSLOT5", "BTN_SKIP",
                                "EDIT_BCHAT", "BTN_RETREAT", "BTN_SURRENDER"};
  // A stack in the open: the dialog's six walls all stay.
  for (const auto& c : cases)
  {
    Open(c.withChat);
    const RECT field = m_viewer->GetFieldRect();
    EXPECT_EQ(field.top, 24);
    EXPECT_EQ(field.bottom, c.fieldBottom) << c.withChat;
    EXPECT_EQ(m_viewer->GetDialog()->FindControl("EDIT_BCHAT") != nullptr, c.chatEdit) << c.withChat;
    for (const char* name : others)
      if (CInterface* control = m_viewer->GetDialog()->FindControl(name))
      {
        const RECT rect = control->GetRect();
        EXPECT_FALSE(BattleLayout::Overlaps(rect, field)) << name << " " << c.withChat;
        // The right and bottom edges lie just outside a rectangle, so a control that ends exactly
        // at 640 or 480 is still on the screen.
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= 640 && rect.bottom <= 480) << name;
      }
    m_viewer.reset();
  }
}

namespace
{
// A result command that counts its acknowledgements.
class CCountedResult : public CCmdBattleResultMsg
{
public:
  // The counter belongs to the test and must live as long as the command. Several commands may
  // share one, as the two results in the task test do, and it then holds their total.
  CCountedResult(const CBattleStateBlock& state, const BattleResultRecord& result, const CKelmoraID* winner,
                 int* acknowledged)
      : CCmdBattleResultMsg(state, result, winner, {}), m_acknowledged(acknowledged)
  {
  }
  // Replaces the base class's acknowledgement and does not call it, so counting is all that
  // happens here.
  void Acknowledge() override { ++*m_acknowledged; }

private:
  int* m_acknowledged;
};

// The game phase as the battle task sees it.
class CTaskHost : public IBattleTaskHost
{
public:
  explicit CTaskHost(IKelmoraObjectMap* map) : m_map(map) {}
  IKelmoraObjectMap* GetObjectMap() override { return m_map; }
  // Hands out the address of a public member, so the pointer stays good as long as the host does.
  const CKelmoraID* GetLocalPlayerId() override { return &player; }
  void SendBattleAction(const CBattleStateBlock& state, int action, const CKelmoraID& target) override
  {
    sent.push_back({state, action, target});
  }
  // Only notes the pointer and deletes nothing: the commands in these tests are local variables or
  // belong to the fixture, and the task can go on holding one after it has been released.
  void ReleaseCommand(CCommandMsg* command) override { released.push_back(command); }

  struct SSent
  {
    CBattleStateBlock state;
    int action;
    CKelmoraID target;
  };
  CKelmoraID player = zvtest::VisitorPlayer(2);
  std::vector<SSent> sent;
  std::vector<CCommandMsg*> released;

private:
  IKelmoraObjectMap* m_map;
};

class BattleTask : public BattleViewer, public ITaskManagerHolder
{
protected:
  // The base class is complete by now, so the scene and the state it prepared can be used. The
  // state is written into a block first because the start command is made from the block.
  BattleTask() : m_host(m_scene.Map()), m_tasks(this)
  {
    m_state.Write(&m_block);
    m_start = std::make_unique<CCmdBattleStartMsg>(m_block, 16);
  }
  // Ends the task while everything it uses is still there. The start command is declared after the
  // task manager and so would be destroyed before it, leaving a running task with a pointer to a
  // command that is gone.
  ~BattleTask() override { m_tasks.SetTask(nullptr); }

  CTaskManager* GetTaskManager() override { return &m_tasks; }
  ITask* CreateDefaultTask() override { return new CNullTask(&m_tasks); }

  // The task manager holds the task from here on. The returned pointer is only for looking at it
  // and must not be used once another task, or nullptr, has been set.
  CTaskBattle* Start()
  {
    auto* task = new CTaskBattle(&m_tasks, &m_host, m_start.get());
    m_tasks.SetTask(task);
    return task;
  }

  CBattleStateBlock m_block;
  CTaskHost m_host;
  CTaskManager m_tasks;
  std::unique_ptr<CCmdBattleStartMsg> m_start;
};

TEST_F(BattleTask, AnAttackByTheLocalPlayerOpensTheScreenAtOnceAndSendsTheChoice)
{
  CTaskBattle* task = Start();
  ASSERT_NE(task->GetViewer(), nullptr);
  EXPECT_EQ(task->GetHeldCommand(), m_start.get()) << "held until the release timer";
  task->SendBattleAction(m_state, 1, m_scene.LeaderOf(m_attacker));
  ASSERT_EQ(m_host.sent.size(), 1u);
  EXPECT_EQ(m_host.sent[0].action, 1);
  // The task is given a CBattleState but sends a block. Since the battle has not changed, that
  // block must equal the one the start command was made from.
  EXPECT_EQ(m_host.sent[0].state, m_block);
}

TEST_F(BattleTask, AResultGoesBackWhenShownAndTheLastIsOnlyReleasedUntilTheTaskEnds)
{
  CTaskBattle* task = Start();
  int acknowledged = 0;
  BattleResultRecord record;
  // An action without animation, so a single idle pass is enough to bring the result to its end
  // and no clock has to be moved.
  record.action = kRetreatChosen;
  record.actingUnitId = m_scene.LeaderOf(m_attacker);
  CCountedResult middle(m_block, record, nullptr, &acknowledged);
  task->ShowResult(&middle);
  EXPECT_EQ(task->GetHeldCommand(), &middle);
  task->GetViewer()->OnIdle();
  EXPECT_EQ(acknowledged, 1) << "a result of a battle going on goes back once shown";
  EXPECT_EQ(task->GetHeldCommand(), nullptr);

  const CKelmoraID winner = m_attacker;
  CCountedResult last(m_block, record, &winner, &acknowledged);
  task->ShowResult(&last);
  task->GetViewer()->OnIdle();
  EXPECT_EQ(acknowledged, 1) << "the last result is released, not acknowledged";
  ASSERT_EQ(m_host.released.size(), 1u);
  EXPECT_EQ(m_host.released[0], &last);
  EXPECT_EQ(task->GetHeldCommand(), &last);
  // Has to happen inside the test and not only in the fixture's destructor: the task still holds
  // the last command, which is a local variable and is destroyed when the test body ends.
  m_tasks.SetTask(nullptr);
  EXPECT_EQ(acknowledged, 2) << "the task's end gives the last result back";
}
}

namespace
{
constexpr int kSkip = 1;

// A clip of our own encoder, one flat colour a frame, opened as the screen
// opens its clips.
CSmackAnim* MakeClip(const zvtest::TempDir& dir, const std::string& name, int frames)
{
  SSmackSource source;
  source.width = 16;
  source.height = 16;
  // Each frame is filled with a colour index of its own, starting at 10: a clip of 6 frames uses
  // 10 to 15. This makes every frame differ from the one before it.
  for (int f = 0; f < frames; ++f)
    source.frames.emplace_back(16 * 16, static_cast<std::uint8_t>(10 + f));
  source.palettes.emplace_back(256 * 3, std::uint8_t{0});
  std::vector<std::uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(EncodeSmacker(source, bytes, error)) << error;
  zvtest::WriteFile(dir / name, std::string(bytes.begin(), bytes.end()));
  const OsFile file = OsOpenFile((dir / name).string().c_str(), true, OPEN_EXISTING);
  SmartPtr<CMemPool> pool(new CMemPool(65536, 65536, 0));
  CSmackAnim* clip =
      CSmackAnim::Open(file, static_cast<std::uint32_t>(bytes.size()), name.c_str(), true, 0, pool);
  // The handle is closed here only if the clip could not be opened; otherwise it is left with the
  // clip.
  if (clip == nullptr)
    OsCloseFile(file);
  // A fatal assertion cannot be used in a function that returns a value, so a failure is recorded
  // and the null pointer goes back to the caller.
  EXPECT_NE(clip, nullptr) << name;
  return clip;
}

// Each kind of result on the same opened screen, one after the other: what
// the playback counts as running when the result starts, what the watched
// slot shows, how many idle passes it takes until the result is reported
// shown (once), and what the slot shows afterwards.
TEST_F(BattleViewer, EveryResultKindRunsItsStepsAndIsReportedShownOnce)
{
  Open();
  const struct
  {
    const char* name;
    int action;
    bool actingAttacker;
    int actingPosition;
    // The listed unit (the watched slot) and the value.
    bool watchedAttacker;
    int watchedPosition;
    int amount;
    // The two ways for a result to end, read before the first step. Something running, such as the
    // face effect, gives 1 and no countdown, and takes 17 to 19 steps. With nothing running the
    // countdown starts at 2 and the result ends after one or two steps.
    int running;
    int countdown;
    int faceAtStart;
    std::string textAtStart;
    int fewestSteps, mostSteps;
    int faceAtEnd;
    std::string textAtEnd;
    int markerAtEnd;
  } cases[] = {
      {"attack", kAttack, true, 0, false, 2, 7, 1, 0, 2, "-7", 17, 19, 0, "", -1},
      {"retreat chosen", kRetreatChosen, true, 2, true, 2, 0, 0, 2, 0, "", 1, 2, 0, "", -1},
      {"the unit leaves", kLeave, true, 2, true, 2, 0, 0, 2, 0, "", 1, 2, 0, "", 7},
      {"paralysis ends", kParalysisEnds, false, 4, false, 4, 0, 0, 2, 0, "", 1, 2, 0, "", -1},
      {"petrification ends", kPetrificationEnds, false, 4, false, 4, 0, 0, 2, 0, "", 1, 2, 0, "", -1},
      {"surrender", kSurrender, false, 0, false, 4, 0, 1, 0, 2, "", 17, 19, 10, "", -1},
  };
  // All cases share one screen, so their order counts: the surrender fells the unit at defender
  // position 4 and therefore comes after the two cases that expect a living face there.
  for (const auto& c : cases)
  {
    const int shownBefore = m_notify.shown;
    const int hitPoints = m_viewer->GetHitPoints(c.watchedAttacker, c.watchedPosition);
    BattleResultRecord result = Result(c.action, Unit(c.actingAttacker, c.actingPosition), c.actingAttacker);
    result.entries.push_back(BattleResultEntry{Unit(c.watchedAttacker, c.watchedPosition), 0, 0, c.amount});
    m_viewer->ShowResult(m_state, result, nullptr, {});
    const CBatFinish& finish = m_viewer->GetPlayback().GetFinish();
    EXPECT_EQ(finish.GetRunning(), c.running) << c.name;
    EXPECT_EQ(finish.GetCountdown(), c.countdown) << c.name;
    EXPECT_EQ(m_viewer->GetFaceMode(c.watchedAttacker, c.watchedPosition), c.faceAtStart) << c.name;
    // The surrender's text depends on the hit points of the sample unit, so it cannot stand in the
    // table. It is built from the value read before ShowResult: a unit with 100 left shows "-100".
    if (c.action != kSurrender)
      EXPECT_EQ(m_viewer->GetEffectText(c.watchedAttacker, c.watchedPosition), c.textAtStart) << c.name;
    else
      EXPECT_EQ(m_viewer->GetEffectText(c.watchedAttacker, c.watchedPosition),
                "-" + std::to_string(hitPoints))
          << c.name << ": all that was left";
    const int steps = PlayToEnd();
    EXPECT_GE(steps, c.fewestSteps) << c.name;
    EXPECT_LE(steps, c.mostSteps) << c.name;
    EXPECT_EQ(m_viewer->GetFaceMode(c.watchedAttacker, c.watchedPosition), c.faceAtEnd) << c.name;
    EXPECT_EQ(m_viewer->GetEffectText(c.watchedAttacker, c.watchedPosition), c.textAtEnd) << c.name;
    EXPECT_EQ(m_viewer->GetMarkerState(c.watchedAttacker, c.watchedPosition), c.markerAtEnd) << c.name;
    // 25 steps are more than the longest result of the table may take, so a second report from an
    // effect that ends late would still fall into this wait.
    for (int i = 0; i < 25; ++i)
      Step();
    EXPECT_EQ(m_notify.shown, shownBefore + 1) << c.name << ": reported once";
  }
}

// A skip dims the face and shows the waiting text until its timer; a unit
// shown paralysed skips without a sign and the result is over on the next
// idle passes.
TEST_F(BattleViewer, ASkipShowsTheWaitingFaceUnlessTheUnitIsHeld)
{
  const CKelmoraID neutral = m_scene.AddStack("G000UU1101", 0, {40, 33}, 0);
  // The paralysis comes from the type of the striking unit, not from the action, which is an
  // ordinary kAttack with an amount of 0.
  const CKelmoraID paralyser = m_scene.AddUnit(neutral, "G000UU3032", 1);
  m_state = CBattleState(m_scene.Map(), m_attacker, neutral);
  Open();
  BattleResultRecord hit = Result(kAttack, paralyser, false);
  hit.entries.push_back(BattleResultEntry{Unit(true, 2), 0, 0, 0});
  m_viewer->ShowResult(m_state, hit, nullptr, {});
  PlayToEnd();
  // The rest of the test depends on the unit being held, shown by marker 2, so the test stops here
  // if it is not.
  ASSERT_EQ(m_viewer->GetMarkerState(true, 2), 2);

  m_viewer->ShowResult(m_state, Result(kSkip, Unit(true, 2), true), nullptr, {});
  EXPECT_EQ(m_viewer->GetPlayback().GetFinish().GetCountdown(), 2);
  EXPECT_EQ(m_viewer->GetFaceMode(true, 2), 7) << "the paralysed face stays";
  EXPECT_EQ(m_viewer->GetEffectText(true, 2), "Paralysed");
  EXPECT_LE(PlayToEnd(), 2);
  EXPECT_EQ(m_notify.shown, 2);

  m_viewer->ShowResult(m_state, Result(kSkip, Unit(true, 4), true), nullptr, {});
  EXPECT_EQ(m_viewer->GetFaceMode(true, 4), 12);
  EXPECT_EQ(m_viewer->GetEffectText(true, 4), "Waiting");
  // Five steps are more than the two that ended the held unit's skip, so the unchanged count shows
  // that this skip does not end by the countdown.
  for (int i = 0; i < 5; ++i)
    Step();
  EXPECT_EQ(m_notify.shown, 2) << "the waiting face stays until the timer fires";
}

// The attacks of every class, each by a unit of the sample data leading a
// stack of its own: what the struck unit and the acting unit show, and the
// hit points the screen keeps.
TEST_F(BattleViewer, EachAttackClassShowsItsOwnHit)
{
  const struct
  {
    const char* name;
    const char* actingType;
    // The acting unit's stack is the attacker (against the neutral stack)
    // or the defender (against the player's stack).
    bool actingAttacker;
    // The struck unit: on the acting unit's own side or the other.
    bool ownSide;
    int amount;
    // Used by the drain cases only, where it becomes the amount of a second entry that names the
    // acting unit itself. With 4 that unit shows "+4" and gains 4; with 0 it shows nothing.
    int regained;
    std::string targetText;
    int targetFace;
    // A change against the value read before the result, not a total. The heal expects the full 10
    // on top, so the screen does not stop at the unit's maximum.
    int targetHitPoints;
    int targetMarker;
    std::string actingText;
    int actingFace;
    int actingHitPoints;
  } cases[] = {
      {"damage", "G000UU1011", true, false, 9, 0, "-9", 2, -9, -1, "", 0, 0},
      {"heal past the maximum", "G000UU2041", true, true, 10, 0, "+10", 5, 10, -1, "", 0, 0},
      {"boost", "G000UU2034", true, true, 0, 0, "Stronger", 6, 0, -1, "", 0, 0},
      {"paralysis", "G000UU3032", true, false, 0, 0, "Paralysed", 7, 0, 2, "", 0, 0},
      {"petrification", "G000UU2031", true, false, 0, 0, "Turned to stone", 7, 0, 3, "", 0, 0},
      {"fear on a stack without owner", "G000UU1043", true, false, 0, 0, "Paralysed", 7, 0, 2, "", 0, 0},
      {"fear on the player's stack", "G000UU1043", false, false, 0, 0, "Frightened", 2, 0, -1, "", 0, 0},
      {"drain", "G000UU4016", true, false, 8, 4, "-8", 2, -8, -1, "+4", 9, 4},
      {"drain regaining nothing", "G000UU4016", true, false, 8, 0, "-8", 2, -8, -1, "", 0, 0},
  };
  // Gives each case's new stack a map cell of its own, in rows of four from {35, 36}: case 0
  // stands on {35, 36}, case 5 on {36, 37}, case 8 on {35, 38}.
  int cell = 0;
  for (const auto& c : cases)
  {
    // The acting unit stands in the back column of a stack of its own,
    // behind the stack's leader.
    const CKelmoraID own =
        m_scene.AddStack("G000UU1101", c.actingAttacker ? 2 : 0, {35 + cell % 4, 36 + cell / 4}, 0);
    ++cell;
    const CKelmoraID acting = m_scene.AddUnit(own, c.actingType, 1);
    m_state = c.actingAttacker ? CBattleState(m_scene.Map(), own, m_defender)
                               : CBattleState(m_scene.Map(), m_attacker, own);
    Open();
    ASSERT_EQ(Unit(c.actingAttacker, 1), acting) << c.name;
    // Turns the own-side flag into a side. For the fear on the player's stack the acting unit is a
    // defender and strikes the other side, so the target is an attacker. The target is the leader
    // at 0 and the acting unit stands at 1, so their slots stay apart even when both are on one
    // side.
    const bool targetAttacker = c.ownSide ? c.actingAttacker : !c.actingAttacker;
    const int actingBefore = m_viewer->GetHitPoints(c.actingAttacker, 1);
    const int targetBefore = m_viewer->GetHitPoints(targetAttacker, 0);
    BattleResultRecord result = Result(kAttack, acting, c.actingAttacker);
    result.entries.push_back(BattleResultEntry{Unit(targetAttacker, 0), 0, 0, c.amount});
    // True for names that begin with "drain", since the search may only match at position 0. Both
    // drain cases therefore add the second entry, also the one that regains nothing.
    if (std::string(c.name).rfind("drain", 0) == 0)
      result.entries.push_back(BattleResultEntry{acting, 0, 0, c.regained});
    m_viewer->ShowResult(m_state, result, nullptr, {});
    EXPECT_EQ(m_viewer->GetEffectText(targetAttacker, 0), c.targetText) << c.name;
    EXPECT_EQ(m_viewer->GetFaceMode(targetAttacker, 0), c.targetFace) << c.name;
    EXPECT_EQ(m_viewer->GetHitPoints(targetAttacker, 0) - targetBefore, c.targetHitPoints) << c.name;
    EXPECT_EQ(m_viewer->GetMarkerState(targetAttacker, 0), c.targetMarker) << c.name;
    EXPECT_EQ(m_viewer->GetEffectText(c.actingAttacker, 1), c.actingText) << c.name;
    EXPECT_EQ(m_viewer->GetFaceMode(c.actingAttacker, 1), c.actingFace) << c.name;
    EXPECT_EQ(m_viewer->GetHitPoints(c.actingAttacker, 1) - actingBefore, c.actingHitPoints) << c.name;
    EXPECT_LE(PlayToEnd(), 19) << c.name;
    m_viewer.reset();
  }
}

// With the battle's clips in place: the hits show only when the attacker's
// clip reaches its frame, the spell over the target side stands at depth
// 100 while it plays, and the result is reported once everything ended.
class BattleClips : public BattleViewer
{
protected:
  CSmackAnim* Clip(const std::string& name, int frames) { return MakeClip(m_dir, name, frames); }
  zvtest::TempDir m_dir;
};

TEST_F(BattleClips, HitsWaitForTheAttackersClipAndTheSpellClearsItsDepth)
{
  Open();
  const CKelmoraID acting = Unit(true, 0);
  // The clips are put into the opened screen's own store, so this has to follow Open, and it has
  // to come before ShowResult, which starts the playback. Both are filed under the acting unit and
  // its side.
  m_viewer->GetAnimations().PutMove(acting, true, Clip("MOVE.SMK", 8));
  m_viewer->GetAnimations().PutSpell(acting, true, Clip("SPELL.SMK", 6));
  BattleResultRecord result = Result(kAttack, acting, true);
  result.entries.push_back(BattleResultEntry{Unit(false, 2), 0, 0, 3});
  m_viewer->ShowResult(m_state, result, nullptr, {});
  EXPECT_EQ(m_viewer->GetEffectText(false, 2), "") << "nothing is struck before the clip's frame";
  EXPECT_GE(m_viewer->GetPlayback().GetFinish().GetRunning(), 1);
  int steps = 0;
  bool spellSeen = false;
  while (m_viewer->GetEffectText(false, 2).empty() && steps < 40)
  {
    Step();
    ++steps;
    // Kept once it has been true, because the spell may have left its depth again by the time the
    // hit ends the loop.
    spellSeen = spellSeen || m_viewer->HasImageAt(BattleLayout::kGroupSpellDepth);
  }
  EXPECT_EQ(m_viewer->GetEffectText(false, 2), "-3");
  EXPECT_TRUE(spellSeen) << "the spell plays over the target side before the hit";
  EXPECT_GE(steps, 2) << "the attacker's clip and then the spell reach their frames first";
  const int rest = PlayToEnd();
  EXPECT_GE(rest, 17) << "the struck face's seventeen steps";
  EXPECT_FALSE(m_viewer->HasImageAt(BattleLayout::kGroupSpellDepth));
  // The attacker's still picture lies at its own unit depth, which is 10 for position 0 on the
  // attacker's side.
  EXPECT_TRUE(m_viewer->HasImageAt(BattleLayout::UnitDepth(true, 0))) << "the attacker stands still again";
  for (int i = 0; i < 20; ++i)
    Step();
  EXPECT_EQ(m_notify.shown, 1);
}

// The end of a paralysis lasts as long as its clip: the result is reported
// when the clip ends, once; the clip's end cannot report a later result.
TEST_F(BattleClips, TheEndOfAParalysisIsShownWhenItsClipEndsAndOnlyOnce)
{
  Open();
  m_viewer->GetAnimations().PutSingle("UPARALYZS", Clip("UPARALYZ.SMK", 8));
  m_viewer->ShowResult(m_state, Result(kParalysisEnds, Unit(true, 2), true), nullptr, {});
  // Position 2 on the attacker's side has unit depth 20, so the clip is looked for at 22, just
  // above its unit and below the next one at 25.
  const int depth = BattleLayout::UnitDepth(true, 2) + BattleLayout::kStillEffectOffset;
  EXPECT_TRUE(m_viewer->HasImageAt(depth));
  // The same result without a clip is over within two steps. With the 8 frames in place the clip
  // sets the length.
  EXPECT_GE(PlayToEnd(), 8) << "not before the clip has played";
  EXPECT_FALSE(m_viewer->HasImageAt(depth));
  // The next result: a miss, seventeen face steps; reported once.
  BattleResultRecord miss = Result(kAttack, Unit(false, 0), false);
  miss.entries.push_back(BattleResultEntry{Unit(true, 0), 1, 0, 0});
  m_viewer->ShowResult(m_state, miss, nullptr, {});
  EXPECT_GE(PlayToEnd(), 17);
  for (int i = 0; i < 20; ++i)
    Step();
  // Two results, two reports. The 20 steps before this would let a late call from the finished
  // clip show up as a third.
  EXPECT_EQ(m_notify.shown, 2);
}

// A paralysing hit with its clips: the unit's marker and the clip at the
// unit's depth + 2, which gives way to the still clip that holds; the
// result is shown when the first clip ended.
TEST_F(BattleClips, AParalysingHitPlaysItsClipThenHoldsTheStillOne)
{
  const CKelmoraID own = m_scene.AddStack("G000UU1101", 2, {40, 33}, 0);
  const CKelmoraID paralyser = m_scene.AddUnit(own, "G000UU3032", 1);
  m_state = CBattleState(m_scene.Map(), own, m_defender);
  Open();
  // Two clips under different names: the first plays once when the hit lands and decides when the
  // result is over, the second takes its place and stays for as long as the unit is held.
  m_viewer->GetAnimations().PutSingle("PARALYZES", Clip("PARALYZE.SMK", 6));
  m_viewer->GetAnimations().PutSingle("PARASTILS", Clip("PARASTIL.SMK", 3));
  BattleResultRecord result = Result(kAttack, paralyser, true);
  result.entries.push_back(BattleResultEntry{Unit(false, 2), 0, 0, 0});
  result.entries.push_back(BattleResultEntry{Unit(false, 4), 0, 0, 0});
  m_viewer->ShowResult(m_state, result, nullptr, {});
  // Position 2 on the defender's side has unit depth 50 + 5 * 2 = 60, so both clips are looked for
  // at 62, one after the other.
  const int depth = BattleLayout::UnitDepth(false, 2) + BattleLayout::kStillEffectOffset;
  EXPECT_TRUE(m_viewer->HasImageAt(depth));
  EXPECT_TRUE(m_viewer->HasImageAt(BattleLayout::kParalysisDirectorDepth)) << "one driver for both";
  EXPECT_FALSE(m_viewer->HasImageAt(BattleLayout::kParalysisDirectorDepth + 1));
  EXPECT_EQ(m_viewer->GetPlayback().GetFinish().GetRunning(), 2);
  EXPECT_GE(PlayToEnd(), 6);
  EXPECT_TRUE(m_viewer->HasImageAt(depth)) << "the still clip holds";
  EXPECT_FALSE(m_viewer->HasImageAt(BattleLayout::kParalysisDirectorDepth)) << "drivers go with the result";
  EXPECT_EQ(m_viewer->GetMarkerState(false, 2), 2);
  // The second struck unit is checked after the result has ended: the face of a held unit stays at
  // 7 and does not go back to 0 as it does after a plain hit.
  EXPECT_EQ(m_viewer->GetFaceMode(false, 4), 7);
}
}
