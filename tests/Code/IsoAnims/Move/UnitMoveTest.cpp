/*
 * Walks a stack along short paths and checks what is shown, heard and notified on the way. A test
 * makes the move first, then ClipsFor reads the picture names from its pieces and supplies clips
 * for them, and only then does it start; ticks carry the centering scroll and after it the frames.
 * A plain move ends with its last frame, while an acknowledged one also applies the move to the
 * scenario and waits for its sound. Further tests cover the choice of speed setting, moves with
 * nothing to show, and the change to a boat on water.
 */
#include "AnimFixture.h"
#include "Data/Enums/Enumerations.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/ImageNames.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLibFixtures.h"
#include "IsoAnims/Factory/CKelAnimFactory.h"
#include "IsoAnims/Move/CKelIsoAnimUnitMove.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Sound/SoundEffect.h"

#include <gtest/gtest.h>

#include <set>

using namespace animtest;

namespace
{
class UnitMoveTest : public AnimFixture
{
protected:
  UnitMoveTest()
  {
    m_stackId = FindStack(&m_player);
    if (const CKelStack* stack = FindObjectAs<CKelStack>(m_scenario, &m_stackId))
      m_start = *stack->GetPosition();
  }

  std::unique_ptr<CKelIsoAnimUnitMove> Make(const std::vector<MapPosition>& path, bool acknowledge)
  {
    return std::make_unique<CKelIsoAnimUnitMove>(Context(), path, m_stackId, &m_notify, acknowledge);
  }

  // Clips for every picture the move's pieces name.
  void ClipsFor(const CKelIsoAnimUnitMove& move)
  {
    // A set, since several pieces may name the same picture and each clip is to be supplied once.
    std::set<std::string> names;
    for (const SMoveSegment& segment : move.GetSegments())
    {
      CImgID stack, shadow;
      move.GetPictureNames(segment, stack, shadow);
      names.insert(stack.c_str());
      names.insert(shadow.c_str());
    }
    // Empty names are left out, or a piece without a picture would add a clip called just ".smk".
    std::vector<std::pair<std::string, SSmackSource>> clips;
    for (const std::string& name : names)
      if (!name.empty())
        clips.emplace_back(name + ".smk", imglibtest::Clip(8, 8, 4));
    UseClips(clips);
  }

  bool IsWater(const MapPosition& cell)
  {
    LGroundCategory ground;
    // A cell whose ground cannot be read counts as not water.
    return GetKelmoraMap(m_scenario)->GetGround(&ground, cell, m_scenario) &&
           ground == LGroundCategory::L_WATER;
  }

