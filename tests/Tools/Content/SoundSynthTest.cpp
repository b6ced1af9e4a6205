// Our sound maker: lengths, repeats and refused descriptions.
#include "Content/Media/SoundSynth.h"
#include "Platform/Sound/WavFormat.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

TEST(SoundSynth, MakesSegmentsOfTheirLengthAndRefusesBadDescriptions)
{
  std::vector<int16_t> samples;
  std::string error;
  ASSERT_TRUE(SynthesizeSound("tone 440 100 50; rest 50; noise 20 30", samples, error)) << error;
  // The counts come from milliseconds at 22050 samples a second: 100 ms gives 2205, 50 ms gives
  // 1102.5 cut to 1102, and 20 ms gives 441.
  EXPECT_EQ(samples.size(), 2205u + 1102u + 441u);
  EXPECT_EQ(samples[0], 0); // faded in
  // Sample 2705 lies inside the rest, which covers 2205 to 3306, so it must be silent.
  EXPECT_EQ(samples[2205 + 500], 0);
  int peak = 0;
  for (std::size_t i = 0; i < 2205; ++i)
    peak = std::max(peak, std::abs(samples[i]));
  // A volume of 50 percent should peak near half the 16-bit range.
  EXPECT_NEAR(peak, 16384, 200);

  ASSERT_TRUE(SynthesizeSound("repeat 3 pluck 220 10 40", samples, error));
  // The vector still held the first sound, so this size also shows that a new call replaces the
  // old samples. Ten milliseconds make 220.5 samples, cut to 220 before repeating.
  EXPECT_EQ(samples.size(), 3u * 220u);
  // Each repeat is a copy of the same pluck, so equal offsets in two repeats match.
  EXPECT_EQ(samples[5], samples[220 + 5]);

  struct Case
  {
    const char* text;
    const char* error;
  };
  for (const Case c : {Case{"hum 3 4", "unknown segment \"hum\""},
                       Case{"tone 440 -5 30", "bad numbers in a \"tone\" segment"},
                       Case{"tone 440 10 130", "bad numbers in a \"tone\" segment"},
                       Case{"noise", "bad numbers in a \"noise\" segment"},
                       Case{"repeat 0 rest 5", "bad repeat count"}, Case{" ; ", "no segments"}})
  {
    EXPECT_FALSE(SynthesizeSound(c.text, samples, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }

  zvtest::TempDir dir;
  ASSERT_TRUE(SynthesizeSound("tone 1000 10 20", samples, error));
  ASSERT_TRUE(WriteWavFile((dir / "x.wav").string(), samples, kSynthRate, 1, error));
  const std::string bytes = zvtest::ReadFile(dir / "x.wav");
  SWavFormat format;
  ASSERT_TRUE(ParseWavImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), format));
  EXPECT_EQ(format.FrameCount(), samples.size());
  EXPECT_EQ(format.channels, 1);
}
