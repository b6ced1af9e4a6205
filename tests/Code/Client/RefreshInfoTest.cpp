#include "MessageBytes.h"
#include "RefreshSamples.h"
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestObjects.h"

#include "Base/Streams/CStreamBits.h"
#include "Client/Refresh/RefreshBatches.h"
#include "Network2/NetMsgFraming.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
class RefreshInfo : public testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(LoadProcessGlobalData()); }
};

// A refresh without objects carries the scenario and an empty count, and
// reads back as an empty map of that scenario.
TEST_F(RefreshInfo, EmptyRefreshCarriesItsScenario)
{
  const CKelmoraID scenario = ScenarioId(4, "SC", 0);
  CRefreshInfo sent(scenario);
  const Bytes bytes = WriteMessage(sent);
  ASSERT_EQ(bytes.size(), 44u + 4 + 4);
  EXPECT_EQ(WireName(bytes), CRefreshInfo::kMsgName);
  EXPECT_EQ(Word(bytes, 44), scenario.GetValue());
  EXPECT_EQ(Word(bytes, 48), 0u);

  CRefreshInfo received;
  EXPECT_EQ(received.GetObjects(), nullptr);
  ReadMessage(received, bytes);
  ASSERT_NE(received.GetObjects(), nullptr);
  EXPECT_EQ(received.GetScenarioId(), scenario);
  EXPECT_EQ(received.GetObjects()->GetObjectCount(), 0);
}

// An identifier goes in once, the first object stays; one the source lacks
// is refused.
TEST_F(RefreshInfo, AddsEachObjectOnce)
{
  auto source = MakeSavedScenario(4);
  const CKelmoraID unit = ScenarioId(4, "UN", 2);
  CRefreshInfo refresh(*source->GetScenarioId());
  const IKelScenarioObject* first = source->FindObject(&unit);
  EXPECT_TRUE(refresh.AddObject(*source, unit));
  auto other = MakeSavedScenario(4);
  EXPECT_FALSE(refresh.AddObject(*other, unit));
  EXPECT_EQ(refresh.GetObjects()->FindObject(&unit), first);
  EXPECT_FALSE(refresh.AddObject(*source, ScenarioId(4, "UN", 99)));
  EXPECT_TRUE(refresh.RemoveObject(unit));
  EXPECT_TRUE(refresh.RemoveObject(unit));
  EXPECT_EQ(refresh.GetObjects()->GetObjectCount(), 0);
}

// Every kind of object crosses the wire and equals the sender's.
TEST_F(RefreshInfo, CarriesEveryKindOfObject)
{
  auto source = MakeEveryKindScenario(5);
  auto received = ReceivedRefresh(*source);
  ASSERT_NE(received, nullptr);
  ASSERT_NE(received->GetObjects(), nullptr);
  EXPECT_EQ(received->GetObjects()->GetObjectCount(), source->GetObjectCount());
  ExpectSameObjects(*source, *received->GetObjects(), false);
}

// A damaged or cut refresh reads only what its bytes hold: never more
// objects than were sent, never a crash.
TEST_F(RefreshInfo, ReadingIsBoundedByTheMessage)
{
  auto source = MakeSavedScenario(6);
  CRefreshInfo sent(*source->GetScenarioId());
  source->ForEach([&](const IKelScenarioObject* object) { sent.AddObject(*source, *object->GetId()); });
  const Bytes bytes = WriteMessage(sent);
  ASSERT_FALSE(bytes.empty());
  for (int length = 44; length < static_cast<int>(bytes.size()); ++length)
  {
    CRefreshInfo received;
    ReadMessage(received, CutBody(bytes, length));
    ASSERT_NE(received.GetObjects(), nullptr);
    EXPECT_LT(received.GetObjects()->GetObjectCount(), source->GetObjectCount()) << length;
  }
  Bytes huge = bytes;
  PutWord(huge, 48, 0x7FFFFFFFu);
  CRefreshInfo received;
  ReadMessage(received, huge);
  EXPECT_LE(received.GetObjects()->GetObjectCount(), source->GetObjectCount());
}

// More objects than one message holds: the single refresh refuses to be
// framed, and the batches carry every object in refreshes that each fit.
TEST_F(RefreshInfo, TooManyObjectsAreSplitOverSeveralRefreshes)
{
  auto source = MakeSavedScenario(7);
  NetIdSet ids;
  const std::string name(200, 'n');
  for (int i = 10; i < 900; ++i)
  {
    source->InsertObject(new CTestObject(ScenarioId(7, "UN", i), i, name.c_str()));
  }
  source->ForEach([&](const IKelScenarioObject* object) { ids.Insert(*object->GetId()); });

  CRefreshInfo whole(*source->GetScenarioId());
  for (const CKelmoraID& id : ids)
  {
    whole.AddObject(*source, id);
  }
  CStreamBits stream;
  EXPECT_FALSE(WriteNetMsg(whole, stream));

  std::vector<OwnerPtr<CRefreshInfo>> batches;
  EXPECT_TRUE(BuildRefreshes(*source, ids, batches));
  ASSERT_GE(batches.size(), 2u);
  CKelmoraScenarioMap arrived(*source->GetScenarioId());
  for (const auto& batch : batches)
  {
    const Bytes bytes = WriteMessage(*batch);
    ASSERT_FALSE(bytes.empty());
    EXPECT_LE(bytes.size(), std::size_t(CNetMsg::kMaxSize));
    auto received = ReceivedRefresh(*batch);
    for (const CKelmoraID& id : received->GetObjectIds())
    {
      EXPECT_TRUE(arrived.InsertObject(received->TakeObject(id)));
    }
  }
  ExpectSameObjects(*source, arrived, false);

  NetIdSet missing;
  missing.Insert(ScenarioId(7, "UN", 5000));
  std::vector<OwnerPtr<CRefreshInfo>> none;
  EXPECT_FALSE(BuildRefreshes(*source, missing, none));
  EXPECT_TRUE(none.empty());
}
}
