// Mixing through pull output: exact sums of voices at their volumes.
#include "Platform/Sound/Ail.h"
#include "Platform/Sound/CSoundMixer.h"
#include "Platform/Sound/WavFormat.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A 16-bit WAV image of frames frames, every value of left and right given.
std::vector<uint8_t> ConstantWav(std::size_t frames, int16_t left, int16_t right, uint32_t rate = 22050)
{
  std::vector<uint8_t> image(44 + frames * 4);
  WriteWavHeader(image.data(), rate, 2, 16, static_cast<uint32_t>(frames * 4));
  for (std::size_t i = 0; i < frames; ++i)
  {
    const int16_t pair[2] = {left, right};
    std::memcpy(&image[44 + i * 4], pair, 4);
  }
  return image;
}

// A WAV image whose frame i holds the value i on both channels.
std::vector<uint8_t> RampWav(std::size_t frames)
{
  std::vector<uint8_t> image(44 + frames * 4);
  WriteWavHeader(image.data(), 22050, 2, 16, static_cast<uint32_t>(frames * 4));
  for (std::size_t i = 0; i < frames; ++i)
  {
    const int16_t pair[2] = {static_cast<int16_t>(i), static_cast<int16_t>(i)};
    std::memcpy(&image[44 + i * 4], pair, 4);
  }
  return image;
}

std::vector<int16_t> Pull(HDIGDRIVER driver, std::size_t frames)
{
  std::vector<int16_t> out(frames * 2);
  SoundOutputPull(driver, out.data(), frames);
  return out;
}

int g_ended = 0;
HSAMPLE g_endedSample = nullptr;
void OnEnd(HSAMPLE sample)
{
  ++g_ended;
  g_endedSample = sample;
}
int g_streamEnded = 0;
void OnStreamEnd(HSTREAM)
{
  ++g_streamEnded;
}

class SoundMixer : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SoundOutputUsePull(true);
    ASSERT_EQ(AIL_startup(), 1);
    SPcmFormat format{1, 2, 22050, 88200, 4, 16};
    ASSERT_EQ(AIL_waveOutOpen(&driver, nullptr, 0, &format), 0);
    g_ended = 0;
    g_endedSample = nullptr;
    g_streamEnded = 0;
  }
  void TearDown() override
  {
    AIL_waveOutClose(driver);
    AIL_shutdown();
    SoundOutputUsePull(false);
  }
  HDIGDRIVER driver = nullptr;
};
}

TEST(WavFormat, RefusesDamagedHeaders)
{
  const std::vector<uint8_t> good = ConstantWav(4, 1, 2);
  SWavFormat format;
  ASSERT_TRUE(ParseWavImage(good.data(), good.size(), format));
  EXPECT_EQ(format.FrameCount(), 4u);
  EXPECT_EQ(format.dataOffset, 44u);

  struct Case
  {
    const char* what;
    std::size_t at;
    std::vector<uint8_t> bytes;
    std::size_t cut; // image size used, 0: whole
  };
  const Case cases[] = {
      {"not RIFF", 0, {'X'}, 0},
      {"not WAVE", 8, {'A'}, 0},
      {"compressed", 20, {2, 0}, 0},
      {"three channels", 22, {3, 0}, 0},
      {"12 bits", 34, {12, 0}, 0},
      {"rate 0", 24, {0, 0, 0, 0}, 0},
      {"format chunk past the end", 16, {0xFF, 0xFF, 0, 0}, 0},
      {"data past the end", 40, {0xFF, 0xFF, 0, 0}, 0},
      {"cut inside the header", 0, {}, 30},
      {"cut inside the data", 0, {}, 50},
  };
  for (const Case& c : cases)
  {
    std::vector<uint8_t> bad = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<std::ptrdiff_t>(c.at));
    EXPECT_FALSE(ParseWavImage(bad.data(), c.cut ? c.cut : bad.size(), format)) << c.what;
  }
  // A header read alone answers the data's place and size.
  EXPECT_TRUE(ParseWavHeader(good.data(), 44, format));
  EXPECT_EQ(format.dataBytes, 16u);
}

