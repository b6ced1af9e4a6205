#include "HeadlessHost.h"
#include "RefreshSamples.h"
#include "ScenarioFixture.h"
#include "TestObjects.h"

#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Client/Commands/CCmdGiveGoldMsg.h"
#include "Client/Commands/CCmdStackVisitMsg.h"
#include "Client/Commands/CCmdUpdateObjMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClientCore.h"
#include "Client/Session/CKelClientNotifier.h"
#include "Client/Session/CKelDataCache.h"
#include "Client/Session/CNotifyClient.h"
#include "Client/Session/CNotifyCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// Records what the queue tells its observers and listeners, and what the
// cache held of a watched object when each command started.
class CRecorder : public CNotifyCommand, public CNotifyClient
{
public:
  void OnCommandStart(CCommandMsg* command) override
  {
    events.push_back("start " + std::to_string(command->GetType()));
    if (core != nullptr && watched.IsValid())
    {
      const CKelDataCache* cache = core->GetDataCache();
      const auto* object = cache ? dynamic_cast<CTestObject*>(cache->FindObject(&watched)) : nullptr;
      valuesAtStart.push_back(object ? object->value : -1);
    }
    started.push_back(command);
  }
  void OnCommandEnd(CCommandMsg* command) override
  {
    events.push_back("end " + std::to_string(command->GetType()));
  }
  void OnObjectChanged(IKelScenarioObject* object) override { changed.push_back(object); }

  CKelClientCore* core = nullptr;
  CKelmoraID watched;
  std::vector<std::string> events;
  std::vector<int> valuesAtStart;
  std::vector<CCommandMsg*> started;
  std::vector<IKelScenarioObject*> changed;
};

class CommandQueue : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    EnsureShell();
    PumpMainThread();
    core = std::make_unique<CKelClientCore>(&host);
    queue = core->GetCommandQueue();
    recorder.core = core.get();
    queue->AddNotify(&recorder);
    core->GetNotifier()->AddObjectListener(&recorder);
    source = MakeSavedScenario(8);
    // The first refresh brings the scenario root, which makes the cache.
    Refresh({*source->GetScenarioId()});
    core->SetCommandsEnabled(true);
    PumpMainThread();
  }
  void TearDown() override { core.reset(); }

  void Refresh(std::initializer_list<CKelmoraID> ids)
  {
    auto refresh = ReceivedRefresh(*source, ids);
    ASSERT_NE(refresh, nullptr);
    queue->ApplyRefreshInfo(*refresh);
  }
  // The test object's value in the source, changed.
  void Change(CKelmoraID id, int value)
  {
    dynamic_cast<CTestObject*>(source->FindObject(&id))->value = value;
  }
  int CachedValue(CKelmoraID id) const
  {
    const auto* object = dynamic_cast<CTestObject*>(core->GetDataCache()->FindObject(&id));
    return object ? object->value : -1;
  }
  template <class T> void Send(T command, std::initializer_list<std::pair<CKelmoraID, bool>> objects = {})
  {
    for (const auto& [id, hold] : objects)
    {
      command.AddObject(id, hold);
    }
    queue->Enqueue(command);
  }

  CHeadlessHost host;
  std::unique_ptr<CKelClientCore> core;
  CCommandQueue* queue = nullptr;
  CRecorder recorder;
  std::unique_ptr<CKelmoraScenarioMap> source;
  const CKelmoraID unit = ScenarioId(8, "UN", 1);
  const CKelmoraID other = ScenarioId(8, "UN", 2);
};

using Events = std::vector<std::string>;

// A held object waits while its command runs and is applied before the
// next command starts; an object that no command holds, or one named
// without the hold flag, is applied at once.
TEST_F(CommandQueue, HeldRefreshesWaitForTheirCommand)
{
  recorder.watched = unit;
  Send(CCmdGiveGoldMsg(), {{unit, true}, {other, false}});
  EXPECT_EQ(recorder.events, Events{"start 25"});
  EXPECT_TRUE(queue->IsObjectBusy(unit));
  EXPECT_FALSE(queue->IsObjectBusy(other));

  Change(unit, 1);
  Change(other, 2);
  Refresh({unit, other, ScenarioId(8, "UN", 3)});
  EXPECT_EQ(CachedValue(unit), -1);
  EXPECT_EQ(CachedValue(other), 2);
  EXPECT_EQ(CachedValue(ScenarioId(8, "UN", 3)), 300);
  // A refresh behind a later command waits for that one too.
  Send(CCmdUpdateObjMsg());
  Change(unit, 5);
  Refresh({unit});

  recorder.started.front()->Acknowledge();
  EXPECT_EQ(CachedValue(unit), 1);
  EXPECT_FALSE(queue->IsObjectBusy(unit));
  PumpMainThread();
  EXPECT_EQ(recorder.events, (Events{"start 25", "end 25", "start 34", "end 34"}));
  EXPECT_EQ(recorder.valuesAtStart, (std::vector<int>{-1, 1}));
  EXPECT_EQ(CachedValue(unit), 5);
  EXPECT_EQ(queue->GetPendingCount(), 0);
}

