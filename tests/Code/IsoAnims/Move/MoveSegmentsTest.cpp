/*
 * Checks the functions that turn a path of cells into pieces and a piece into frames.
 * SegmentsByDirection cuts the path at its turns; SplitAtWater and TrimByFog then rework that list
 * in place, and StartFirstSound marks its first piece as one that starts a sound. BuildMoveFrames
 * walks a piece in steps of a given number of pixels. Water and fog are plain predicates on a
 * cell's column, so no scenario has to be loaded.
 */
#include "IsoAnims/Move/MoveSegments.h"
#include "Engine/Map/CIsoEngine.h"
#include "IsoAnims/Move/MoveFrames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

// GoogleTest finds PrintTo through the namespace of its argument, so it must stand beside
// SMoveSegment in the global namespace and not in the unnamed one below.
void PrintTo(const SMoveSegment& s, std::ostream* os)
{
  *os << "{(" << s.from.x << "," << s.from.y << ")->(" << s.to.x << "," << s.to.y << ") dir " << s.direction
      << " kind " << s.kind << "}";
}

namespace
{
using Segments = std::vector<SMoveSegment>;

// Both ends are included: Row(10, 12, 5) gives three cells and so two steps.
std::vector<MapPosition> Row(int fromX, int toX, int y)
{
  std::vector<MapPosition> path;
  for (int x = fromX; x <= toX; ++x)
    path.push_back(MapPosition{x, y});
  return path;
}

// Cells whose x lies in the set.
CellTest Columns(std::set<int> xs)
{
  // The set is captured by value, since the predicate outlives the parameter.
  return [xs](const MapPosition& cell) { return xs.count(cell.x) != 0; };
}

TEST(MoveSegmentsTest, EachTurnOfThePathStartsAPieceWithItsFacing)
{
  // Two steps diagonally, two to the right and one up. Neighbouring pieces share the cell of the
  // turn: the first ends on (12, 12) and the second starts there.
  const std::vector<MapPosition> path = {{10, 10}, {11, 11}, {12, 12}, {13, 12}, {14, 12}, {14, 11}};
  EXPECT_EQ(SegmentsByDirection(path),
            (Segments{{{10, 10}, {12, 12}, 7, 1}, {{12, 12}, {14, 12}, 6, 1}, {{14, 12}, {14, 11}, 4, 1}}));
  EXPECT_TRUE(SegmentsByDirection({{3, 3}}).empty()) << "a path of one cell shows no move";
  EXPECT_TRUE(SegmentsByDirection({}).empty());
}

TEST(MoveSegmentsTest, WaterSplitsThePathIntoLandEmbarkWaterAndLandingPieces)
{
  const struct
  {
    const char* what;
    int fromX, toX;
    std::set<int> water;
    // Kinds 0 and 2 open a stretch on land or water with its sound, 1 and 3 carry it on. With
    // water at 12 to 14, the step from 11 to 12 embarks as a piece of its own, and so does the
    // landing from 14 to 15.
    Segments expected; // after the first piece starts its sound
  } cases[] = {
      {"land, water, land",
       10,
       16,
       {12, 13, 14},
       {{{10, 5}, {11, 5}, 6, 0},
        {{11, 5}, {12, 5}, 6, 2},
        {{12, 5}, {14, 5}, 6, 3},
        {{14, 5}, {15, 5}, 6, 0},
        {{15, 5}, {16, 5}, 6, 1}}},
      {"straight onto the water", 10, 12, {11, 12}, {{{10, 5}, {11, 5}, 6, 2}, {{11, 5}, {12, 5}, 6, 3}}},
      {"from the water to land",
       10,
       13,
       {10, 11},
       {{{10, 5}, {11, 5}, 6, 2}, {{11, 5}, {12, 5}, 6, 0}, {{12, 5}, {13, 5}, 6, 1}}},
      {"landing on the last cell", 10, 12, {10, 11}, {{{10, 5}, {11, 5}, 6, 2}, {{11, 5}, {12, 5}, 6, 0}}},
      {"all water", 10, 12, {10, 11, 12}, {{{10, 5}, {12, 5}, 6, 2}}},
      {"all land", 10, 12, {}, {{{10, 5}, {12, 5}, 6, 0}}},
      {"two crossings",
       10,
       14,
       {11, 13},
       {{{10, 5}, {11, 5}, 6, 2},
        {{11, 5}, {12, 5}, 6, 0},
        {{12, 5}, {13, 5}, 6, 2},
        {{13, 5}, {14, 5}, 6, 0}}},
  };
  for (const auto& c : cases)
  {
    Segments segments = SegmentsByDirection(Row(c.fromX, c.toX, 5));
    SplitAtWater(segments, Columns(c.water));
    // Comes last, because the split decides which piece is first and whether it is on land or
    // water.
    StartFirstSound(segments);
    EXPECT_EQ(segments, c.expected) << c.what;
  }
}

TEST(MoveSegmentsTest, AnotherPlayersMoveShowsOnlyWhatLeavesOrEntersTheFog)
{
  const struct
  {
    const char* what;
    std::set<int> fog;
    Segments expected;
  } cases[] = {
      {"wholly seen", {}, {{{10, 5}, {16, 5}, 6, 1}}},
      {"wholly fogged", {10, 11, 12, 13, 14, 15, 16}, {}},
      {"out of the fog at its last fogged cell", {10, 11, 12}, {{{12, 5}, {16, 5}, 6, 1}}},
      {"into the fog up to its first fogged cell", {14, 15, 16}, {{{10, 5}, {14, 5}, 6, 1}}},
      {"only the first change counts", {10, 11, 14, 15, 16}, {{{11, 5}, {16, 5}, 6, 1}}},
  };
  for (const auto& c : cases)
  {
    Segments segments = SegmentsByDirection(Row(10, 16, 5));
    // The trimmed piece keeps one fogged cell, so the step across the edge is shown: with fog on
    // 10 to 12 it starts at 12. With fog on 10, 11 and 14 to 16 it starts at 11 and still runs to
    // 16, as the later change is ignored.
    TrimByFog(segments, Columns(c.fog));
    EXPECT_EQ(segments, c.expected) << c.what;
  }
}

TEST(MoveFramesTest, TheSpeedSettingGivesThePixelsOfAFrame)
{
  const struct
  {
    int speed, pixels;
    // The points are numbered 0 to 28. At 21 pixels the frames fall on 0 and 21, at 16 on 0 and
    // 16, at 11 on 0, 11 and 22. Speeds other than 2 and 3 give 11 pixels, even 0 and 7.
    size_t framesOfAStep; // the step (10, 5) -> (11, 5) is a line of 29 points
  } cases[] = {{3, 21, 2}, {2, 16, 2}, {1, 11, 3}, {0, 11, 3}, {7, 11, 3}};
  const SMoveSegment step{{10, 5}, {11, 5}, 6, 0};
  for (const auto& c : cases)
  {
    EXPECT_EQ(MoveStepPixels(c.speed), c.pixels) << c.speed;
    const std::deque<SMoveFrame> frames = BuildMoveFrames(step, MoveStepPixels(c.speed));
    ASSERT_EQ(frames.size(), c.framesOfAStep) << c.speed;
    EXPECT_TRUE(frames.front().firstOfStep);
    EXPECT_EQ(frames.front().offset.x, 0);
    EXPECT_EQ(frames.front().offset.y, 0);
    EXPECT_EQ(frames[1].offset.x, c.pixels) << "along the longer axis";
    EXPECT_FALSE(frames[1].firstOfStep);
    for (const SMoveFrame& f : frames)
    {
      EXPECT_EQ(f.cell, (MapPosition{10, 5}));
      EXPECT_EQ(f.next, (MapPosition{11, 5}));
    }
  }
}

TEST(MoveFramesTest, WhatAStepLeavesOverCarriesIntoTheNext)
{
  // Two steps of 28 x 14 pixels at 11 a frame: the first step's frames at
  // 0, 11, 22 leave (6, 3) over, so the second step's line starts that far
  // on, is 23 points long and ends on its third frame.
  const std::deque<SMoveFrame> frames = BuildMoveFrames(SMoveSegment{{10, 5}, {12, 5}, 6, 0}, 11);
  ASSERT_EQ(frames.size(), 6u);
  const int cells[] = {10, 10, 10, 11, 11, 11};
  const bool firsts[] = {true, false, false, true, false, false};
  // Offsets count from the start of each step's own line, so they return to 0 where the cell
  // changes and firstOfStep is set.
  const int offsets[] = {0, 11, 22, 0, 11, 22};
  for (size_t i = 0; i < frames.size(); ++i)
  {
    EXPECT_EQ(frames[i].cell.x, cells[i]) << i;
    EXPECT_EQ(frames[i].firstOfStep, firsts[i]) << i;
    EXPECT_EQ(frames[i].offset.x, offsets[i]) << i;
  }
}
}