TEST_F(SoundMixer, SumsVoicesAtTheirVolumesAndTheMasterVolume)
{
  const std::vector<uint8_t> a = ConstantWav(100, 1000, -1000);
  const std::vector<uint8_t> b = ConstantWav(100, 2000, 500);
  HSAMPLE sa = AIL_allocate_sample_handle(driver);
  HSAMPLE sb = AIL_allocate_sample_handle(driver);
  EXPECT_EQ(AIL_sample_status(sa), SMP_DONE); // a fresh handle is free to use
  for (auto [sample, image] : {std::pair{sa, &a}, std::pair{sb, &b}})
  {
    AIL_init_sample(sample);
    ASSERT_EQ(AIL_set_sample_file(sample, image->data(), static_cast<int32_t>(image->size())), 1);
    AIL_start_sample(sample);
  }
  AIL_set_sample_volume(sb, 64);
  struct Step
  {
    int master;
    int left, right;
  };
  // left: (1000*127 + 2000*64) * master / 127^2, truncated toward zero.
  const Step steps[] = {{127, 2007, -748}, {64, 1011, -376}, {0, 0, 0}};
  for (const Step& step : steps)
  {
    AIL_set_digital_master_volume(driver, step.master);
    const std::vector<int16_t> out = Pull(driver, 10);
    EXPECT_EQ(out[0], step.left) << step.master;
    EXPECT_EQ(out[1], step.right) << step.master;
    EXPECT_EQ(out[18], step.left);
  }
  AIL_release_sample_handle(sa);
  AIL_release_sample_handle(sb);
}

// Hundreds of loud voices sum beyond 32 bits: the sum keeps its sign and the
// output clamps once, even at the lowest master volume.
TEST_F(SoundMixer, ManyLoudVoicesClampWithoutWrapping)
{
  const std::vector<uint8_t> loud = ConstantWav(16, 32767, -32768);
  std::vector<HSAMPLE> voices(600);
  for (HSAMPLE& voice : voices)
  {
    voice = AIL_allocate_sample_handle(driver);
    AIL_init_sample(voice);
    ASSERT_EQ(AIL_set_sample_file(voice, loud.data(), static_cast<int32_t>(loud.size())), 1);
    AIL_start_sample(voice);
  }
  AIL_set_digital_master_volume(driver, 1);
  const std::vector<int16_t> out = Pull(driver, 4);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], -32768);
  for (HSAMPLE voice : voices)
    AIL_release_sample_handle(voice);
}

TEST_F(SoundMixer, SamplesLoopAndReportTheirEndOnce)
{
  const std::vector<uint8_t> ramp = RampWav(4);
  HSAMPLE sample = AIL_allocate_sample_handle(driver);
  AIL_init_sample(sample);
  AIL_register_EOS_callback(sample, OnEnd);
  AIL_set_sample_file(sample, ramp.data(), static_cast<int32_t>(ramp.size()));
  AIL_set_sample_loop_count(sample, 2);
  AIL_start_sample(sample);
  EXPECT_EQ(AIL_sample_status(sample), SMP_PLAYING);
  const std::vector<int16_t> out = Pull(driver, 10);
  const int16_t expected[10] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 0};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(out[2 * i], expected[i]) << i;
  EXPECT_EQ(g_ended, 1);
  EXPECT_EQ(g_endedSample, sample);
  EXPECT_EQ(AIL_sample_status(sample), SMP_DONE);
  Pull(driver, 10);
  EXPECT_EQ(g_ended, 1);

  // Ending it by hand reports once as well; a sample that is not playing
  // reports nothing.
  AIL_start_sample(sample);
  AIL_end_sample(sample);
  AIL_end_sample(sample);
  EXPECT_EQ(g_ended, 2);
  AIL_release_sample_handle(sample);
}

