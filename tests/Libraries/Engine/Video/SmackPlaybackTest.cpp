// Movies and animations over our encoder's clips.
#include "Base/Containers/CMemPool.h"
#include "Content/Containers/ResourceContainerWriter.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Sound/CSoundSystemData.h"
#include "Engine/Video/CSmackAnim.h"
#include "Engine/Video/CSmackMovie.h"
#include "Engine/Video/CSmackRegistry.h"
#include "Platform/Video/SmackFormat.h"
#include "SmackClips.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include "../Sound/SoundFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using smackclips::MakeClip;

namespace
{
std::string EncodeToString(const SSmackSource& source)
{
  std::vector<uint8_t> file;
  std::string error;
  EXPECT_TRUE(EncodeSmacker(source, file, error)) << error;
  return std::string(file.begin(), file.end());
}

class SmackPlayback : public ::testing::Test
{
protected:
  SmackPlayback() { OpenSharedBlitter(); }
  std::string WriteMovie(const char* name, const SSmackSource& source)
  {
    zvtest::WriteFile(dir / name, EncodeToString(source));
    return (dir / name).string();
  }
  // A named-record file holding the clips under their names.
  std::string WriteFlatFile(const std::vector<std::pair<std::string, SSmackSource>>& clips)
  {
    std::vector<SContainerRecord> records(2);
    std::vector<std::pair<std::string, uint32_t>> names;
    uint32_t id = 3;
    for (const auto& [name, clip] : clips)
    {
      SContainerRecord record;
      record.id = id;
      record.name = name;
      const std::string bytes = EncodeToString(clip);
      record.data.assign(bytes.begin(), bytes.end());
      records.push_back(record);
      names.emplace_back(name, id++);
    }
    std::string error;
    EXPECT_TRUE(MakeNamedFileRecords(names, records[0], records[1], error)) << error;
    EXPECT_TRUE(WriteResourceContainer((dir / "anims.ff").string(), records, error)) << error;
    return (dir / "anims.ff").string();
  }

  zvtest::TempDir dir;
};

std::vector<uint8_t> Rows(const uint8_t* pixels, int pitch, int width, int height)
{
  std::vector<uint8_t> out;
  for (int y = 0; y < height; ++y)
    out.insert(out.end(), pixels + y * pitch, pixels + y * pitch + width);
  return out;
}
}

TEST_F(SmackPlayback, AMovieStepsToItsLastFrameAndStopsThere)
{
  const SSmackSource clip = MakeClip(24, 20, 4, false);
  CSmackMovie movie(WriteMovie("clip.smk", clip).c_str());
  ASSERT_TRUE(movie.IsOpen());
  EXPECT_EQ(CSmackRegistry::Get()->GetMovieCount(), 1u);
  EXPECT_EQ(movie.GetFrameCount(), 4);
  for (int f = 0; f < 4; ++f)
  {
    EXPECT_EQ(movie.GetFrame(), f);
    movie.DecodeFrame();
    EXPECT_EQ(std::vector<uint8_t>(movie.GetBuffer(), movie.GetBuffer() + 24 * 20), clip.frames[f]) << f;
    EXPECT_EQ(movie.HasNewPalette(), f < 2) << f;
    EXPECT_FALSE(movie.IsFinished());
    movie.NextFrame();
  }
  EXPECT_TRUE(movie.IsFinished());
  EXPECT_EQ(movie.GetFrame(), 3); // never wraps
  CDisplayMemory display(64, 64);
  EXPECT_FALSE(movie.PlayFrame(&display, RECT{0, 0, 64, 64}, POINT{0, 0}));

  uint8_t entries[1024];
  movie.GetPalette(entries);
  EXPECT_EQ(entries[4 * 200 + 3], 4);
  EXPECT_EQ(entries[4 * 200],
            smackformat::PaletteLevel(static_cast<uint8_t>((clip.palettes[1][600] * 63 + 127) / 255)));

  // Drawing is clipped: only the part inside the clip lands.
  std::vector<uint8_t> screen(64 * 64, 1);
  movie.DrawToBits(screen.data(), IDisplay::SSize{64, 64}, RECT{30, 30, 40, 40}, POINT{20, 25});
  EXPECT_EQ(screen[29 * 64 + 35], 1);
  EXPECT_EQ(screen[30 * 64 + 30], clip.frames[3][5 * 24 + 10]);
  EXPECT_EQ(screen[39 * 64 + 39], clip.frames[3][14 * 24 + 19]);
  EXPECT_EQ(screen[40 * 64 + 39], 1);

  // A clip larger than the surface: nothing lands past its right edge (the
  // next row's start) or below its last row (the guard rows behind it).
  std::vector<uint8_t> guarded(64 * 64 + 64 * 32, 1);
  movie.DrawToBits(guarded.data(), IDisplay::SSize{64, 64}, RECT{0, 0, 640, 480}, POINT{50, 50});
  EXPECT_EQ(guarded[50 * 64 + 63], clip.frames[3][13]);
  EXPECT_EQ(guarded[51 * 64 + 0], 1) << "the right edge";
  EXPECT_EQ(guarded[63 * 64 + 50], clip.frames[3][13 * 24]);
  EXPECT_TRUE(std::all_of(guarded.begin() + 64 * 64, guarded.end(), [](uint8_t v) { return v == 1; }))
      << "below the surface";

  // Rewind starts over at the first frame.
  movie.Rewind();
  EXPECT_FALSE(movie.IsFinished());
  EXPECT_EQ(std::vector<uint8_t>(movie.GetBuffer(), movie.GetBuffer() + 24 * 20), clip.frames[0]);
}

