/*
 * Tests colour cycling at three levels: the track table ticked straight into a palette buffer, the
 * text reader that fills such a table from a file, and the singleton that owns a table and hands
 * palettes to the primary display. Tick and K reduce the table cases to one red value per key, so
 * a whole run compares as a list of numbers. Reader cases pass through ReadText, which puts the
 * text into a temporary file first. The singleton tests need a RecordingDisplay installed as the
 * global display, and the fixture installs and drops it around each test.
 */
#include "Base/Files/CStdFile.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Palette/CPaletteCycling.h"
#include "Engine/Palette/CPaletteTracks.h"
#include "Engine/Palette/PaletteCyclingFile.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Key = CPaletteTracks::Key;

// A display that records the palettes it is given.
class RecordingDisplay : public IPrimaryDisplay
{
public:
  void SetPalette(const uint8_t* entries) override
  {
    // Copies the bytes, so a recorded palette keeps its values even if the caller reuses the
    // buffer.
    palettes.emplace_back(entries, entries + CPalette::kBytes);
  }
  int GetPalette(uint8_t* entries, void** handle) override
  {
    if (entries)
    {
      // Entry e gets the grey 100 + e % 50 and a fourth byte of 0, so entry 10 is (110, 110, 110,
      // 0). The base is never black, which makes a wrongly cleared entry show.
      for (int i = 0; i < CPalette::kBytes; ++i)
        entries[i] = static_cast<uint8_t>(i % 4 == 3 ? 0 : 100 + i / 4 % 50);
    }
    if (handle)
      *handle = nullptr;
    return 0;
  }
  int GetNearestColor(uint32_t) override { return 0; }
  IDisplay* CreateSnapshot() override { return nullptr; }
  int FlipToGdi() override { return 0; }
  const IDisplay::SSize* GetSize() override { return &size; }
  IDisplay* BeginDraw() override { return nullptr; }
  HRESULT EndDraw() override { return E_FAIL; }
  void Invalidate(const RECT*) override {}
  bool IsDrawing(IDisplay**) override { return false; }
  HRESULT AddAddOn(IPrimaryAddOn*, int) override { return 0; }
  HRESULT RemoveAddOn(IPrimaryAddOn*) override { return E_FAIL; }

  IDisplay::SSize size;

  std::vector<std::vector<uint8_t>> palettes;
};

// The colour that entry index shows after each of ticks ticks, as red
// values, and the ticks on which the tracks reported a change.
struct TickRun
{
  std::vector<int> reds;
  // Tick numbers count from 0.
  std::vector<int> changes;
};

TickRun Tick(CPaletteTracks& tracks, uint8_t index, int ticks)
{
  TickRun run;
  for (int t = 0; t < ticks; ++t)
  {
    // A new zeroed palette for each tick: an entry that the tracks leave alone reads as 0, and a
    // colour that holds over several ticks shows only if the tracks write it again each time.
    uint8_t work[CPalette::kBytes] = {};
    if (tracks.Tick(work))
      run.changes.push_back(t);
    run.reds.push_back(work[index * 4]);
  }
  return run;
}

// Makes a key with only red set. The step is the last field and a single byte, so K(2, 20) is {20,
// 0, 0, 2} and steps must stay within 0 to 255.
Key K(int step, int red)
{
  return Key{static_cast<uint8_t>(red), 0, 0, static_cast<uint8_t>(step)};
}

