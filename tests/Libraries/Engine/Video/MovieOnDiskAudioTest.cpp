// A movie played to its end on a real audio device: SDL's disk driver writes
// what the mixer makes to a file, which must hold the movie's sound. CTest
// also runs it under Xvfb with the X11 video driver (Tests.cmake).
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Sound/CSoundSystemData.h"
#include "Engine/Video/CSmackMovie.h"
#include "Platform/Os/Clock.h"
#include "SmackClips.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

TEST(MovieOnDiskAudio, PlaysToItsEndAndTheWrittenSoundHoldsItsAudio)
{
  zvtest::TempDir dir;
  const std::string raw = (dir / "out.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  if (!CUIManager::Get())
    CUIManager::Create("Movie test");
  OpenSharedBlitter();

  // Sound values that the mix cannot make by accident: the clip's ramp.
  SSmackSource clip = smackclips::MakeClip(16, 16, 4, true);
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(EncodeSmacker(clip, bytes, error)) << error;
  zvtest::WriteFile(dir / "movie.smk", std::string(bytes.begin(), bytes.end()));

  const SmartPtr<CSoundSystemData> core = CSoundSystemData::Get();
  ASSERT_NE(core->GetDriver(), nullptr) << "the disk audio driver did not open";
  SetSmackerSoundDriver(core);
  {
    CSmackMovie movie((dir / "movie.smk").string().c_str());
    ASSERT_TRUE(movie.IsOpen());
    CDisplayMemory display(16, 16);
    int shown = 0;
    // Each frame is shown when due; the loop ends with the movie (4 frames of
    // 50 ms), with a generous bound so that a fault cannot hang the test.
    for (int pass = 0; pass < 4000 && !movie.IsFinished(); ++pass)
    {
      if (movie.PlayFrame(&display, RECT{0, 0, 16, 16}, POINT{0, 0}))
        ++shown;
      Sleep(1);
    }
    EXPECT_TRUE(movie.IsFinished());
    EXPECT_EQ(shown, 4);
    for (int pass = 0; pass < 4000 && SoundOutputVideoQueued(core->GetDriver()) != 0; ++pass)
      Sleep(1);
    Sleep(200); // the device's last buffers
  }
  SetSmackerSoundDriver(SmartPtr<CSoundSystemData>());
  CSoundSystemData::Destroy();
  CUIManager::Destroy();

  const std::string written = zvtest::ReadFile(raw);
  ASSERT_GE(written.size(), clip.sound.size() * 2);
  const int16_t* values = reinterpret_cast<const int16_t*>(written.data());
  const std::size_t count = written.size() / 2;
  // Each frame's sound is queued when the frame shows, so the device may play
  // silence between two frames' sound: look for each frame's part.
  // Frame f holds the sound frames from f x 50 x 22,050 / 1000 on.
  auto edge = [&](std::size_t f)
  { return static_cast<std::ptrdiff_t>(2 * (f * clip.frameTime * 22050 / 1000)); };
  for (std::size_t f = 0; f < clip.frames.size(); ++f)
  {
    const auto from = clip.sound.begin() + edge(f);
    const auto to = f + 1 == clip.frames.size() ? clip.sound.end() : clip.sound.begin() + edge(f + 1);
    EXPECT_NE(std::search(values, values + count, from, to), values + count)
        << "the sound of frame " << f << " is not in the written output";
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}