TEST_F(SmackPlayback, AMovieOfOneFrameFinishesOnItsFirstPlay)
{
  CSmackMovie movie(WriteMovie("one.smk", MakeClip(8, 8, 1, false)).c_str());
  ASSERT_TRUE(movie.IsOpen());
  CDisplayMemory display(16, 16);
  ASSERT_TRUE(movie.IsFrameDue()); // the first frame is due at once
  EXPECT_TRUE(movie.PlayFrame(&display, RECT{0, 0, 16, 16}, POINT{0, 0}));
  EXPECT_TRUE(movie.IsFinished());
  EXPECT_FALSE(movie.PlayFrame(&display, RECT{0, 0, 16, 16}, POINT{0, 0}));
}

TEST_F(SmackPlayback, MissingAndDamagedMoviesStayClosed)
{
  const std::size_t before = CSmackRegistry::Get()->GetMovieCount();
  CSmackMovie missing((dir / "none.smk").string().c_str());
  EXPECT_FALSE(missing.IsOpen());
  std::string bytes = EncodeToString(MakeClip(8, 8, 2, false));
  bytes.resize(bytes.size() - 3);
  zvtest::WriteFile(dir / "cut.smk", bytes);
  CSmackMovie cut((dir / "cut.smk").string().c_str());
  EXPECT_FALSE(cut.IsOpen());
  EXPECT_EQ(CSmackRegistry::Get()->GetMovieCount(), before);
  EXPECT_EQ(missing.GetFrameCount(), 0);
  missing.NextFrame();
  EXPECT_FALSE(missing.DecodeFrame() && missing.IsFrameDue());
}

TEST_F(SmackPlayback, TransparentAnimationsFromAFlatFileSkipTheirKeyColourAndWrapOrHold)
{
  // 13 wide: the buffer's rows are 16 bytes; the top-left pixel (9) is the key.
  const SSmackSource clip = MakeClip(13, 20, 3, false);
  CNamedRecordIndex index(WriteFlatFile({{"SPARK", clip}, {"BROKEN", MakeClip(4, 4, 1, false)}}).c_str());
  ASSERT_TRUE(index.IsOpen());
  SmartPtr<CMemPool> pool(new CMemPool(65536, 65536, 0));
  EXPECT_EQ(CSmackAnim::Open(kInvalidOsFile, 100, "SPARK", true, 0, pool), nullptr);
  uint32_t size = 0;
  const OsFile file = index.OpenRecord("spark", &size);
  const std::int64_t start = OsSeekFile(file, 0, FILE_CURRENT);
  std::unique_ptr<CSmackAnim> anim(CSmackAnim::Open(file, size, "SPARK", true, 0, pool));
  ASSERT_NE(anim, nullptr);
  // The record is read, not the rest of the container behind it.
  EXPECT_EQ(OsSeekFile(file, 0, FILE_CURRENT), start + size);
  EXPECT_LT(start + size, OsFileSize(file));
  EXPECT_EQ(anim->GetPitch(), 16);
  EXPECT_EQ(anim->GetSize().width, 13);
  EXPECT_EQ(anim->GetLastFrame(), 2);
  EXPECT_EQ(CSmackRegistry::Get()->GetAnimCount(), 1u);

  const IDisplay::SSize surface{32, 32};
  for (int f = 0; f < 3; ++f)
  {
    EXPECT_EQ(anim->GetFrame(), f);
    std::vector<uint8_t> screen(32 * 32, 77);
    anim->DrawToBits(screen.data(), surface, RECT{0, 0, 32, 32}, POINT{2, 3});
    for (int y = 0; y < 20; ++y)
    {
      for (int x = 0; x < 13; ++x)
      {
        const uint8_t source = clip.frames[f][y * 13 + x];
        EXPECT_EQ(screen[(y + 3) * 32 + x + 2], source == 9 ? 77 : source) << f << " " << x << "," << y;
      }
    }
    EXPECT_EQ(screen[3 * 32 + 15], 77); // the padding column is never drawn
    anim->NextFrame(false);
  }
  // Held on the last frame without wrapping; back to the first with it.
  EXPECT_EQ(anim->GetFrame(), 2);
  EXPECT_TRUE(anim->IsLastFrame());
  anim->NextFrame(true);
  EXPECT_EQ(anim->GetFrame(), 0);
  EXPECT_EQ(Rows(anim->GetBuffer(), 16, 13, 20), clip.frames[0]);

  // Remapped drawing writes table[pixel] except for the key colour.
  uint8_t table[256];
  for (int i = 0; i < 256; ++i)
    table[i] = static_cast<uint8_t>(255 - i);
  std::vector<uint8_t> screen(32 * 32, 77);
  anim->DrawRemapped(screen.data(), surface, RECT{0, 0, 32, 32}, POINT{0, 0}, table);
  EXPECT_EQ(screen[0], 77);
  EXPECT_EQ(screen[10 * 32 + 1], 255 - clip.frames[0][10 * 13 + 1]);
  anim.reset();
  EXPECT_EQ(CSmackRegistry::Get()->GetAnimCount(), 0u);

  // An opaque animation draws every pixel.
  const OsFile again = index.OpenRecord("SPARK", &size);
  std::unique_ptr<CSmackAnim> opaque(CSmackAnim::Open(again, size, "SPARK", false, 0, pool));
  ASSERT_NE(opaque, nullptr);
  std::vector<uint8_t> plain(32 * 32, 77);
  opaque->DrawToBits(plain.data(), surface, RECT{0, 0, 32, 32}, POINT{0, 0});
  EXPECT_EQ(Rows(plain.data(), 32, 13, 20), clip.frames[0]);
  std::vector<uint8_t> remapped(32 * 32, 77);
  opaque->DrawRemapped(remapped.data(), surface, RECT{0, 0, 32, 32}, POINT{0, 0}, table);
  EXPECT_EQ(remapped[5 * 32 + 5], 77); // only transparent animations remap
}

