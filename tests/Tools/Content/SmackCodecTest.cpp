// Our Smacker encoder against our decoder and against ffmpeg, an independent
// reader; damaged files against the decoder.
#include "Content/Art/PaletteFile.h"
#include "Content/Art/PngFiles.h"
#include "Content/Media/SmackEncoder.h"
#include "Content/Media/SoundSynth.h"
#include "Platform/Video/CSmackDecoder.h"
#include "Platform/Video/SmackFormat.h"
#include "SmackClips.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

using smackclips::MakeClip;

namespace
{
// A refusal marks the test as failed but does not end it; the caller goes on with whatever bytes
// the encoder left.
std::vector<uint8_t> Encode(const SSmackSource& source)
{
  std::vector<uint8_t> file;
  std::string error;
  EXPECT_TRUE(EncodeSmacker(source, file, error)) << error;
  return file;
}

// The picture rows of the decoder's last frame, without the padding.
std::vector<uint8_t> Picture(const CSmackDecoder& decoder)
{
  std::vector<uint8_t> out;
  for (uint32_t y = 0; y < decoder.Height(); ++y)
  {
    // Rows start Pitch() bytes apart, and only the first Width() bytes of each belong to the
    // picture.
    const uint8_t* row = decoder.Pixels() + static_cast<std::size_t>(y) * decoder.Pitch();
    out.insert(out.end(), row, row + decoder.Width());
  }
  return out;
}

// The palette as a reader should return it, since Smacker stores colours in 6 bits. Each of the
// 256 x 3 bytes is rounded to the nearest of 64 levels and expanded again: 128 gives (128 * 63 +
// 127) / 255 = 32, and 255 gives 63. Comparing with the source palette itself would fail on
// rounding.
std::vector<uint8_t> Expected6Bit(const std::vector<uint8_t>& palette)
{
  std::vector<uint8_t> out(768);
  for (int i = 0; i < 768; ++i)
    out[i] = smackformat::PaletteLevel(static_cast<uint8_t>((palette[i] * 63 + 127) / 255));
  return out;
}
}

TEST(SmackCodec, OurDecoderGivesBackEveryFramePaletteAndSound)
{
  struct Case
  {
    uint32_t width, height, frames;
    bool noise; // some 20,000 colour pairs: codes longer than the decoder's table
  };
  // 13x7 is no multiple of the 4x4 blocks the format codes, 4x4 is a single block in a single
  // frame, and the last clip is filled with noise.
  for (const Case c :
       {Case{64, 48, 8, false}, Case{13, 7, 3, false}, Case{4, 4, 1, false}, Case{256, 192, 2, true}})
  {
    SSmackSource source = MakeClip(c.width, c.height, c.frames, true);
    uint32_t seed = 12345;
    for (std::vector<uint8_t>& frame : source.frames)
    {
      for (uint8_t& pixel : frame)
      {
        // A fixed seed gives the same noise on every run. The pixel comes from bits 16 to 23,
        // because the low bits of such a generator repeat after few steps.
        seed = seed * 1103515245u + 12345u;
        pixel = c.noise ? static_cast<uint8_t>(seed >> 16) : pixel;
      }
    }
    CSmackDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(Encode(source), error)) << error;
    EXPECT_EQ(decoder.Width(), c.width);
    EXPECT_EQ(decoder.FrameCount(), c.frames);
    EXPECT_EQ(decoder.FrameTime(), source.frameTime);
    std::vector<int16_t> sound;
    for (uint32_t f = 0; f < c.frames; ++f)
    {
      ASSERT_TRUE(decoder.DecodeNext()) << decoder.Error();
      EXPECT_EQ(Picture(decoder), source.frames[f]) << c.width << " frame " << f;
      // Frame 0 has the first palette and every later frame the second, which is why a change is
      // expected for frames 0 and 1 only.
      const std::vector<uint8_t> expected = Expected6Bit(source.palettes[std::min<std::size_t>(f, 1)]);
      EXPECT_EQ(std::vector<uint8_t>(decoder.Palette(), decoder.Palette() + 768), expected) << f;
      EXPECT_EQ(decoder.PaletteChanged(), f < 2) << f;
      const std::vector<uint8_t>& bytes = decoder.Sound(0);
      // Joins two bytes, low one first, into a sample: 0xD2, 0x04 gives 1234. Writing the bound as
      // i + 1 keeps an empty chunk from underflowing the unsigned size.
      for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        sound.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    // Only the joined sound is compared, so how it is divided among the frames does not matter.
    EXPECT_EQ(sound, source.sound);
    // After the last frame the first comes again.
    ASSERT_TRUE(decoder.DecodeNext());
    // Decoded() is the index of the frame just decoded, so it is 0 again after the wrap.
    EXPECT_EQ(decoder.Decoded(), 0);
    EXPECT_EQ(Picture(decoder), source.frames[0]);
  }
}