// A running command that lets go of its objects early brings the refreshes
// held in front of the next command, in the order they came, and only
// those: a refresh behind the next command waits for that one.
TEST_F(CommandQueue, ReleasedObjectsComeInTheOrderOfTheirCommands)
{
  Send(CCmdGiveGoldMsg(), {{unit, true}});
  Change(unit, 1);
  Refresh({unit});
  Change(unit, 2);
  Refresh({unit});
  Send(CCmdUpdateObjMsg(), {{unit, true}});
  Change(unit, 5);
  Refresh({unit});
  ASSERT_EQ(recorder.started.size(), 1u);
  EXPECT_EQ(CachedValue(unit), -1);

  queue->ReleaseCommand(recorder.started.front());
  EXPECT_EQ(CachedValue(unit), 2);
  EXPECT_TRUE(queue->IsObjectBusy(unit));
  recorder.started.front()->Acknowledge();
  PumpMainThread();
  EXPECT_EQ(recorder.events, (Events{"start 25", "end 25", "start 34", "end 34"}));
  EXPECT_EQ(CachedValue(unit), 5);
  EXPECT_EQ(queue->GetPendingCount(), 0);
}

// Acknowledged before Execute, an exclusive command finishes inside it; a
// refresh that waited behind two holders appears only after the second.
TEST_F(CommandQueue, TwoHoldersKeepTheObjectBusyUntilBothFinish)
{
  queue->SetEnabled(false);
  Send(CCmdUpdateObjMsg(), {{unit, true}});
  Send(CCmdUpdateObjMsg(), {{unit, true}});
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(queue->GetWaitingCount(), 2);
  Change(unit, 7);
  Refresh({unit});
  EXPECT_EQ(CachedValue(unit), -1);

  core->SetCommandsEnabled(true);
  PumpMainThread();
  EXPECT_EQ(recorder.events, (Events{"start 34", "end 34", "start 34", "end 34"}));
  EXPECT_EQ(CachedValue(unit), 7);
  EXPECT_FALSE(queue->IsObjectBusy(unit));
}

// While a second command still holds an object, a refresh of it waits:
// the first holder's end releases only its own reference, whatever flag
// either holder named the object with.
TEST_F(CommandQueue, ASecondHolderKeepsTheObjectAfterTheFirstEnds)
{
  struct Case
  {
    const char* name;
    bool firstHolds;
  };
  for (const Case& c : {Case{"first holds too", true}, Case{"first only counts", false}})
  {
    SCOPED_TRACE(c.name);
    SetUp();
    recorder.started.clear();
    Send(CCmdGiveGoldMsg(), {{unit, c.firstHolds}});
    Send(CCmdGiveGoldMsg(), {{unit, true}});
    ASSERT_EQ(recorder.started.size(), 1u);
    recorder.started.front()->Acknowledge();
    EXPECT_TRUE(queue->IsObjectBusy(unit));
    Change(unit, 9);
    Refresh({unit});
    EXPECT_EQ(CachedValue(unit), -1);
    PumpMainThread();
    ASSERT_EQ(recorder.started.size(), 2u);
    EXPECT_EQ(CachedValue(unit), -1);
    recorder.started.back()->Acknowledge();
    EXPECT_EQ(CachedValue(unit), 9);
    EXPECT_FALSE(queue->IsObjectBusy(unit));
    TearDown();
  }
}

