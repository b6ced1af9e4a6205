/*
 * Tests the smooth scroll towards the place of an animation. BuildScrollPath turns the offset
 * between view and target into a list of shrinking offsets that ends at (0, 0), and is tested
 * alone first. Then CProbeAnim runs on the fixture's engine, where each tick uses one offset and
 * the tick after the last one plays.
 */
#include "IsoAnims/Base/ScrollPath.h"
#include "AnimFixture.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "IsoAnims/Base/CKelAnim.h"

#include <gtest/gtest.h>

#include <vector>

using namespace animtest;

namespace
{
// The x of each point of the path from (n - 1, 0): point p[i] is (n - 1 - i, 0).
std::vector<int> Indices(int n)
{
  std::vector<int> indices;
  for (const POINT& p : BuildScrollPath(POINT{n - 1, 0}))
  {
    EXPECT_EQ(p.y, 0);
    indices.push_back(n - 1 - p.x);
  }
  return indices;
}

TEST(ScrollPathTest, KeepsTheAcceleratingPointsOfTheLine)
{
  // For n = 100 the steps grow by 8 from both ends: 0, 8, 24, 48 and, backwards, 99, 91, 75, 51,
  // with a gap of 3 where the halves meet. For n = 17 both halves meet on 8. For n = 10 index 8
  // lies past the middle, so only the ends stay.
  const struct
  {
    int n;
    std::vector<int> indices;
  } cases[] = {
      {1, {0}}, {2, {0, 1}}, {10, {0, 9}}, {100, {0, 8, 24, 48, 51, 75, 91, 99}}, {17, {0, 8, 16}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Indices(c.n), c.indices) << "n = " << c.n;
}

TEST(ScrollPathTest, AFarTargetSpeedsUpToTopSpeedAndSlowsDownToStopOnIt)
{
  const std::deque<POINT> path = BuildScrollPath(POINT{-3000, 1200});
  ASSERT_GE(path.size(), 4u);
  EXPECT_EQ(path.front().x, -3000);
  EXPECT_EQ(path.front().y, 1200);
  EXPECT_EQ(path.back().x, 0);
  EXPECT_EQ(path.back().y, 0);
  // Steps along the longer axis: 8, 16, ... up to 128, the same near the
  // end in reverse.
  std::vector<int> steps;
  for (size_t i = 1; i < path.size(); ++i)
    steps.push_back(path[i].x - path[i - 1].x);
  // Sixteen growing steps cover 8 * (1 + ... + 16) = 1088 at each end, 2176 of the 3000 in all, so
  // both ramps fit and leave a stretch between them.
  for (int k = 0; k < 16; ++k)
  {
    EXPECT_EQ(steps[static_cast<size_t>(k)], 8 * (k + 1)) << "step " << k;
    EXPECT_EQ(steps[steps.size() - 1 - static_cast<size_t>(k)], 8 * (k + 1)) << "step from the end " << k;
  }
  for (int step : steps)
    EXPECT_LE(step, 128 + 128); // the two halves meet with at most two steps' gap
}

// An animation that only scrolls to its place and notes when it plays.
class CProbeAnim : public CKelAnim
{
public:
  CProbeAnim(const SAnimContext& context, MapPosition place, bool centre, IIsoAnimNotify* notify)
      : CKelAnim(context, notify), m_place(place), m_centre(centre)
  {
  }
  int plays = 0;
  bool scrollingAtPlay = true;

protected:
  void Play() override
  {
    ++plays;
    scrollingAtPlay = Engine()->IsScrollingEnabled();
    // Ending at once lets the notify target hear the end in the same tick as the play.
    EndAnimation();
  }
  MapPosition GetMapPos() const override { return m_place; }
  bool NeedsCentering() const override { return m_centre; }

private:
  MapPosition m_place;
  bool m_centre;
};

class SmoothScrollTest : public AnimFixture
{
};

TEST_F(SmoothScrollTest, TheViewGoesToAFarTargetOneOffsetATickAndThenPlays)
{
  ASSERT_TRUE(m_engine);
  // The start is far from (70, 60), so that the path has enough points to follow.
  m_engine->CenterOn(SIsoCell{10, 10}, 0, 0);
  CProbeAnim anim(Context(), MapPosition{70, 60}, true, &m_notify);
  anim.Start();
  EXPECT_EQ(anim.plays, 0);
  EXPECT_FALSE(m_engine->IsScrollingEnabled()) << "no keyboard or edge scrolling during the scroll";
  // A copy taken before the ticks, so the expected offsets stay whatever the animation does with
  // its own path.
  const std::deque<POINT> path = anim.GetScrollPath();
  ASSERT_GT(path.size(), 8u);
  for (size_t i = 0; i < path.size(); ++i)
  {
    Tick();
    // The view stands on the target moved by the tick's offset.
    SIsoCell centre;
    int ox = 0, oy = 0;
    // The view's centre is a cell and an offset within it. The corner of that cell plus the
    // offset, less the target's corner, must equal the path's point; at the last point, (0, 0),
    // the view stands exactly on the target.
    m_engine->GetViewCenter(centre, &ox, &oy);
    const POINT at = CIsoEngine::CellCorner(centre);
    const POINT target = CIsoEngine::CellCorner(SIsoCell{70, 60});
    EXPECT_EQ(at.x + ox - target.x, path[i].x) << "tick " << i;
    EXPECT_EQ(at.y + oy - target.y, path[i].y) << "tick " << i;
    EXPECT_EQ(anim.plays, 0);
  }
  Tick();
  EXPECT_EQ(anim.plays, 1) << "the tick after the last offset plays";
  EXPECT_FALSE(Has(MapPosition{70, 60}, LIsoLayer::SMOOTH_SCROLLING)) << "the placeholder went";
  EXPECT_TRUE(m_engine->IsScrollingEnabled()) << "scrolling is back after the end";
  EXPECT_EQ(m_notify.ends, 1);
  // One tick more shows that a finished animation does not play again.
  Tick();
  EXPECT_EQ(anim.plays, 1);
}

TEST_F(SmoothScrollTest, NoScrollWithoutCenteringOrOnTheCentreCell)
{
  ASSERT_TRUE(m_engine);
  m_engine->CenterOn(SIsoCell{30, 30}, 0, 0);
  SIsoCell centre;
  // The centre is read back from the engine, because the second case needs exactly the cell the
  // engine takes for its centre.
  m_engine->GetViewCenter(centre, nullptr, nullptr);
  // Both cases have an empty path but play at different times: without centring Start plays at
  // once, while with centring the play waits for a tick even when there is no way to go.
  const struct
  {
    MapPosition place;
    bool centre;
    int playsAtStart;
  } cases[] = {
      {{80, 80}, false, 1}, {{centre.x, centre.y}, true, 0}, // plays on the first tick
  };
  for (const auto& c : cases)
  {
    CProbeAnim anim(Context(), c.place, c.centre, &m_notify);
    anim.Start();
    EXPECT_EQ(anim.plays, c.playsAtStart);
    EXPECT_TRUE(anim.GetScrollPath().empty());
    // For the first case this tick must not add a second play; for the second it brings the only
    // one.
    Tick();
    EXPECT_EQ(anim.plays, 1);
    SIsoCell now;
    m_engine->GetViewCenter(now, nullptr, nullptr);
    EXPECT_EQ(now.x, centre.x);
    EXPECT_EQ(now.y, centre.y);
  }
}

TEST_F(SmoothScrollTest, AnAnimationDeletedMidScrollLeavesNoPlaceholder)
{
  ASSERT_TRUE(m_engine);
  m_engine->CenterOn(SIsoCell{10, 10}, 0, 0);
  {
    // The block destroys the animation after one tick, with most of its path still ahead. Its
    // destructor then has to remove the placeholder and give scrolling back.
    CProbeAnim anim(Context(), MapPosition{70, 60}, true, &m_notify);
    anim.Start();
    Tick();
  }
  EXPECT_FALSE(Has(MapPosition{70, 60}, LIsoLayer::SMOOTH_SCROLLING));
  EXPECT_TRUE(m_engine->IsScrollingEnabled());
  Tick(); // nothing left to call the deleted animation
  // An animation deleted before its end does not report one.
  EXPECT_EQ(m_notify.ends, 0);
}
}