TEST(SmackCodec, FfmpegReadsTheSameFramesAndSound)
{
  // Skips where ffmpeg cannot be run, so the test does not fail for want of a tool.
  if (std::system("ffmpeg -version > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "ffmpeg is not installed";
  const SSmackSource source = MakeClip(64, 48, 8, true);
  zvtest::TempDir dir;
  const std::vector<uint8_t> file = Encode(source);
  zvtest::WriteFile(dir / "clip.smk", std::string(file.begin(), file.end()));
  const std::string command = "ffmpeg -v error -y -i " + (dir / "clip.smk").string() +
                              " -map 0:v -f rawvideo -pix_fmt rgb24 " + (dir / "clip.rgb").string() +
                              " -map 0:a -f s16le -acodec pcm_s16le " + (dir / "clip.pcm").string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::string rgb = zvtest::ReadFile(dir / "clip.rgb");
  // Three bytes per pixel make 9216 per frame, so frame f starts at f * 9216 in the raw output.
  const std::size_t frameBytes = 64 * 48 * 3;
  ASSERT_EQ(rgb.size(), frameBytes * source.frames.size());
  for (std::size_t f = 0; f < source.frames.size(); ++f)
  {
    const std::vector<uint8_t> palette = Expected6Bit(source.palettes[std::min<std::size_t>(f, 1)]);
    std::string expected;
    for (uint8_t index : source.frames[f])
      expected.append(reinterpret_cast<const char*>(&palette[index * 3]), 3);
    // Compared inside EXPECT_TRUE, so a mismatch prints the frame number and not thousands of raw
    // bytes.
    EXPECT_TRUE(rgb.compare(f * frameBytes, frameBytes, expected) == 0) << "frame " << f;
  }
  const std::string pcm = zvtest::ReadFile(dir / "clip.pcm");
  // The sizes must agree first, as memcmp reads that many bytes from both buffers.
  ASSERT_EQ(pcm.size(), source.sound.size() * 2);
  EXPECT_EQ(std::memcmp(pcm.data(), source.sound.data(), pcm.size()), 0);
}

TEST(SmackCodec, DamagedFilesAreRefusedWithAReason)
{
  const std::vector<uint8_t> good = Encode(MakeClip(32, 16, 4, true));
  // Changes one byte in a copy, so every case starts from the same good file.
  auto withByte = [&](std::size_t at, uint8_t value)
  {
    std::vector<uint8_t> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  struct Case
  {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  // The offsets follow the file's layout. Byte 12 is the low byte of the frame count, turning 4
  // into 0; byte 6 is the third byte of the width, turning 32 into over two million. The header
  // takes 104 bytes and the tables of four frames 4 * 4 + 4 = 20, so a cut at 110 falls in the
  // tables and one at 130 six bytes into the trees.
  const Case cases[] = {
      {"empty", {}, "not a Smacker file of version 2"},
      {"other signature", withByte(3, '4'), "not a Smacker file of version 2"},
      {"no frames", withByte(12, 0), "frame count out of range"},
      {"width too large", withByte(6, 0x20), "picture size out of range"},
      {"cut in the frame tables", std::vector<uint8_t>(good.begin(), good.begin() + 110),
       "frame tables cut short"},
      {"cut in the trees", std::vector<uint8_t>(good.begin(), good.begin() + 104 + 20 + 6),
       "trees cut short"},
      {"cut in the frame data", std::vector<uint8_t>(good.begin(), good.end() - 1), "frame data cut short"},
  };
  for (const Case& c : cases)
  {
    CSmackDecoder decoder;
    std::string error;
    EXPECT_FALSE(decoder.Open(c.bytes, error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }

  // Every single-byte change either opens or is refused, and decoding what
  // opens ends every frame with a result (the sanitizer build checks that
  // nothing is read out of bounds).
  for (std::size_t at = 0; at < good.size(); at += 3)
  {
    CSmackDecoder decoder;
    std::string error;
    if (!decoder.Open(withByte(at, static_cast<uint8_t>(good[at] ^ 0x5A)), error))
      continue;
    // The frame count has to bound this loop: DecodeNext starts over after the last frame and
    // would go on succeeding.
    for (uint32_t f = 0; f < decoder.FrameCount() && decoder.DecodeNext(); ++f)
    {
    }
  }
}

TEST(SmackCodec, EncoderRefusesWhatItCannotWrite)
{
  SSmackSource source = MakeClip(8, 8, 2, false);
  std::vector<uint8_t> file;
  std::string error;
  // Leaves the second frame with 63 bytes instead of 64, so the encoder must look beyond the
  // first.
  source.frames[1].pop_back();
  EXPECT_FALSE(EncodeSmacker(source, file, error));
  EXPECT_EQ(error, "a frame is not width x height bytes");
  source.frames.clear();
  EXPECT_FALSE(EncodeSmacker(source, file, error));
  EXPECT_EQ(error, "no frames");
}

TEST(SmackCodec, TheMovieToolMakesAMovieFromPicturesAndASound)
{
  zvtest::TempDir dir;
  // Four bytes per entry, the fourth left at 0. Red equals the index, so no two entries share a
  // colour and a pixel can be traced back to its entry.
  uint8_t screen[1024] = {};
  for (int i = 0; i < 256; ++i)
  {
    screen[i * 4] = static_cast<uint8_t>(i);
    screen[i * 4 + 1] = static_cast<uint8_t>(255 - i);
    screen[i * 4 + 2] = static_cast<uint8_t>(i / 2);
  }
  std::string error;
  ASSERT_TRUE(WritePaletteFile((dir / "movie.pal").string(), screen, error)) << error;
  std::string frames;
  for (int f = 0; f < 2; ++f)
  {
    SRgbaPicture picture;
    picture.width = 8;
    picture.height = 4;
    for (int i = 0; i < 32; ++i)
    {
      // Each frame shifts the entries by 5: pixel 0 has entry 0 in the first frame and entry 5 in
      // the second.
      const int entry = (i + f * 5) % 32;
      picture.rgba.insert(picture.rgba.end(),
                          {screen[entry * 4], screen[entry * 4 + 1], screen[entry * 4 + 2], 255});
    }
    const std::string name = (dir / std::string("f").append(std::to_string(f)).append(".png")).string();
    ASSERT_TRUE(WritePng(name, picture, error)) << error;
    frames += " " + name;
  }
  // A tenth of a second in stereo: 2205 samples for each of two channels, 4410 in all.
  std::vector<int16_t> sound(2 * 22050 / 10, 1234);
  ASSERT_TRUE(WriteWavFile((dir / "s.wav").string(), sound, 22050, 2, error));
  const std::string command = zvtest::ToolPath("smkmake").string() + " " + (dir / "movie.pal").string() +
                              " " + (dir / "m.smk").string() + " 50 --sound " + (dir / "s.wav").string() +
                              frames;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::string bytes = zvtest::ReadFile(dir / "m.smk");
  CSmackDecoder decoder;
  ASSERT_TRUE(decoder.Open(std::vector<uint8_t>(bytes.begin(), bytes.end()), error)) << error;
  EXPECT_EQ(decoder.FrameCount(), 2u);
  ASSERT_TRUE(decoder.DecodeNext());
  ASSERT_TRUE(decoder.DecodeNext());
  EXPECT_EQ(decoder.Pixels()[0], 5);
  // Row 1, column 7 is pixel 15, which in the second frame has entry 15 + 5 = 20. Both frames had
  // to be decoded first, as Pixels() shows the last one.
  EXPECT_EQ(decoder.Pixels()[decoder.Pitch() + 7], 20);
  EXPECT_EQ(decoder.Track(0).channels, 2);
  EXPECT_FALSE(decoder.Sound(0).empty());
}