TEST_F(SmackPlayback, ADamagedRecordLeavesTheHandleWithTheCaller)
{
  std::vector<SContainerRecord> records(2);
  SContainerRecord junk;
  junk.id = 3;
  junk.data = {'S', 'M', 'K', '2', 1, 2, 3};
  records.push_back(junk);
  std::string error;
  ASSERT_TRUE(MakeNamedFileRecords({{"JUNK", 3}}, records[0], records[1], error));
  ASSERT_TRUE(WriteResourceContainer((dir / "junk.ff").string(), records, error));
  CNamedRecordIndex index((dir / "junk.ff").string().c_str());
  uint32_t size = 0;
  const OsFile file = index.OpenRecord("JUNK", &size);
  ASSERT_NE(file, kInvalidOsFile);
  SmartPtr<CMemPool> pool(new CMemPool(65536, 65536, 0));
  EXPECT_EQ(CSmackAnim::Open(file, size, "JUNK", false, 0, pool), nullptr);
  EXPECT_GE(OsSeekFile(file, 0, FILE_BEGIN), 0); // still open
  OsCloseFile(file);
}

namespace
{
using MovieSound = soundtest::SoundTest;
}

TEST_F(MovieSound, AMoviesSoundReachesTheOutputAndStopsInTheBackground)
{
  zvtest::TempDir dir;
  const SSmackSource clip = MakeClip(8, 8, 3, true);
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(EncodeSmacker(clip, bytes, error));
  soundtest::WriteBytes(dir / "talk.smk", bytes);
  SetSmackerSoundDriver(CSoundSystemData::Get());
  {
    CSmackMovie movie((dir / "talk.smk").string().c_str());
    ASSERT_TRUE(movie.IsOpen());
    movie.DecodeFrame();
    const std::size_t perFrame = 22050 * 50 / 1000;
    ASSERT_EQ(SoundOutputVideoQueued(CSoundSystemData::Get()->GetDriver()), perFrame);
    const std::vector<int16_t> out = soundtest::Pull(perFrame);
    // Full volume: the clip's values pass through unchanged.
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 8),
              std::vector<int16_t>(clip.sound.begin(), clip.sound.begin() + 8));
    EXPECT_EQ(out[2 * (perFrame - 1)], clip.sound[2 * (perFrame - 1)]);

    movie.NextFrame();
    movie.DecodeFrame();
    CSoundSystemData::Get()->OnAppActivate(false); // the registry switches movie sound off
    EXPECT_EQ(SoundOutputVideoQueued(CSoundSystemData::Get()->GetDriver()), 0u);
    movie.NextFrame();
    movie.DecodeFrame();
    EXPECT_EQ(SoundOutputVideoQueued(CSoundSystemData::Get()->GetDriver()), 0u);
    CSoundSystemData::Get()->OnAppActivate(true);
  }
  SetSmackerSoundDriver(SmartPtr<CSoundSystemData>());
}
