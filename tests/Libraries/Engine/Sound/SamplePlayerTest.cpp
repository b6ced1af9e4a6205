// The sound core and the sample player on pull output.
#include "Engine/Sound/CSoundSystemData.h"
#include "Engine/Sound/CSoundSystemSample.h"
#include "Engine/Sound/CSoundSystemStream.h"
#include "SoundFixtures.h"
#include "TestPaths.h"

#include "Base/Shell/CUIManager.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

using namespace soundtest;

namespace
{
using SamplePlayer = SoundTest;
}

TEST_F(SamplePlayer, HandsOutIdsFromOneAndRefusesTheEleventh)
{
  const SmartPtr<CSoundSystemSample> player = CSoundSystemSample::Get();
  ASSERT_EQ(player->GetSlotCount(), 10);
  const std::vector<uint8_t> wave = Wav(100, 10);
  HandlerLog played, refused;
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(player->PlayOnce(wave.data(), static_cast<int32_t>(wave.size()), NewHandler(played)), i);
  EXPECT_EQ(player->PlayOnce(wave.data(), static_cast<int32_t>(wave.size()), NewHandler(refused)), 0);
  EXPECT_TRUE(refused.calls.empty()); // answered on a later message
  Pump();
  EXPECT_EQ(refused.calls, std::vector<int>{0});
  EXPECT_EQ(refused.deleted, 1);

  // Ten voices of 10 at the saved master volume (127).
  EXPECT_EQ(Pull(1)[0], 100);
  Pull(200);
  EXPECT_TRUE(played.calls.empty());
  Pump();
  EXPECT_EQ(played.calls, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(played.deleted, 10);

  // Slots are free again; ids go on.
  EXPECT_EQ(player->PlayOnce(wave.data(), static_cast<int32_t>(wave.size()), nullptr), 11);
  // An endless sound with a handler is refused; the handler stays with the caller.
  HandlerLog endless;
  CSSEndOfSampleHandler* kept = NewHandler(endless);
  EXPECT_EQ(player->Play(wave.data(), static_cast<int32_t>(wave.size()), 0, kept), 0);
  Pump();
  EXPECT_TRUE(endless.calls.empty());
  EXPECT_EQ(endless.deleted, 0);
  delete kept;
}

TEST_F(SamplePlayer, StopRemovesTheQueuedNoticeAndDeletesTheHandlerUncalled)
{
  const SmartPtr<CSoundSystemSample> player = CSoundSystemSample::Get();
  const std::vector<uint8_t> wave = Wav(10, 10);
  HandlerLog ended, stopped;
  const int first = player->PlayOnce(wave.data(), static_cast<int32_t>(wave.size()), NewHandler(ended));
  const int second = player->PlayOnce(wave.data(), static_cast<int32_t>(wave.size()), NewHandler(stopped));
  Pull(20); // both end; two notices wait
  EXPECT_TRUE(player->Stop(second));
  EXPECT_EQ(stopped.deleted, 1);
  Pump();
  EXPECT_EQ(ended.calls, std::vector<int>{first});
  EXPECT_TRUE(stopped.calls.empty());

  EXPECT_FALSE(player->Stop(0));
  EXPECT_TRUE(player->Stop(12345)); // not playing: nothing to do

  // Stopping a playing sample silences it and never calls its handler.
  HandlerLog live;
  const int third = player->Play(wave.data(), static_cast<int32_t>(wave.size()), 5, NewHandler(live));
  EXPECT_EQ(Pull(1)[0], 10);
  EXPECT_TRUE(player->Stop(third));
  EXPECT_EQ(Pull(1)[0], 0);
  Pump();
  EXPECT_TRUE(live.calls.empty());
  EXPECT_EQ(live.deleted, 1);
}

TEST_F(SamplePlayer, DisablingMutesTheWholeOutputAndEnablingRestoresTheSavedVolume)
{
  const SmartPtr<CSoundSystemData> core = CSoundSystemData::Get();
  const SmartPtr<CSoundSystemSample> player = CSoundSystemSample::Get();
  const std::vector<uint8_t> wave = Wav(1000, 1000);
  player->Play(wave.data(), static_cast<int32_t>(wave.size()), 0, nullptr);
  core->SetMasterVolume(64);
  EXPECT_EQ(core->GetMasterVolume(), 64);
  player->Enable(false);
  EXPECT_EQ(core->GetMasterVolume(), 0);
  EXPECT_EQ(Pull(1)[0], 0);
  HandlerLog refused;
  EXPECT_EQ(player->PlayOnce(wave.data(), static_cast<int32_t>(wave.size()), NewHandler(refused)), 0);
  Pump();
  EXPECT_EQ(refused.calls, std::vector<int>{0});
  player->Enable(true);
  EXPECT_EQ(core->GetMasterVolume(), core->GetSavedMasterVolume());
  EXPECT_EQ(Pull(1)[0], 1000);

  // SetVolume reaches the playing sample: 1000 * 64 / 127.
  player->SetVolume(64);
  EXPECT_EQ(Pull(1)[0], 503);
  player->StopAll();
  EXPECT_EQ(Pull(1)[0], 0);
}

// The mixing thread reports the ends of samples and streams while the main
// thread makes and drops the players: the callbacks must find the players
// through a guarded pointer (a data race under ThreadSanitizer otherwise).
TEST_F(SamplePlayer, EndCallbacksMeetPlayersThatComeAndGo)
{
  // Streams of 8 to 400 frames and samples of 8 to 80, started together,
  // end one after another on the mixing thread, 8 frames a pass.
  zvtest::TempDir dir;
  const SmartPtr<CSoundSystemStream> streams = CSoundSystemStream::Get();
  std::vector<HSTREAM> open;
  for (int i = 1; i <= 50; ++i)
  {
    const std::filesystem::path music = dir / ("short" + std::to_string(i) + ".wav");
    WriteBytes(music, Wav(static_cast<std::size_t>(8 * i), 20));
    open.push_back(streams->Open(music.string().c_str()));
    streams->Start(open.back());
  }
  std::vector<std::vector<uint8_t>> waves;
  for (int i = 1; i <= 10; ++i)
    waves.push_back(Wav(static_cast<std::size_t>(8 * i), 10));
  for (const std::vector<uint8_t>& wave : waves)
    CSoundSystemSample::Get()->PlayOnce(wave.data(), static_cast<int32_t>(wave.size()), nullptr);

  HDIGDRIVER driver = CSoundSystemData::Get()->GetDriver();
  std::atomic<bool> stop{false};
  std::thread mixing(
      [&]
      {
        std::vector<int16_t> out(16);
        for (int pass = 0; pass < 60 && !stop; ++pass)
          SoundOutputPull(driver, out.data(), 8);
      });
  const SmartPtr<CSoundSystemSample> samples = CSoundSystemSample::Get();
  for (int round = 0; round < 500; ++round)
  {
    CSoundSystemStream::Destroy();
    CSoundSystemStream::Get();
    CSoundSystemSample::Destroy();
    ASSERT_TRUE(CSoundSystemSample::Create());
  }
  stop = true;
  mixing.join();
  for (HSTREAM stream : open)
    streams->Close(stream);
  Pump();
}

TEST(SoundCore, WithoutAnAudioDeviceEveryOperationAnswersSilently)
{
  // No driver SDL knows: the audio subsystem does not start.
  const char* old = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  if (!CUIManager::Get())
    CUIManager::Create("Sound test");
  const SmartPtr<CSoundSystemData> core = CSoundSystemData::Get();
  EXPECT_EQ(core->GetDriver(), nullptr);
  EXPECT_EQ(core->GetMasterVolume(), 0);
  core->SetMasterVolume(100);
  EXPECT_EQ(core->GetMasterVolume(), 0);
  core->OnAppActivate(false);
  core->OnAppActivate(true);

  ASSERT_TRUE(CSoundSystemSample::Create());
  EXPECT_FALSE(CSoundSystemSample::Create());
  const SmartPtr<CSoundSystemSample> player = CSoundSystemSample::Get();
  EXPECT_EQ(player->GetSlotCount(), 0);
  const std::vector<uint8_t> wave = Wav(10, 10);
  HandlerLog refused;
  EXPECT_EQ(player->PlayOnce(wave.data(), static_cast<int32_t>(wave.size()), NewHandler(refused)), 0);
  Pump();
  EXPECT_EQ(refused.calls, std::vector<int>{0});
  EXPECT_EQ(CSoundSystemStream::Get()->Open("anything.wav"), nullptr);

  CSoundSystemStream::Destroy();
  CSoundSystemSample::Destroy();
  CSoundSystemData::Destroy();
  CUIManager::Destroy();
  if (old)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}