  CKelmoraID m_stackId;
  MapPosition m_start{-1, -1};
};

// A bent path: two cells diagonally down-right, then two to the right.
std::vector<MapPosition> BentPath(const MapPosition& start)
{
  // From (10, 10) this gives (11, 11), (12, 12), (13, 12) and (14, 12): four steps with one turn,
  // hence two pieces on land.
  return {start,
          {start.x + 1, start.y + 1},
          {start.x + 2, start.y + 2},
          {start.x + 3, start.y + 2},
          {start.x + 4, start.y + 2}};
}

TEST_F(UnitMoveTest, TheStackWalksEachPieceWithItsFacingAndTheViewFollows)
{
  ASSERT_TRUE(m_stackId.IsValid());
  // A start whose bent path lies wholly on land.
  bool found = false;
  // Start cells run from 4 to 87, so the path reaches (91, 89) at most. Water on the way would
  // split the pieces further and break the count of two expected below.
  for (int y = 4; y < 88 && !found; ++y)
    for (int x = 4; x < 88 && !found; ++x)
    {
      found = true;
      for (const MapPosition& cell : BentPath({x, y}))
        found = found && !IsWater(cell);
      // The start need not be where the stack stands: the animation walks the path it is given.
      if (found)
        m_start = {x, y};
    }
  ASSERT_TRUE(found);
  std::unique_ptr<CKelIsoAnimUnitMove> move = Make(BentPath(m_start), false);
  ASSERT_EQ(move->GetSegments().size(), 2u);
  EXPECT_NE(move->GetSegments()[0].direction, move->GetSegments()[1].direction);
  ClipsFor(*move);
  move->Start();
  // The lock holds from Start on, through the centering scroll, until the end.
  EXPECT_FALSE(m_engine->IsScrollingEnabled());
  // Through the centering scroll to the first frame.
  for (int i = 0; i < 200 && move->GetFrames().empty(); ++i)
    Tick();
  ASSERT_FALSE(move->GetFrames().empty());
  EXPECT_EQ(m_sounds.Count("move"), 1) << "the first piece starts the move sound";
  // Each frame moves the picture one frame on; the view stays on it.
  std::vector<MapPosition> cells;
  // The bound of 500 ticks stops the loop if the end never comes.
  int ticks = 0;
  while (m_notify.ends == 0 && ticks < 500)
  {
    // The list of frames can be empty while the move is still running, so the front is read only
    // when there is one.
    if (!move->GetFrames().empty())
    {
      const SMoveFrame& front = move->GetFrames().front();
      // Successive frames on one cell are folded together, which leaves the cells in the order
      // they were entered.
      if (cells.empty() || !(cells.back() == front.cell))
        cells.push_back(front.cell);
      EXPECT_TRUE(Has(front.cell, LIsoLayer::STACKS)) << "tick " << ticks;
    }
    Tick();
    ++ticks;
  }
  // No sound was ended by hand: a move without acknowledgement does not wait for its sound.
  EXPECT_EQ(m_notify.ends, 1);
  const std::vector<MapPosition> path = BentPath(m_start);
  // A frame carries the cell its step leaves, so the last cell of the path never shows up here:
  // five cells give four entries.
  EXPECT_EQ(cells, (std::vector<MapPosition>{path.begin(), path.end() - 1})) << "each cell left in turn";
  EXPECT_FALSE(m_notify.frames.empty()) << "the stack's frames reach the command";
  // This is the last cell the stack left; its shadow must not stay behind there.
  EXPECT_FALSE(Has(MapPosition{m_start.x + 3, m_start.y + 2}, LIsoLayer::STACKS_SHADOW));
  EXPECT_TRUE(m_engine->IsScrollingEnabled());
  SIsoCell centre;
  int ox = 0, oy = 0;
  m_engine->GetViewCenter(centre, &ox, &oy);
  const POINT at = CIsoEngine::CellCorner(centre);
  const POINT last = CIsoEngine::CellCorner(SIsoCell{m_start.x + 4, m_start.y + 2});
  // The corner of the centre cell plus the pixel offset is the point in the middle of the view.
  EXPECT_EQ(at.x + ox, last.x) << "the view stops on the last cell";
  EXPECT_EQ(at.y + oy, last.y);
  Tick();
  EXPECT_EQ(m_notify.ends, 1);
}

TEST_F(UnitMoveTest, TheSpeedSettingOfTheOwnerGivesTheFrameStep)
{
  ASSERT_TRUE(m_stackId.IsValid());
  const struct
  {
    bool own;
    // The two speeds differ in every row, so picking the wrong one gives the wrong step. With the
    // settings 3 and 1, for example, an own stack moves 21 pixels a frame, not 11.
    int playerSpeed, opponentSpeed, pixels;
  } cases[] = {{true, 3, 1, 21}, {true, 2, 3, 16}, {true, 1, 3, 11}, {false, 3, 2, 16}, {false, 1, 3, 21}};
  for (const auto& c : cases)
  {
    SAnimContext context = Context();
    context.playerSpeed = c.playerSpeed;
    context.opponentSpeed = c.opponentSpeed;
    // With no local player the stack no longer counts as one's own, and the opponent speed
    // applies.
    if (!c.own)
      context.localPlayer = CKelmoraID();
    const CKelIsoAnimUnitMove move(context, BentPath(m_start), m_stackId, &m_notify, false);
    EXPECT_EQ(move.GetStepPixels(), c.pixels) << c.own << c.playerSpeed << c.opponentSpeed;
  }
}

TEST_F(UnitMoveTest, TheAcknowledgedMoveStandsAtItsDestinationBeforeTheEndWhichWaitsForTheSound)
{
  ASSERT_TRUE(m_stackId.IsValid());
  // The path has to start where the stack really stands, since this move is applied to the
  // scenario.
  m_start = *FindObjectAs<CKelStack>(m_scenario, &m_stackId)->GetPosition();
  const std::vector<MapPosition> path = {m_start, {m_start.x + 1, m_start.y}};
  std::unique_ptr<CKelIsoAnimUnitMove> move = Make(path, true);
  ClipsFor(*move);
  move->Start();
  for (int i = 0; i < 200 && move->GetFrames().empty(); ++i)
    Tick(); // the centering scroll
  EXPECT_EQ(m_sounds.Count("ack"), 1);
  EXPECT_EQ(m_sounds.Count("move"), 0) << "the acknowledgement takes the move sound's place";
  // All 300 ticks are used up, as the acknowledgement still plays and holds back the end. The
  // checks below therefore see the stack already moved before the end is notified.
  TickUntilEnd(300);
  EXPECT_EQ(m_notify.ends, 0);
  const CKelStack* stack = FindObjectAs<CKelStack>(m_scenario, &m_stackId);
  EXPECT_EQ(*stack->GetPosition(), path.back()) << "the move is applied";
  EXPECT_EQ(stack->GetFacing(), move->GetFinalFacing());
  EXPECT_TRUE(Has(path.back(), LIsoLayer::STACKS)) << "shown at its new place";
  m_sounds.EndAll();
  EXPECT_EQ(m_notify.ends, 1);
  EXPECT_TRUE(m_engine->IsScrollingEnabled());
}

TEST_F(UnitMoveTest, NothingToShowEndsAtOnce)
{
  ASSERT_TRUE(m_stackId.IsValid());
  const struct
  {
    const char* what;
    bool animation;
    bool clips;
    CKelmoraID stack;
  } cases[] = {
      {"animation off", false, true, m_stackId},
      {"no picture", true, false, m_stackId},
      {"no stack", true, true, CKelmoraID()},
  };
  for (const auto& c : cases)
  {
    m_notify = CNotifyLog();
    m_sounds.log.clear();
    m_engine->EnableAnimation(c.animation);
    CKelIsoAnimUnitMove move(Context(), BentPath(m_start), c.stack, &m_notify, false);
    // The clips are set anew for each case, so no case depends on the one before it.
    if (c.clips)
      ClipsFor(move);
    else
      UseClips({});
    move.Start();
    // The ticks leave room for a centering scroll before the end.
    for (int i = 0; i < 200 && m_notify.ends == 0; ++i)
      Tick();
    EXPECT_EQ(m_notify.ends, 1) << c.what;
    // A move that shows no picture must stay silent too.
    EXPECT_EQ(m_sounds.Count("move"), 0) << c.what;
    EXPECT_TRUE(m_engine->IsScrollingEnabled()) << c.what;
  }
}

TEST_F(UnitMoveTest, OnWaterABoatSailsWithItsOwnSound)
{
  ASSERT_TRUE(m_stackId.IsValid());
  // A row of the sample where land meets water: land, water..., on.
  std::vector<MapPosition> path;
  // Takes the first place in a row where one land cell is followed by two of water. The first step
  // then embarks and the second sails on.
  for (int y = 2; y < 94 && path.empty(); ++y)
    for (int x = 2; x < 90 && path.empty(); ++x)
      if (!IsWater({x, y}) && IsWater({x + 1, y}) && IsWater({x + 2, y}))
        path = {{x, y}, {x + 1, y}, {x + 2, y}};
  if (path.empty())
    GTEST_SKIP() << "the sample has no shore along a row";
  std::unique_ptr<CKelIsoAnimUnitMove> move = Make(path, false);
  // Works on a copy of the list, so the move can be started while the pieces stay as they were.
  const std::deque<SMoveSegment> segments = move->GetSegments();
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(segments.front().kind, SMoveSegment::kWaterStart) << "it embarks on its first step";
  CImgID name, shadow;
  move->GetPictureNames(segments.front(), name, shadow);
  EXPECT_EQ(GetImageNameNumber(name.c_str()), 999) << name.c_str();
  EXPECT_EQ(GetImageNameCategory(name.c_str()), 14);
  EXPECT_EQ(GetImageNameCategory(shadow.c_str()), 15);
  // The facing is part of the picture's name, so each direction calls for a picture of its own.
  EXPECT_EQ(GetImageNameVariant(name.c_str()), segments.front().direction);
  ClipsFor(*move);
  move->Start();
  TickUntilEnd(300);
  // The path gives two pieces, yet the boat is heard once: the piece that carries on over water
  // starts no new sound.
  EXPECT_EQ(m_sounds.Count(animtest::EffectLine(SoundEffect::kBoat)), 1);
  EXPECT_EQ(m_sounds.Count("move"), 0);
  // The boat's sound was never ended by hand, so it does not hold back the end.
  EXPECT_EQ(m_notify.ends, 1);
}
}