TEST(PaletteTracks, StepsThroughKeysAndWraps)
{
  struct Case
  {
    const char* name;
    // -1 means that AddTrack is not called, so AddKey has to make the track itself.
    int period;
    std::vector<Key> keys;
    std::vector<int> reds;
    std::vector<int> changes;
  };
  // With period 4 the steps run 0 to 3: the key at 0 holds for ticks 0 and 1, the key at 2 for
  // ticks 2 and 3, and tick 4 is step 0 again. Without a header the largest step, 5, is still
  // shown, so tick 6 is the first to wrap. In the late key case the entry falls back to the base
  // on tick 3, and that is not reported as a change. With period 1 the key at step 1 is never
  // reached, yet every tick reports a change.
  const std::vector<Case> cases = {
      {"period 4, keys at 0 and 2", 4, {K(0, 10), K(2, 20)}, {10, 10, 20, 20, 10, 10, 20, 20}, {0, 2, 4, 6}},
      {"no header: runs to the largest step",
       -1,
       {K(0, 10), K(3, 30), K(5, 50)},
       {10, 10, 10, 30, 30, 50, 10, 10},
       {0, 3, 5, 6}},
      {"first key late: entry keeps the base until then", 3, {K(1, 7)}, {0, 7, 7, 0, 7, 7}, {1, 4}},
      {"period 1 shows the first key every tick", 1, {K(0, 9), K(1, 19)}, {9, 9, 9}, {0, 1, 2}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CPaletteTracks tracks;
    if (c.period != -1)
      tracks.AddTrack(5, c.period);
    for (const Key& key : c.keys)
      tracks.AddKey(5, key);
    const TickRun run = Tick(tracks, 5, static_cast<int>(c.reds.size()));
    EXPECT_EQ(run.reds, c.reds);
    EXPECT_EQ(run.changes, c.changes);
  }
}

TEST(PaletteTracks, ChangesOnlyTheTrackEntriesWithNoCollapseFlags)
{
  CPaletteTracks tracks;
  tracks.AddTrack(3, 2);
  tracks.AddKey(3, Key{1, 2, 3, 0});
  tracks.AddTrack(200, 2);
  // This key sits at step 1, so the first tick must leave entry 200 at its base and the second
  // must write it.
  tracks.AddKey(200, Key{4, 5, 6, 1});
  uint8_t base[CPalette::kBytes];
  for (int i = 0; i < CPalette::kBytes; ++i)
    base[i] = static_cast<uint8_t>(i * 7);
  uint8_t work[CPalette::kBytes];
  std::memcpy(work, base, sizeof work);
  ASSERT_TRUE(tracks.Tick(work));
  for (int entry = 0; entry < 256; ++entry)
  {
    const uint8_t* got = work + entry * 4;
    // The fourth byte must come out as 4, the Windows flag PC_NOCOLLAPSE, whatever the base held;
    // here that was 15 * 7 = 105.
    if (entry == 3)
      EXPECT_EQ(std::vector<uint8_t>(got, got + 4), (std::vector<uint8_t>{1, 2, 3, 4}));
    else
      EXPECT_EQ(0, std::memcmp(got, base + entry * 4, 4)) << "entry " << entry;
  }
  std::memcpy(work, base, sizeof work);
  ASSERT_TRUE(tracks.Tick(work));
  // Entry 200 starts at byte 200 * 4 = 800.
  EXPECT_EQ(std::vector<uint8_t>(work + 800, work + 804), (std::vector<uint8_t>{4, 5, 6, 4}));
}

TEST(PaletteTracks, ReplacingKeysAndTracks)
{
  CPaletteTracks tracks;
  tracks.AddTrack(9, 6);
  tracks.AddKey(9, K(0, 1));
  tracks.AddKey(9, K(2, 2));
  tracks.AddKey(9, K(0, 3)); // same step: replaces and moves to the end
  ASSERT_EQ(tracks.Tracks().size(), 1u);
  // Valid only until the track is replaced below, since the second AddTrack for index 9 drops
  // these keys.
  const auto& keys = tracks.Tracks()[0].keys;
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].red, 2);
  EXPECT_EQ(keys[1].red, 3);

  tracks.AddTrack(1, 4);
  tracks.AddTrack(9, 8); // a second header drops the earlier track and its keys
  ASSERT_EQ(tracks.Tracks().size(), 2u);
  // The replaced track goes to the end of the list, so index 1 now comes first.
  EXPECT_EQ(tracks.Tracks()[0].index, 1);
  EXPECT_EQ(tracks.Tracks()[1].index, 9);
  EXPECT_EQ(tracks.Tracks()[1].period, 8);
  EXPECT_TRUE(tracks.Tracks()[1].keys.empty());
}

