/*
 * Tests the client's data cache, both directly through ApplyObject, InsertObject and EraseObject
 * and through a refresh that the command queue applies. The fixture gives each test a new core
 * with an empty cache for scenario 2. Log lines end up in the headless host, where the tests read
 * them back.
 */
#include "HeadlessHost.h"
#include "RefreshSamples.h"
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestObjects.h"

#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClientCore.h"
#include "Client/Session/CKelDataCache.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
class DataCache : public testing::Test
{
protected:
  void SetUp() override
  {
    // The shell must exist before the core, whose command queue posts its runs to it.
    EnsureShell();
    core = std::make_unique<CKelClientCore>(&host);
    core->ResetDataCache(ScenarioId(2, "SC", 0));
  }

  // Declared before the core, so it is destroyed after it; the core keeps working with this host
  // until its own end.
  CHeadlessHost host;
  std::unique_ptr<CKelClientCore> core;
  const CKelmoraID unit = ScenarioId(2, "UN", 1);
};

// Applying keeps one object per identifier, the later one; only scenario
// objects are kept and nobody else inserts.
TEST_F(DataCache, KeepsTheLatestScenarioObjectAndRefusesInsertion)
{
  CKelDataCache* cache = core->GetDataCache();
  EXPECT_TRUE(cache->ApplyObject(new CTestObject(unit, 1, "a")));
  auto* later = new CTestObject(unit, 2, "b");
  EXPECT_TRUE(cache->ApplyObject(later));
  EXPECT_EQ(cache->GetObjectCount(), 1);
  EXPECT_EQ(cache->FindObject(&unit), later);
  EXPECT_EQ(cache->FindShared(&unit).Get(), later);

  // This object lives on the stack, so the test depends on the refusal: a cache that kept its
  // address would outlive it.
  CTestObject outsider(ScenarioId(2, "UN", 2), 3, "c");
  EXPECT_FALSE(cache->InsertObject(&outsider));
  EXPECT_EQ(cache->GetObjectCount(), 1);
  const CKelmoraID global = CKelmoraID::FromParts(0, 2, 5, 1);
  EXPECT_FALSE(cache->ApplyObject(new CTestObject(global, 4, "d")));
  EXPECT_EQ(cache->FindObject(&global), nullptr);
}

// Erasing an absent identifier logs one line with its text; a new cache for
// another scenario starts empty.
TEST_F(DataCache, ErasesAndStartsAfreshForAnotherScenario)
{
  CKelDataCache* cache = core->GetDataCache();
  cache->ApplyObject(new CTestObject(unit, 1, "a"));
  // The host may have logged lines already, so the test counts from here.
  const std::size_t before = host.log.size();
  EXPECT_TRUE(cache->EraseObject(unit));
  EXPECT_FALSE(cache->EraseObject(unit));
  ASSERT_EQ(host.log.size(), before + 1);
  // The text for this unit is S002UN0001, ten characters and the terminator, which fits in 16.
  char text[16] = {};
  EXPECT_EQ(host.log.back(), std::string("Missing object: ") + unit.ToString(text) + "\n");

  // The erase left the cache empty; without an object put back, the zero count after the reset
  // would prove nothing.
  cache->ApplyObject(new CTestObject(unit, 1, "a"));
  core->ResetDataCache(ScenarioId(3, "SC", 0));
  EXPECT_EQ(core->GetDataCache()->GetObjectCount(), 0);
  EXPECT_EQ(*core->GetDataCache()->GetScenarioId(), ScenarioId(3, "SC", 0));
}

// A refresh of every kind of object makes a cache that equals the sender's
// objects.
TEST_F(DataCache, RefreshOfEveryKindMakesAnEqualCache)
{
  ASSERT_TRUE(LoadProcessGlobalData());
  // The source is scenario 12 while the fixture's cache belongs to scenario 2, so the root in the
  // refresh has to replace the cache for the other objects to be kept.
  auto source = MakeEveryKindScenario(12);
  auto refresh = ReceivedRefresh(*source);
  ASSERT_NE(refresh, nullptr);
  core->GetCommandQueue()->ApplyRefreshInfo(*refresh);
  ASSERT_NE(core->GetDataCache(), nullptr);
  EXPECT_EQ(*core->GetDataCache()->GetScenarioId(), *source->GetScenarioId());
  EXPECT_EQ(core->GetDataCache()->GetObjectCount(), source->GetObjectCount());
  ExpectSameObjects(*source, core->GetDataCache()->GetObjects(), false);
}
}
