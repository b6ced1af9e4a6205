/*
 * Lets sound tests run on pull output, where a test decides when sound time passes and when
 * notices arrive. Pull mixes a number of frames at once, and Pump dispatches the messages waiting
 * by then. SetUp must switch to pull output before it first fetches the sound core, and TearDown
 * takes the players down before the core and the shell last.
 */
#include "SoundFixtures.h"

#include "Base/Shell/CUIManager.h"
#include "Content/Containers/ResourceContainerWriter.h"
#include "Engine/Sound/CSSEndOfSampleHandler.h"
#include "Engine/Sound/CSoundSystemData.h"
#include "Engine/Sound/CSoundSystemSample.h"
#include "Engine/Sound/CSoundSystemStream.h"
#include "Platform/Os/WindowMessages.h"
#include "Platform/Sound/WavFormat.h"
#include "TestFiles.h"

#include <cstring>

namespace soundtest
{
namespace
{
// Counts its own deletion in the destructor, so the log must outlive the handler.
class CountingHandler : public CSSEndOfSampleHandler
{
public:
  explicit CountingHandler(HandlerLog& log) : m_log(log) {}
  ~CountingHandler() override { ++m_log.deleted; }
  void OnEndOfSample(int playId) override { m_log.calls.push_back(playId); }

private:
  HandlerLog& m_log;
};
}

CSSEndOfSampleHandler* NewHandler(HandlerLog& log)
{
  return new CountingHandler(log);
}

std::vector<uint8_t> Wav(std::size_t frames, int16_t value, bool ramp)
{
  // A 44 byte header and 4 bytes a frame, two 16 bit channels: 100 frames make 444 bytes.
  std::vector<uint8_t> image(44 + frames * 4);
  WriteWavHeader(image.data(), 22050, 2, 16, static_cast<uint32_t>(frames * 4));
  for (std::size_t i = 0; i < frames; ++i)
  {
    // With ramp, frame i holds value + i, so a pulled sample tells its position in the sound.
    const int16_t v = static_cast<int16_t>(ramp ? value + static_cast<int>(i) : value);
    const int16_t pair[2] = {v, v};
    std::memcpy(&image[44 + i * 4], pair, 4);
  }
  return image;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
  zvtest::WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

void WriteBank(const std::filesystem::path& path,
               const std::vector<std::pair<std::string, std::vector<uint8_t>>>& sounds)
{
  // Record 0 is kept free for the index, which can be made only once all names and ids are known;
  // the sounds take ids from 2 up.
  std::vector<SContainerRecord> records(1);
  std::vector<std::pair<std::string, uint32_t>> names;
  uint32_t id = 2;
  for (const auto& [name, bytes] : sounds)
  {
    SContainerRecord record;
    record.id = id;
    record.name = name;
    record.data = bytes;
    records.push_back(record);
    names.emplace_back(name, id++);
  }
  std::string error;
  ASSERT_TRUE(MakeWdbIndexRecord(names, records[0], error)) << error;
  ASSERT_TRUE(WriteResourceContainer(path.string(), records, error)) << error;
}

void Pump()
{
  MSG msg;
  while (PeekMessage(&msg, true))
    DispatchMessage(&msg);
}

std::vector<int16_t> Pull(std::size_t frames)
{
  // The channels alternate, so frame n is at 2n and 2n + 1.
  std::vector<int16_t> out(frames * 2);
  SoundOutputPull(CSoundSystemData::Get()->GetDriver(), out.data(), frames);
  return out;
}

void SoundTest::SetUp()
{
  if (!CUIManager::Get())
    CUIManager::Create("Sound test");
  SoundOutputUsePull(true);
  ASSERT_NE(CSoundSystemData::Get()->GetDriver(), nullptr);
  ASSERT_TRUE(CSoundSystemSample::Create());
}

void SoundTest::TearDown()
{
  // Delivers waiting notices while the players still exist; the later Pump clears what the
  // shutdown may have queued.
  Pump();
  CSoundSystemStream::Destroy();
  CSoundSystemSample::Destroy();
  CSoundSystemData::Destroy();
  SoundOutputUsePull(false);
  Pump();
  // The shell goes with the test: left to the program's exit, it would
  // outlive the message queues it uses.
  CUIManager::Destroy();
}
}
