// Sounds by name from a bank: the cache, its trimming and the end handlers.
#include "Base/Containers/CMemPool.h"
#include "Base/Files/CWdbIndex.h"
#include "Engine/Sound/CSoundHolder.h"
#include "Engine/Sound/CSoundSystemSample.h"
#include "SoundFixtures.h"
#include "TestPaths.h"

using namespace soundtest;

namespace
{
class SoundHolder : public SoundTest
{
protected:
  void SetUp() override
  {
    SoundTest::SetUp();
    WriteBank(
        dir / "sounds.wdb",
        {{"CLICK", Wav(10, 5)}, {"BOOM", Wav(1000, 9)}, {"HUM", Wav(100, 3)}, {"LONGNAME", Wav(10, 4)}});
    bank.Reset(new CWdbIndex((dir / "sounds.wdb").string().c_str()));
    ASSERT_TRUE(bank->IsOpen());
    pool.Reset(new CMemPool(65536, 65536, 0));
  }
  void TearDown() override
  {
    bank.Reset();
    pool.Reset();
    SoundTest::TearDown();
  }
  zvtest::TempDir dir;
  SmartPtr<CWdbIndex> bank;
  SmartPtr<CMemPool> pool;
};

constexpr int64_t kClick = 44 + 10 * 4, kBoom = 44 + 1000 * 4, kHum = 44 + 100 * 4;
}

TEST_F(SoundHolder, FindsNamesWithoutRegardToCaseAndByTheirFirstEightCharacters)
{
  CSoundHolder holder(pool, bank);
  EXPECT_TRUE(holder.Load("click"));
  EXPECT_TRUE(holder.IsCached("CLICK"));
  EXPECT_TRUE(holder.Load("LongName12"));
  EXPECT_TRUE(holder.IsCached("longname"));
  EXPECT_FALSE(holder.Load("MISSING"));
  EXPECT_FALSE(holder.Load(nullptr));
  EXPECT_EQ(holder.Trim(1 << 20), kClick + 44 + 40);

  CSoundHolder unopened(pool, SmartPtr<CWdbIndex>(new CWdbIndex((dir / "none.wdb").string().c_str())));
  EXPECT_FALSE(unopened.Load("CLICK"));
  EXPECT_EQ(unopened.Play("CLICK", nullptr), 0);
}

TEST_F(SoundHolder, RoutesEachEndToTheCallersHandler)
{
  CSoundHolder holder(pool, bank);
  HandlerLog log;
  const int id = holder.Play("click", NewHandler(log));
  ASSERT_NE(id, 0);
  EXPECT_EQ(Pull(1)[0], 5);
  Pull(20);
  Pump();
  EXPECT_EQ(log.calls, std::vector<int>{id});
  EXPECT_EQ(log.deleted, 1);

  // A stopped sound's handler is deleted uncalled; Stop of an unknown id fails.
  HandlerLog stopped;
  const int second = holder.Play("BOOM", NewHandler(stopped));
  EXPECT_TRUE(holder.Stop(second));
  EXPECT_FALSE(holder.Stop(second));
  Pump();
  EXPECT_TRUE(stopped.calls.empty());
  EXPECT_EQ(stopped.deleted, 1);

  // A refused start leaves the handler with the caller.
  CSoundSystemSample::Get()->Enable(false);
  HandlerLog refused;
  CSSEndOfSampleHandler* handler = NewHandler(refused);
  EXPECT_EQ(holder.Play("click", handler), 0);
  Pump();
  EXPECT_TRUE(refused.calls.empty());
  delete handler;
  CSoundSystemSample::Get()->Enable(true);

  // Endless sounds play until stopped and report nothing.
  HandlerLog looped;
  const int loop = holder.PlayLoop("HUM", 0, NewHandler(looped));
  Pull(1000);
  EXPECT_EQ(Pull(1)[0], 3);
  EXPECT_TRUE(holder.Stop(loop));
  Pump();
  EXPECT_TRUE(looped.calls.empty());
  EXPECT_EQ(looped.deleted, 1);
}

TEST_F(SoundHolder, TrimEvictsTheLeastRecentlyPlayedAndNeverAPlayingSound)
{
  CSoundHolder holder(pool, bank);
  ASSERT_TRUE(holder.Load("BOOM")); // never played: evicted first
  const int hum = holder.PlayLoop("HUM", 0, nullptr);
  const int click = holder.PlayLoop("CLICK", 0, nullptr);
  ASSERT_TRUE(hum && click);
  const int64_t all = kClick + kBoom + kHum;
  // Everything but BOOM plays: only BOOM can go.
  EXPECT_EQ(holder.Trim(0), kClick + kHum);
  EXPECT_FALSE(holder.IsCached("BOOM"));
  EXPECT_FALSE(holder.Unload("HUM")); // playing
  EXPECT_EQ(holder.Trim(0), kClick + kHum);

  // Within budget nothing goes.
  holder.StopAll();
  ASSERT_TRUE(holder.Load("BOOM"));
  EXPECT_EQ(holder.Trim(all), all);
  // Just over budget: the never-played BOOM goes before the others.
  EXPECT_EQ(holder.Trim(all - 1), kClick + kHum);
  EXPECT_TRUE(holder.IsCached("HUM"));
  EXPECT_TRUE(holder.Unload("hum"));
  EXPECT_FALSE(holder.Unload("hum"));
  EXPECT_FALSE(holder.Unload(""));
}