TEST_F(SoundMixer, ResamplesAndEndsUnplayableImagesAtOnce)
{
  // 11,025 Hz: each frame is played twice.
  std::vector<uint8_t> slow = RampWav(3);
  WriteWavHeader(slow.data(), 11025, 2, 16, 12);
  HSAMPLE sample = AIL_allocate_sample_handle(driver);
  AIL_init_sample(sample);
  AIL_set_sample_file(sample, slow.data(), static_cast<int32_t>(slow.size()));
  AIL_start_sample(sample);
  const std::vector<int16_t> out = Pull(driver, 7);
  const int16_t expected[7] = {0, 0, 1, 1, 2, 2, 0};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(out[2 * i], expected[i]) << i;

  // A one-frame sample at 44,100 Hz: each step is longer than the sample, and
  // looping wraps inside it (the sanitizer build checks no read passes it).
  std::vector<uint8_t> tiny = ConstantWav(1, 700, 700, 44100);
  AIL_init_sample(sample);
  AIL_set_sample_file(sample, tiny.data(), static_cast<int32_t>(tiny.size()));
  AIL_set_sample_loop_count(sample, 3);
  AIL_start_sample(sample);
  const std::vector<int16_t> fast = Pull(driver, 4);
  EXPECT_EQ(fast[0], 700);
  EXPECT_EQ(fast[2], 700);
  EXPECT_EQ(fast[4], 700);
  EXPECT_EQ(fast[6], 0);

  const uint8_t junk[16] = {'R', 'I', 'F', 'F'};
  AIL_init_sample(sample);
  AIL_register_EOS_callback(sample, OnEnd);
  EXPECT_EQ(AIL_set_sample_file(sample, junk, sizeof junk), 0);
  AIL_start_sample(sample);
  Pull(driver, 1);
  EXPECT_EQ(g_ended, 1);
  AIL_release_sample_handle(sample);
}

TEST_F(SoundMixer, StreamsLoopFromDiskAndKeepTheirPlace)
{
  // Longer than the piece a stream reads at a time (64 KB), so a round reads
  // the file more than once.
  constexpr int kFrames = 20000;
  zvtest::TempDir dir;
  const std::string path = (dir / "ramp.wav").string();
  const std::vector<uint8_t> ramp = RampWav(kFrames);
  zvtest::WriteFile(path, std::string(ramp.begin(), ramp.end()));

  EXPECT_EQ(AIL_open_stream(driver, (dir / "missing.wav").c_str(), 0), nullptr);
  HSTREAM stream = AIL_open_stream(driver, path.c_str(), 0);
  ASSERT_NE(stream, nullptr);
  AIL_register_stream_callback(stream, OnStreamEnd);
  EXPECT_EQ(Pull(driver, 1)[0], 0); // opened paused
  AIL_set_stream_loop_count(stream, 2);
  AIL_set_stream_position(stream, (kFrames - 10) * 4);
  AIL_start_stream(stream);
  std::vector<int16_t> out = Pull(driver, 20);
  EXPECT_EQ(out[0], kFrames - 10);
  EXPECT_EQ(out[2 * 9], kFrames - 1);
  EXPECT_EQ(out[2 * 10], 0); // wrapped to the start for the second round
  EXPECT_EQ(AIL_stream_position(stream), 10 * 4);
  EXPECT_EQ(g_streamEnded, 0);

  AIL_pause_stream(stream, 1);
  EXPECT_EQ(Pull(driver, 4)[0], 0);
  AIL_start_stream(stream); // goes on where it paused
  EXPECT_EQ(Pull(driver, 1)[0], 10);

  // The second round plays out in a device's pieces, every value in its
  // place, and the stream reports its end once.
  std::vector<int16_t> rest;
  for (int pulled = 0; pulled < kFrames + 1000; pulled += 1024)
  {
    const std::vector<int16_t> piece = Pull(driver, 1024);
    rest.insert(rest.end(), piece.begin(), piece.end());
  }
  for (int frame = 0; frame < kFrames - 11; ++frame)
    ASSERT_EQ(rest[2 * frame], frame + 11) << frame;
  EXPECT_EQ(rest[2 * (kFrames - 11)], 0);
  EXPECT_EQ(g_streamEnded, 1);
  Pull(driver, 10);
  EXPECT_EQ(g_streamEnded, 1);
  AIL_close_stream(stream);
}

