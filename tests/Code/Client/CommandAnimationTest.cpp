#include "HeadlessHost.h"
#include "RefreshSamples.h"
#include "ScenarioFixture.h"
#include "TestObjects.h"

#include "Base/Shell/DeleteLater.h"
#include "Client/Animation/ICommandAnim.h"
#include "Client/Animation/ICommandAnimNotify.h"
#include "Client/Animation/ICommandAnimations.h"
#include "Client/Commands/CCmdGiveGoldMsg.h"
#include "Client/Commands/CCmdMoveStackMsg.h"
#include "Client/Commands/CCmdPickupBagMsg.h"
#include "Client/Commands/CCmdStackDestroyedMsg.h"
#include "Client/Commands/CCmdStackEnterCityMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClientCore.h"
#include "Client/Session/CNotifyCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// How a fake animation behaves when started.
enum class AnimStart
{
  kRunsOn,      // ends when the test says so
  kEndsInStart, // nothing to show: tells its end inside Start
  kFails        // cannot start
};

struct SAnimLog
{
  std::vector<std::string> made;
  std::vector<POINT> removedImages;
  ICommandAnimNotify* running = nullptr;
  int alive = 0;
};

class CFakeAnim : public ICommandAnim
{
public:
  CFakeAnim(SAnimLog& log, AnimStart start, ICommandAnimNotify* notify)
      : m_log(log), m_start(start), m_notify(notify)
  {
    ++m_log.alive;
  }
  ~CFakeAnim() override { --m_log.alive; }
  bool Start() override
  {
    if (m_start == AnimStart::kFails)
      return false;
    if (m_start == AnimStart::kEndsInStart)
      m_notify->OnCommandAnimEnd();
    else
      m_log.running = m_notify;
    return true;
  }

private:
  SAnimLog& m_log;
  AnimStart m_start;
  ICommandAnimNotify* m_notify;
};

class CFakeAnimations : public ICommandAnimations
{
public:
  explicit CFakeAnimations(SAnimLog& log) : m_log(log) {}
  AnimStart start = AnimStart::kRunsOn;

  std::unique_ptr<ICommandAnim> MoveStack(const ky_vector<POINT>&, const CKelmoraID&, bool engaged,
                                          ICommandAnimNotify* notify) override
  {
    return Make(engaged ? "move engaged" : "move", notify);
  }
  std::unique_ptr<ICommandAnim> StackDestroyed(const CKelmoraID&, bool centre,
                                               ICommandAnimNotify* notify) override
  {
    return Make(centre ? "death centred" : "death", notify);
  }
  std::unique_ptr<ICommandAnim> StackAppear(const CKelmoraID&, ICommandAnimNotify* notify) override
  {
    return Make("appear", notify);
  }
  std::unique_ptr<ICommandAnim> StackIllusion(const CKelmoraID&, ICommandAnimNotify* notify) override
  {
    return Make("illusion", notify);
  }
  std::unique_ptr<ICommandAnim> CastSpell(const CKelmoraID&, const POINT&, uint8_t,
                                          ICommandAnimNotify* notify) override
  {
    return Make("spell", notify);
  }
  int SpellEffectEvent(const CKelmoraID&) override { return 5; }
  std::unique_ptr<ICommandAnim> TerrainChange(const LTerrainCategory&, const ky_vector<POINT>&, const POINT&,
                                              bool local, ICommandAnimNotify* notify) override
  {
    return Make(local ? "terrain local" : "terrain", notify);
  }
  std::unique_ptr<ICommandAnim> CityGrow(const CKelmoraID&, ICommandAnimNotify* notify) override
  {
    return Make("grow", notify);
  }
  std::unique_ptr<ICommandAnim> LootRuin(const CKelmoraID&, ICommandAnimNotify* notify) override
  {
    return Make("loot", notify);
  }
  std::unique_ptr<ICommandAnim> PickupBag(const POINT&, ICommandAnimNotify* notify) override
  {
    return Make("bag", notify);
  }
  void RemoveStackImage(const POINT& cell) override { m_log.removedImages.push_back(cell); }

private:
  std::unique_ptr<ICommandAnim> Make(const char* what, ICommandAnimNotify* notify)
  {
    m_log.made.push_back(what);
    return std::make_unique<CFakeAnim>(m_log, start, notify);
  }

  SAnimLog& m_log;
};

class CStartRecorder : public CNotifyCommand
{
public:
  void OnCommandStart(CCommandMsg* command) override { started.push_back(command->GetType()); }
  void OnCommandEnd(CCommandMsg*) override {}
  std::vector<int> started;
};

// The view's part for a bag taken by another player: it plays the bag.
class CBagPlayer : public CNotifyCommand
{
public:
  void OnCommandStart(CCommandMsg* command) override
  {
    if (auto* bag = dynamic_cast<CCmdPickupBagMsg*>(command))
      bag->PlayAnimation();
  }
  void OnCommandEnd(CCommandMsg*) override {}
};