// Reads a definition text through a file as the game would.
struct Loaded
{
  // Starts at -1 so that a reader which finds no first line can be seen to leave it alone.
  int interval = -1;
  CPaletteTracks tracks;
};

// Returns void because ASSERT_TRUE needs that; if the file does not open, loaded keeps its
// starting values. The file object is declared after the directory and so is destroyed before it.
void ReadText(const std::string& text, Loaded& loaded)
{
  zvtest::TempDir dir;
  zvtest::WriteFile(dir / "cycle.txt", text);
  CStdFile file;
  ASSERT_TRUE(file.Open((dir / "cycle.txt").string().c_str(), true, false));
  ReadPaletteCyclingFile(file, loaded.interval, loaded.tracks);
}

TEST(PaletteCyclingFile, ReadsTracksAndStopsWhereTheFileEnds)
{
  struct Case
  {
    const char* name;
    // A std::string, so that a case can hold a zero byte. That byte and the end-of-text mark are
    // added as single characters, because a literal would be cut at the zero and \x1a followed by
    // 6 would read as one longer escape.
    std::string text;
    int interval;
    // Per track: index, period, keys as step/red/green/blue.
    std::vector<std::vector<int>> tracks;
  };
  // Indices, steps and colours are cut to a byte: 300 becomes 44, 259 becomes 3 and 257 becomes 1,
  // while 2x reads as 2. The interval and the period keep their sign and stop at 1000000000 either
  // way. In the last case "3 5 1" and 95 spaces fill the 100 bytes, the X is lost, and "7 8 9 10"
  // is read as the track's key.
  const std::vector<Case> cases = {
      {"two tracks",
       "120\n2\n 7 4 2\n0 1 2 3\n2\t4 5 6\n300 -1 1\n 259 1 257 2x\n",
       120,
       {{7, 4, 0, 1, 2, 3, 2, 4, 5, 6}, {44, -1, 3, 1, 1, 2}}},
      {"empty file", "", -1, {}},
      {"no tracks", "90\n0\n3 4 1\n0 1 1 1\n", 90, {}},
      {"non-numbers read as 0", "abc\nx\n", 0, {}},
      {"counts beyond the end of the file",
       "100\n2000000000\n4 2 2000000000\n1 9 9 9\n",
       100,
       {{4, 2, 1, 9, 9, 9}}},
      {"huge numbers are held in range",
       "99999999999999\n1\n1 -99999999999 0\n",
       1000000000,
       {{1, -1000000000}}},
      {"CR LF lines", "150\r\n1\r\n2 3 1\r\n1 8 8 8\r\n", 150, {{2, 3, 1, 8, 8, 8}}},
      {"an empty line is a line of zeros", "80\n1\n\n", 80, {{0, 0}}},
      {"a zero byte and an end-of-text mark end lines",
       std::string("70") + '\0' + "1" + '\x1a' + "6 2 1\n1 2 3 4\n",
       70,
       {{6, 2, 1, 2, 3, 4}}},
      {"a line beyond 100 bytes loses its 101st byte and goes on as the next line",
       "60\n1\n3 5 1" + std::string(95, ' ') + "X7 8 9 10\n",
       60,
       {{3, 5, 7, 8, 9, 10}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Loaded loaded;
    ReadText(c.text, loaded);
    EXPECT_EQ(loaded.interval, c.interval);
    std::vector<std::vector<int>> got;
    for (const CPaletteTracks::Track& track : loaded.tracks.Tracks())
    {
      std::vector<int> row{track.index, track.period};
      for (const Key& key : track.keys)
        row.insert(row.end(), {key.step, key.red, key.green, key.blue});
      got.push_back(row);
    }
    EXPECT_EQ(got, c.tracks);
  }
}

TEST(PaletteCyclingFile, BoundsTheKeysOfATrack)
{
  std::string text = "100\n1\n5 0 1000000\n";
  // Writes 40 key lines more than the bound, under a header that announces a million, so neither
  // the announced count nor the lines present may decide the size.
  for (int i = 0; i < kMaxCyclingKeys + 40; ++i)
    text += std::to_string(i) + " 1 1 1\n";
  Loaded loaded;
  ReadText(text, loaded);
  ASSERT_EQ(loaded.tracks.Tracks().size(), 1u);
  EXPECT_EQ(loaded.tracks.Tracks()[0].keys.size(), static_cast<size_t>(kMaxCyclingKeys));
}

// The singleton as the game uses it, over a recording display and no shell.
class PaletteCyclingTest : public testing::Test
{
protected:
  void SetUp() override
  {
    display = new RecordingDisplay;
    IPrimaryDisplay::SetGlobal(SmartPtr<IPrimaryDisplay>(display));
  }
  // Releasing the singleton gives the next test an empty table; the load test, for one, counts on
  // a single AddTrack making a single track.
  void TearDown() override
  {
    CPaletteCycling::Release();
    IPrimaryDisplay::SetGlobal({});
  }
  RecordingDisplay* display = nullptr;
};

TEST_F(PaletteCyclingTest, HandsThePaletteOnlyOnChangingTicksWhileStarted)
{
  SmartPtr<CPaletteCycling> cycling = CPaletteCycling::Get();
  cycling->AddTrack(10, 4);
  cycling->AddKey(10, Key{1, 2, 3, 0});
  cycling->AddKey(10, Key{4, 5, 6, 2});
  // These ticks must also have no effect on where the cycle begins: the first palette after Start
  // is the one of step 0.
  for (int t = 0; t < 5; ++t)
    cycling->OnTick();
  EXPECT_TRUE(display->palettes.empty()) << "never started";

  cycling->Start();
  // Eight ticks are two rounds of period 4, with changes on ticks 0, 2, 4 and 6, hence four
  // palettes.
  for (int t = 0; t < 8; ++t)
    cycling->OnTick();
  ASSERT_EQ(display->palettes.size(), 4u);
  uint8_t base[CPalette::kBytes];
  display->GetPalette(base, nullptr);
  const std::vector<std::vector<uint8_t>> colours = {{1, 2, 3, 4}, {4, 5, 6, 4}, {1, 2, 3, 4}, {4, 5, 6, 4}};
  for (size_t i = 0; i < colours.size(); ++i)
  {
    std::vector<uint8_t> expected(base, base + CPalette::kBytes);
    // Entry 10 starts at byte 40; the other entries must still be the display's own.
    std::copy(colours[i].begin(), colours[i].end(), expected.begin() + 40);
    EXPECT_EQ(display->palettes[i], expected) << "change " << i;
  }

  // The next tick would be step 0 again and would hand over a fifth palette if cycling were still
  // running.
  cycling->Stop();
  cycling->OnTick();
  EXPECT_EQ(display->palettes.size(), 4u);
}

TEST_F(PaletteCyclingTest, LoadReplacesTracksAndRefusesMissingFiles)
{
  SmartPtr<CPaletteCycling> cycling = CPaletteCycling::Get();
  cycling->AddTrack(1, 2);
  // A failed load must leave the track added above in place.
  EXPECT_FALSE(cycling->Load("/nonexistent/cycle.txt"));
  EXPECT_EQ(cycling->Tracks().Tracks().size(), 1u);

  zvtest::TempDir dir;
  zvtest::WriteFile(dir / "cycle.txt", "10\n1\n3 2 1\n0 9 9 9\n");
  ASSERT_TRUE(cycling->Load((dir / "cycle.txt").string().c_str()));
  // One track with index 3 shows that the load replaced track 1 and did not add to it.
  ASSERT_EQ(cycling->Tracks().Tracks().size(), 1u);
  EXPECT_EQ(cycling->Tracks().Tracks()[0].index, 3);
}
} // namespace
