/*
 * Checks the step arithmetic of the palette fade and the sound fade with plain data, with no
 * screen or sound system. A palette fade is ticked by hand, and each tick tells whether it
 * stepped, went black, ended or had nothing left to do. The sound fade reaches its volume through
 * callbacks, here bound to a Volume record. Both must report their end exactly once, and the sound
 * fade must do so even when it is deleted early.
 */
#include "Menus/Fades/CPaletteFadeSteps.h"
#include "Menus/Fades/CSoundFade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Tick = CPaletteFadeSteps::TickResult;

CPaletteFadeSteps::Palette Grey(std::uint8_t level)
{
  CPaletteFadeSteps::Palette palette{};
  // An entry takes four bytes; the fourth stays zero.
  for (int entry = 0; entry < 256; ++entry)
    for (int channel = 0; channel < 3; ++channel)
      palette[entry * 4 + channel] = level;
  return palette;
}

// The ticks of a fade until it ends, each as the letter of its result.
std::string RunToEnd(CPaletteFadeSteps& fade, bool skipFirst)
{
  std::string ticks;
  // The limit of 40 ticks is well above the 17 that the longest fade here needs, so a fade that
  // never ends gives a wrong string rather than a hang.
  for (int i = 0; i < 40 && (ticks.empty() || ticks.back() != 'E'); ++i)
  {
    if (skipFirst && i == 0)
      fade.Skip();
    switch (fade.OnTick())
    {
    case Tick::Stepped:
      ticks += 'S';
      break;
    case Tick::Black:
      ticks += 'B';
      break;
    case Tick::Ended:
      ticks += 'E';
      break;
    case Tick::Idle:
      ticks += 'I';
      break;
    }
  }
  return ticks;
}

TEST(PaletteFade, ReachesTheTargetOnTheLastStepThenBlackThenEnds)
{
  // 150 over 15 steps falls by 10 a tick: 140 after the first, 80 after the seventh, 0 after the
  // fifteenth. Two more ticks bring black and the end.
  CPaletteFadeSteps fade(Grey(150), 0, 15);
  std::vector<int> levels;
  std::string ticks;
  for (int i = 0; i < 17; ++i)
  {
    Tick tick = fade.OnTick();
    ticks += tick == Tick::Stepped ? 'S' : tick == Tick::Black ? 'B' : tick == Tick::Ended ? 'E' : 'I';
    levels.push_back(fade.GetWorking()[0]);
  }
  EXPECT_EQ(ticks, std::string(15, 'S') + "BE");
  EXPECT_EQ(levels[0], 140);
  EXPECT_EQ(levels[6], 80);
  EXPECT_EQ(levels[14], 0);
  EXPECT_EQ(fade.OnTick(), Tick::Idle); // the end handler runs once
}

TEST(PaletteFade, SkippingStillPassesThroughBlackBeforeTheEnd)
{
  // Skip shortens the stepping to one tick that lands on the target; the black tick and the end
  // still follow. A fade of one step therefore looks the same skipped or not.
  const struct
  {
    int steps;
    bool skip;
    const char* ticks;
  } cases[] = {
      {15, true, "SBE"},
      {15, false, "SSSSSSSSSSSSSSSBE"},
      {1, true, "SBE"},
      {3, false, "SSSBE"},
  };
  for (const auto& c : cases)
  {
    CPaletteFadeSteps fade(Grey(200), 0, c.steps);
    EXPECT_EQ(RunToEnd(fade, c.skip), c.ticks) << c.steps << " " << c.skip;
    EXPECT_EQ(fade.GetWorking()[0], 0);
    EXPECT_EQ(fade.GetStart()[0], 200); // the start palette stays for the remap
  }
}

TEST(PaletteFade, EachChannelMovesTowardsItsOwnTargetValue)
{
  CPaletteFadeSteps::Palette start{};
  start[0] = 0;   // red rises
  start[1] = 255; // green falls
  start[2] = 100; // blue stays
  CPaletteFadeSteps fade(start, 0x64FF40u /* red 0x40, green 0xFF, blue 0x64 */, 4);
  // Red has 64 to climb in 4 steps, so it gains 16 a tick. Green and blue already stand at their
  // targets and must not drift.
  fade.OnTick();
  EXPECT_EQ(fade.GetWorking()[0], 16);
  EXPECT_EQ(fade.GetWorking()[1], 255);
  EXPECT_EQ(fade.GetWorking()[2], 100);
  for (int i = 0; i < 3; ++i)
    fade.OnTick();
  EXPECT_EQ(fade.GetWorking()[0], 0x40);
  EXPECT_EQ(fade.GetWorking()[1], 0xFF);
  EXPECT_EQ(fade.GetWorking()[2], 0x64);
}

// The master volume of a fake sound system.
struct Volume
{
  int value;
  // Gets one entry, the start volume, for each run of the end callback.
  std::vector<int> ends;
};

std::unique_ptr<CSoundFade> MakeFade(Volume& volume, int steps)
{
  // The callbacks hold a reference to the volume, so it must outlive the fade, whose deletion may
  // still call the last of them.
  return std::make_unique<CSoundFade>(
      steps, 55, [&volume] { return volume.value; }, [&volume](int v) { volume.value = v; },
      [&volume](int start) { volume.ends.push_back(start); });
}

TEST(SoundFade, FallsInEqualStepsAndEndsOnceWithTheStartVolume)
{
  // The decrement is a whole number: 100 / 15 gives 6, so two ticks leave 88, and 0 is reached on
  // tick 17 and reported on tick 18. 10 / 15 gives 0, so that volume never moves.
  const struct
  {
    int start;
    int steps;
    int ticksToEnd; // -1: never ends on its own
    int afterTwo;
  } cases[] = {
      {150, 15, 16, 130},
      {100, 15, 18, 88},
      {10, 15, -1, 10},
      {0, 15, 1, 0},
  };
  for (const auto& c : cases)
  {
    Volume volume{c.start, {}};
    auto fade = MakeFade(volume, c.steps);
    int ticks = 0;
    while (!fade->IsDone() && ticks < 40)
    {
      fade->OnTick();
      ++ticks;
      // A start volume of 0 is done after one tick and never gets to this check.
      if (ticks == 2 && !fade->IsDone())
      {
        EXPECT_EQ(volume.value, c.afterTwo) << c.start;
      }
    }
    if (c.ticksToEnd < 0)
    {
      EXPECT_FALSE(fade->IsDone()) << c.start; // a decrement of 0 runs until deleted
      EXPECT_TRUE(volume.ends.empty());
    }
    else
    {
      EXPECT_EQ(ticks, c.ticksToEnd) << c.start;
    }
    // Deletion supplies the missing end for the fade that never finished, and must not add a
    // second one to those that did.
    fade.reset();
    EXPECT_EQ(volume.ends, std::vector<int>{c.start}) << c.start;
  }
}

TEST(SoundFade, DeletingARunningFadeEndsItAtOnce)
{
  Volume volume{120, {}};
  auto fade = MakeFade(volume, 15);
  fade->OnTick();
  EXPECT_TRUE(volume.ends.empty());
  fade.reset();
  EXPECT_EQ(volume.ends, std::vector<int>{120});
}

} // namespace
