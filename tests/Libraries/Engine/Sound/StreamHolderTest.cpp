// The stream player and the music holder's fades, on a clock the test sets.
#include "Base/Shell/CUIManager.h"
#include "Engine/Sound/CSoundSystemStream.h"
#include "Engine/Sound/CStreamHolder.h"
#include "SoundFixtures.h"
#include "TestPaths.h"

using namespace soundtest;

namespace
{
class StreamHolder : public SoundTest
{
protected:
  void SetUp() override
  {
    SoundTest::SetUp();
    // The loop track counts up from 1000, the piece holds 50.
    WriteBytes(dir / "LOOP.WAV", Wav(20000, 1000, true));
    WriteBytes(dir / "PIECE.WAV", Wav(500, 50));
    streams = CSoundSystemStream::Get();
    streams->SetVolume(100);
  }
  void TearDown() override
  {
    streams = SmartPtr<CSoundSystemStream>();
    SoundTest::TearDown();
  }
  std::string File(const char* name) { return (dir / name).string(); }
  int CurrentVolume(const CStreamHolder& holder) { return AIL_stream_volume(holder.GetCurrentStream()); }

  zvtest::TempDir dir;
  SmartPtr<CSoundSystemStream> streams;
};
}

TEST_F(StreamHolder, FadesTheLoopTrackOutAndSwitchesToThePiece)
{
  CStreamHolder holder;
  ASSERT_TRUE(holder.PlayLoop(File("LOOP.WAV").c_str()));
  EXPECT_TRUE(holder.IsLooping());
  EXPECT_EQ(CurrentVolume(holder), 100);
  Pull(300);

  const uint32_t start = CUIManager::Get()->GetTime();
  ASSERT_TRUE(holder.FadeTo(File("PIECE.WAV").c_str(), 1000));
  ASSERT_TRUE(holder.IsFading());
  struct Step
  {
    uint32_t at;
    int volume;
  };
  const Step steps[] = {{0, 100}, {250, 75}, {500, 50}, {999, 0}};
  for (const Step& step : steps)
  {
    EXPECT_TRUE(holder.FadeStep(start + step.at)) << step.at;
    EXPECT_EQ(CurrentVolume(holder), step.volume) << step.at;
  }
  // Volume 50 of 127 on a loop value near 1300: the fade reaches the mix.
  holder.FadeStep(start + 500);
  const int16_t faded = Pull(1)[0];
  EXPECT_EQ(faded, (1000 + 300) * 50 / 127);

  // The first pass at or after the end switches through the posted message.
  EXPECT_FALSE(holder.FadeStep(start + 1000));
  EXPECT_FALSE(holder.IsFading());
  EXPECT_TRUE(holder.IsLooping());
  Pump();
  EXPECT_FALSE(holder.IsLooping());
  EXPECT_EQ(holder.GetSavedPosition(), 301 * 4);
  EXPECT_EQ(CurrentVolume(holder), 100);
  // The piece loops endlessly.
  const std::vector<int16_t> piece = Pull(1200);
  EXPECT_EQ(piece[0], 50 * 100 / 127);
  EXPECT_EQ(piece[2 * 1100], 50 * 100 / 127);

  // Resume takes the loop track up where the fade interrupted it.
  holder.Resume();
  EXPECT_TRUE(holder.IsLooping());
  EXPECT_EQ(Pull(1)[0], (1000 + 301) * 100 / 127);

  // A second piece while one plays, and a fade of 0 ms, switch at once.
  holder.FadeTo(File("PIECE.WAV").c_str(), 0);
  EXPECT_FALSE(holder.IsFading());
  Pump();
  EXPECT_FALSE(holder.IsLooping());
  holder.FadeTo(File("LOOP.WAV").c_str(), 1000);
  EXPECT_FALSE(holder.IsFading());
  Pump();
  EXPECT_EQ(Pull(1)[0], 1000 * 100 / 127);

  // After PlayLoop the saved place is the start again.
  ASSERT_TRUE(holder.PlayLoop(File("LOOP.WAV").c_str()));
  EXPECT_EQ(holder.GetSavedPosition(), 0);
  EXPECT_FALSE(holder.PlayLoop(File("NONE.WAV").c_str()));
  EXPECT_EQ(holder.GetCurrentStream(), nullptr);
}

TEST_F(StreamHolder, PlayerVolumeLeavesAFadedStreamFaded)
{
  const HSTREAM full = streams->Open(File("LOOP.WAV").c_str());
  const HSTREAM faded = streams->Open(File("LOOP.WAV").c_str());
  ASSERT_TRUE(full && faded);
  streams->SetStreamVolume(faded, 30);
  streams->SetVolume(80);
  EXPECT_EQ(AIL_stream_volume(full), 80);
  EXPECT_EQ(AIL_stream_volume(faded), 30);
  streams->SetVolume(20); // above the new volume: follows it down
  EXPECT_EQ(AIL_stream_volume(faded), 20);
  EXPECT_TRUE(streams->IsOpen(full));
  streams->Close(full);
  EXPECT_FALSE(streams->IsOpen(full));
}

TEST_F(StreamHolder, TheEndOfTheLoopTrackReachesTheEndHandlerOnTheMainThread)
{
  struct Owner
  {
    std::vector<HSTREAM> ended;
    void OnEnd(HSTREAM stream) { ended.push_back(stream); }
  } owner;
  WriteBytes(dir / "SHORT.WAV", Wav(100, 7));
  CStreamHolder holder;
  holder.SetEndHandler(new CSSStreamHandlerTempl<Owner>(&owner, &Owner::OnEnd));
  ASSERT_TRUE(holder.PlayLoop(File("SHORT.WAV").c_str()));
  Pull(150);
  EXPECT_TRUE(owner.ended.empty());
  Pump();
  EXPECT_EQ(owner.ended, std::vector<HSTREAM>{holder.GetCurrentStream()});
}

TEST_F(StreamHolder, WithMusicDisabledStreamsOpenButNeverSound)
{
  streams->Enable(false);
  CStreamHolder holder;
  ASSERT_TRUE(holder.PlayLoop(File("LOOP.WAV").c_str()));
  EXPECT_EQ(Pull(10)[0], 0);
  EXPECT_EQ(streams->GetPosition(holder.GetCurrentStream()), 0);
  streams->Enable(true);
}