class CommandAnimation : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    EnsureShell();
    PumpMainThread();
    core = std::make_unique<CKelClientCore>(&host);
    queue = core->GetCommandQueue();
    queue->AddNotify(&recorder);
    queue->AddNotify(&bagPlayer);
    queue->SetAnimations(&animations);
    source = MakeSavedScenario(8);
    auto refresh = ReceivedRefresh(*source, {*source->GetScenarioId()});
    ASSERT_NE(refresh, nullptr);
    queue->ApplyRefreshInfo(*refresh);
    core->SetCommandsEnabled(true);
    PumpMainThread();
  }
  void TearDown() override
  {
    core.reset();
    DrainDeleteLater();
  }

  // Enqueues the command holding the watched object, then a command behind
  // it, and lets the loop run what it may.
  template <class T> void SendThenGold(T command)
  {
    command.AddObject(unit, true);
    queue->Enqueue(command);
    queue->Enqueue(CCmdGiveGoldMsg());
    PumpMainThread();
  }
  bool GoldStarted() const
  {
    return std::find(recorder.started.begin(), recorder.started.end(), kCmdGiveGold) !=
           recorder.started.end();
  }
  bool UnitHeld() const { return queue->IsObjectBusy(unit); }

  CHeadlessHost host;
  std::unique_ptr<CKelClientCore> core;
  CCommandQueue* queue = nullptr;
  CStartRecorder recorder;
  CBagPlayer bagPlayer;
  SAnimLog log;
  CFakeAnimations animations{log};
  std::unique_ptr<CKelmoraScenarioMap> source;
  const CKelmoraID unit = ScenarioId(8, "UN", 1);
};

CCmdMoveStackMsg Move(uint8_t engaged = 0)
{
  ky_vector<POINT> path;
  path.push_back(POINT{2, 3});
  path.push_back(POINT{3, 3});
  return CCmdMoveStackMsg(ScenarioId(8, "UN", 1), nullptr, path, engaged);
}
}

// A move holds the queue and its objects while it walks; its end lets the
// next command run. The animation is deleted after the call that told the
// end, never inside it.
TEST_F(CommandAnimation, AMoveHoldsTheQueueUntilItsWalkEnds)
{
  SendThenGold(Move(1));
  ASSERT_EQ(log.made, std::vector<std::string>{"move engaged"});
  ASSERT_NE(log.running, nullptr);
  EXPECT_TRUE(UnitHeld());
  EXPECT_FALSE(GoldStarted());
  log.running->OnCommandAnimEnd();
  EXPECT_EQ(log.alive, 1) << "deleted inside its own end";
  PumpMainThread();
  DrainDeleteLater();
  EXPECT_EQ(log.alive, 0);
  EXPECT_FALSE(UnitHeld());
  EXPECT_TRUE(GoldStarted());
}

// Nothing to show (an end told inside Start) and a start that fails both
// let the command go at once; no animation is left behind.
class CommandAnimationStart : public CommandAnimation, public testing::WithParamInterface<AnimStart>
{
};

TEST_P(CommandAnimationStart, AnAnimationThatEndsInStartOrCannotStartLetsTheCommandGo)
{
  animations.start = GetParam();
  SendThenGold(Move());
  DrainDeleteLater();
  EXPECT_FALSE(UnitHeld());
  EXPECT_TRUE(GoldStarted());
  EXPECT_EQ(log.alive, 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, CommandAnimationStart,
                         testing::Values(AnimStart::kEndsInStart, AnimStart::kFails));

// A death lets its stack leave the map at the removal event, before the
// animation ends; other events change nothing.
TEST_F(CommandAnimation, ADeathReleasesItsObjectsAtTheRemovalEvent)
{
  SendThenGold(CCmdStackDestroyedMsg(unit, POINT{2, 3}, 0));
  ASSERT_EQ(log.made, std::vector<std::string>{"death centred"});
  log.running->OnCommandAnimFrame(CCmdStackDestroyedMsg::kRemovalEvent - 1);
  EXPECT_TRUE(UnitHeld());
  log.running->OnCommandAnimFrame(CCmdStackDestroyedMsg::kRemovalEvent);
  EXPECT_FALSE(UnitHeld());
  EXPECT_FALSE(GoldStarted());
  log.running->OnCommandAnimEnd();
  PumpMainThread();
  EXPECT_TRUE(GoldStarted());
}

// A stack that walked into a city leaves its corner cell at the end of the
// walk.
TEST_F(CommandAnimation, EnteringACityRemovesTheStackPictureAtTheEnd)
{
  ky_vector<POINT> path;
  path.push_back(POINT{4, 4});
  path.push_back(POINT{5, 5});
  SendThenGold(CCmdStackEnterCityMsg(unit, nullptr, ScenarioId(8, "UN", 2), path));
  EXPECT_TRUE(log.removedImages.empty());
  log.running->OnCommandAnimEnd();
  ASSERT_EQ(log.removedImages.size(), 1u);
  EXPECT_EQ(log.removedImages[0].x, 5);
  EXPECT_EQ(log.removedImages[0].y, 5);
}

// Another player's bag: the view plays it, and its end acknowledges the
// command.
TEST_F(CommandAnimation, ABagTakenByAnotherPlayerIsAcknowledgedByItsAnimation)
{
  SendThenGold(CCmdPickupBagMsg(unit, POINT{1, 1}, NetIdSet()));
  ASSERT_EQ(log.made, std::vector<std::string>{"bag"});
  EXPECT_FALSE(GoldStarted());
  log.running->OnCommandAnimEnd();
  PumpMainThread();
  EXPECT_TRUE(GoldStarted());
}