// Command-done listeners hear of a command that is still running after it
// started, never of one that finished (and was deleted) inside Execute.
TEST_F(CommandQueue, CommandDoneListenersHearOnlyOfRunningCommands)
{
  struct CDoneListener : CNotifyClient
  {
    void OnCommandDone(CCommandMsg* command) override { types.push_back(command->GetType()); }
    std::vector<int> types;
  } listener;
  ASSERT_TRUE(core->GetNotifier()->AddCommandListener(&listener));
  Send(CCmdUpdateObjMsg());
  EXPECT_TRUE(listener.types.empty());
  Send(CCmdGiveGoldMsg());
  EXPECT_EQ(listener.types, std::vector<int>{25});
  recorder.started.back()->Acknowledge();
  EXPECT_EQ(listener.types, std::vector<int>{25});
  core->GetNotifier()->RemoveCommandListener(&listener);
}

// A visit does not block: the next command starts at once beside it.
TEST_F(CommandQueue, VisitDoesNotBlockTheNextCommand)
{
  Send(CCmdStackVisitMsg(unit, other), {{unit, false}});
  Send(CCmdUpdateObjMsg());
  EXPECT_EQ(recorder.events, (Events{"start 1", "start 34", "end 34"}));
  recorder.started.front()->Acknowledge();
  EXPECT_EQ(recorder.events.back(), "end 1");
}

// An observer that leaves during the end walk neither skips nor repeats
// another one.
TEST_F(CommandQueue, ObserverMayLeaveDuringTheWalk)
{
  struct CLeaver : CNotifyCommand
  {
    void OnCommandEnd(CCommandMsg*) override
    {
      ++ends;
      queue->RemoveNotify(this);
    }
    CCommandQueue* queue = nullptr;
    int ends = 0;
  };
  CLeaver leaver;
  leaver.queue = queue;
  queue->RemoveNotify(&recorder);
  queue->AddNotify(&leaver);
  queue->AddNotify(&recorder);
  EXPECT_FALSE(queue->AddNotify(&recorder));
  Send(CCmdUpdateObjMsg());
  Send(CCmdUpdateObjMsg());
  PumpMainThread();
  EXPECT_EQ(leaver.ends, 1);
  EXPECT_EQ(recorder.events, (Events{"start 34", "end 34", "start 34", "end 34"}));
  EXPECT_FALSE(queue->RemoveNotify(&leaver));
}

// A root of another scenario replaces the cache; objects of a scenario that
// has no cache are dropped, not applied to the wrong one.
TEST_F(CommandQueue, ScenarioRootWithANewIdentifierResetsTheCache)
{
  Refresh({unit});
  EXPECT_EQ(core->GetDataCache()->GetObjectCount(), 2);

  auto next = MakeSavedScenario(9);
  auto stray = ReceivedRefresh(*next, {ScenarioId(9, "UN", 1)});
  queue->ApplyRefreshInfo(*stray);
  EXPECT_EQ(core->GetDataCache()->GetObjectCount(), 2);
  EXPECT_EQ(*core->GetDataCache()->GetScenarioId(), *source->GetScenarioId());

  auto whole = ReceivedRefresh(*next);
  queue->ApplyRefreshInfo(*whole);
  ASSERT_NE(core->GetDataCache(), nullptr);
  EXPECT_EQ(*core->GetDataCache()->GetScenarioId(), *next->GetScenarioId());
  EXPECT_EQ(core->GetDataCache()->GetObjectCount(), next->GetObjectCount());
  EXPECT_EQ(core->GetDataCache()->FindObject(&unit), nullptr);

  core->FreeDataCache();
  auto orphan = ReceivedRefresh(*next, {ScenarioId(9, "UN", 2)});
  queue->ApplyRefreshInfo(*orphan);
  EXPECT_EQ(core->GetDataCache(), nullptr);
}

// The erase command empties the cache in queue order and logs an object it
// does not hold.
TEST_F(CommandQueue, EraseCommandErasesInOrderAndLogsMissingObjects)
{
  Refresh({unit, other});
  CCmdEraseObjMsg erase;
  erase.AddErasedId(other);
  erase.AddErasedId(ScenarioId(8, "UN", 77));
  EXPECT_TRUE(erase.HasObject(other));
  queue->Enqueue(erase);
  EXPECT_EQ(core->GetDataCache()->FindObject(&other), nullptr);
  EXPECT_NE(core->GetDataCache()->FindObject(&unit), nullptr);
  ASSERT_EQ(host.log.size(), 2u); // the session line, then the missing object
  EXPECT_EQ(host.log[1], "Missing object: S008UN004d\n");
}
}