namespace
{
// A file whose every read first asks, from another thread, whether the
// mixer's lock is free: a read made under the lock would hold every sound
// call of the main thread behind the disk.
struct SLockProbe
{
  std::FILE* file;
  CSoundMixer* mixer;
  int reads = 0;
  int underLock = 0;
};

ssize_t ProbeRead(void* cookie, char* buffer, size_t size)
{
  auto* probe = static_cast<SLockProbe*>(cookie);
  bool free = false;
  std::thread(
      [&]
      {
        free = probe->mixer->lock.try_lock();
        if (free)
          probe->mixer->lock.unlock();
      })
      .join();
  ++probe->reads;
  probe->underLock += free ? 0 : 1;
  return static_cast<ssize_t>(std::fread(buffer, 1, size, probe->file));
}

int ProbeSeek(void* cookie, off64_t* offset, int whence)
{
  auto* probe = static_cast<SLockProbe*>(cookie);
  if (fseeko(probe->file, *offset, whence) != 0)
    return -1;
  *offset = ftello(probe->file);
  return 0;
}

int ProbeClose(void* cookie)
{
  return std::fclose(static_cast<SLockProbe*>(cookie)->file);
}
}

TEST_F(SoundMixer, StreamsReadTheDiskOutsideTheMixersLock)
{
  zvtest::TempDir dir;
  const std::string path = (dir / "ramp.wav").string();
  const std::vector<uint8_t> ramp = RampWav(20000);
  zvtest::WriteFile(path, std::string(ramp.begin(), ramp.end()));
  HSTREAM stream = AIL_open_stream(driver, path.c_str(), 0);
  ASSERT_NE(stream, nullptr);
  SLockProbe probe{stream->file, stream->mixer};
  stream->file = fopencookie(&probe, "rb", cookie_io_functions_t{ProbeRead, nullptr, ProbeSeek, ProbeClose});
  ASSERT_NE(stream->file, nullptr);

  // From near the end: the rest of the data, then its start again.
  AIL_set_stream_loop_count(stream, 2);
  AIL_set_stream_position(stream, 19990 * 4);
  AIL_start_stream(stream);
  std::vector<int16_t> out = Pull(driver, 20);
  EXPECT_EQ(out[0], 19990);
  EXPECT_EQ(out[2 * 10], 0);
  out = Pull(driver, 8000);
  EXPECT_EQ(out[2 * 7999], 8009);
  EXPECT_GT(probe.reads, 0);
  EXPECT_EQ(probe.underLock, 0) << "of " << probe.reads << " reads";
  AIL_close_stream(stream);
}

TEST_F(SoundMixer, VideoSoundPlaysQueuedFramesInOrder)
{
  const int16_t frames[6] = {1, 2, 3, 4, 5, 6};
  SoundOutputQueueVideo(driver, frames, 3);
  EXPECT_EQ(SoundOutputVideoQueued(driver), 3u);
  const std::vector<int16_t> out = Pull(driver, 4);
  EXPECT_EQ(std::vector<int16_t>(out.begin(), out.end()), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 0, 0}));
  SoundOutputQueueVideo(driver, frames, 3);
  SoundOutputClearVideo(driver);
  EXPECT_EQ(Pull(driver, 1)[0], 0);
}

TEST(SoundOutput, RefusesOtherFormatsAndWorksWithoutDriver)
{
  SoundOutputUsePull(true);
  HDIGDRIVER driver = nullptr;
  SPcmFormat mono{1, 1, 22050, 44100, 2, 16};
  EXPECT_NE(AIL_waveOutOpen(&driver, nullptr, 0, &mono), 0);
  EXPECT_EQ(driver, nullptr);
  SoundOutputUsePull(false);
  EXPECT_EQ(AIL_digital_master_volume(nullptr), 0);
  EXPECT_EQ(AIL_allocate_sample_handle(nullptr), nullptr);
  EXPECT_EQ(AIL_open_stream(nullptr, "x.wav", 0), nullptr);
  int16_t out[4] = {1, 1, 1, 1};
  SoundOutputPull(nullptr, out, 2);
  EXPECT_EQ(out[3], 0);
}
