/*
 * Plays the animation of a destroyed stack, made by the factory, against the fixture's engine,
 * sound log and notification log. The tests start it, drive it with ticks and end its sounds by
 * hand, then look at the stack's cell, the number of notified ends and the scroll lock. The end
 * needs both the clip and the sound to be over, so the first test finishes the clip before the
 * sound to tell the two apart. The constructor finds one stack of the player, whose id and cell
 * the tests share.
 */
#include "AnimFixture.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLibFixtures.h"
#include "IsoAnims/Factory/CKelAnimFactory.h"
#include "IsoAnims/Kinds/CKelIsoDying.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Sound/SoundEffect.h"

#include <gtest/gtest.h>

using namespace animtest;

namespace
{
// A marker on the stack's layers.
class CMark : public C2DImage
{
public:
  int GetHeight() override { return 4; }
  int GetWidth() override { return 4; }
  void Draw(C2DTarget*, int, int) override {}
  void DrawClipped(C2DTarget*, int, int) override {}
  void Animate() override {}
};

class DyingTest : public AnimFixture
{
protected:
  DyingTest()
  {
    // Twenty frames keep the clip running past the removal frame, yet are few enough for the 30
    // further ticks of the first test to reach its end.
    UseClips({{"AUNN7778.smk", imglibtest::Clip(8, 8, 20)}, {"AUNN7788.smk", imglibtest::Clip(8, 8, 20)}});
    m_stackId = FindStack(&m_player);
    // If no stack is found the cell stays at (-1, -1), so each test asserts the id before it uses
    // the cell.
    if (const CKelStack* stack = FindObjectAs<CKelStack>(m_scenario, &m_stackId))
      m_cell = *stack->GetPosition();
  }

  void MarkStack()
  {
    // Something must lie on each of these layers beforehand, or the checks that they are empty
    // after the removal frame would pass without any removal.
    for (const CIsoLayer* layer : {&LIsoLayer::SYM_INVISIBLE, &LIsoLayer::STACKS, &LIsoLayer::STACKS_SHADOW,
                                   &LIsoLayer::SYM_STACK_SEL})
      m_engine->AddImage(SIsoCell{m_cell.x, m_cell.y}, *layer, new CMark, 0, 0);
  }

  CKelmoraID m_stackId;
  MapPosition m_cell{-1, -1};
};

TEST_F(DyingTest, TheStackGoesAtTheRemovalFrameAndTheEndWaitsForClipAndSound)
{
  ASSERT_TRUE(m_stackId.IsValid());
  MarkStack();
  std::unique_ptr<CKelAnim> anim = CKelAnimFactory(Context()).StackDestroyed(m_stackId, false, &m_notify);
  anim->Start();
  EXPECT_EQ(m_sounds.Count(animtest::EffectLine(SoundEffect::kDeath)), 1);
  EXPECT_EQ(m_sounds.Count("killed"), 1);
  ASSERT_TRUE(Has(m_cell, LIsoLayer::STACK_DEATH));
  EXPECT_FALSE(m_engine->IsScrollingEnabled());
  // The loop stops one tick short of the removal frame. Were the constant 5, ticks 1 to 4 would
  // have to leave the stack in place and the single tick after the loop would take it away.
  for (int tick = 1; tick < CKelIsoDying::kRemovalFrame; ++tick)
  {
    Tick();
    EXPECT_TRUE(Has(m_cell, LIsoLayer::STACKS)) << "frame " << m_notify.frames.back().second;
  }
  Tick();
  ASSERT_FALSE(m_notify.frames.empty());
  EXPECT_EQ(m_notify.frames.back().second, CKelIsoDying::kRemovalFrame) << "frames are passed on";
  for (const CIsoLayer* layer :
       {&LIsoLayer::SYM_INVISIBLE, &LIsoLayer::STACKS, &LIsoLayer::STACKS_SHADOW, &LIsoLayer::SYM_STACK_SEL})
    EXPECT_FALSE(Has(m_cell, *layer)) << layer->GetName();
  EXPECT_TRUE(Has(m_cell, LIsoLayer::STACK_DEATH)) << "the clip plays on";
  // Thirty ticks are more than the whole clip has frames, so only the sound can still hold back
  // the end afterwards.
  for (int tick = 0; tick < 30; ++tick)
    Tick();
  EXPECT_FALSE(Has(m_cell, LIsoLayer::STACK_DEATH)) << "the clip went at its end";
  EXPECT_EQ(m_notify.ends, 0) << "the killed sound still plays";
  m_sounds.EndAll();
  EXPECT_EQ(m_notify.ends, 1);
  EXPECT_FALSE(m_notify.endedWithImage);
  EXPECT_TRUE(m_engine->IsScrollingEnabled());
}

// With the engine's animation off (or no clip) the clip is never placed:
// it counts as ended, and the animation ends with its sound.
TEST_F(DyingTest, AClipThatIsNotPlacedCountsAsEnded)
{
  ASSERT_TRUE(m_stackId.IsValid());
  const struct
  {
    const char* what;
    bool animation;
    bool clips;
    bool soundsOn;
    int endsAtStart;
  } cases[] = {
      {"animation off, the sound plays", false, true, true, 0},
      {"animation off, no sound", false, true, false, 1},
      {"no clip, the sound plays", true, false, true, 0},
      {"no clip, no sound", true, false, false, 1},
  };
  // The order of the cases matters: UseClips({}) is not undone, so those that need clips come
  // before those that run without.
  for (const auto& c : cases)
  {
    m_notify = CNotifyLog();
    m_sounds.on = c.soundsOn;
    m_engine->EnableAnimation(c.animation);
    if (!c.clips)
      UseClips({});
    std::unique_ptr<CKelAnim> anim = CKelAnimFactory(Context()).StackDestroyed(m_stackId, false, &m_notify);
    anim->Start();
    EXPECT_FALSE(Has(m_cell, LIsoLayer::STACK_DEATH)) << c.what;
    // With sounds off nothing is left to wait for and Start itself notifies the end. The EndAll
    // below must then not add a second one.
    EXPECT_EQ(m_notify.ends, c.endsAtStart) << c.what;
    m_sounds.EndAll();
    EXPECT_EQ(m_notify.ends, 1) << c.what;
    EXPECT_TRUE(m_engine->IsScrollingEnabled()) << c.what;
  }
}

TEST_F(DyingTest, CentresOnlyWhenAskedAndSeen)
{
  ASSERT_TRUE(m_stackId.IsValid());
  // Without sounds the end depends on the scroll and the clip alone, so ticks are enough to reach
  // it and no EndAll is needed.
  m_sounds.on = false;
  CKelStack* stack = FindObjectAs<CKelStack>(m_scenario, &m_stackId);
  ASSERT_NE(stack, nullptr);
  const struct
  {
    bool centre;
    bool fogged;
    bool scrolls;
  } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  CKelmoraMapFog* fog = GetPlayerFog(m_scenario, m_player);
  ASSERT_NE(fog, nullptr);
  for (const auto& c : cases)
  {
    m_notify = CNotifyLog();
    // Puts the view far from the stack, so that centring needs a real scroll path. A stack at
    // column 60 gets a view at column 5, one at column 30 a view at column 90; the distance is at
    // least 42 columns.
    m_engine->CenterOn(SIsoCell{m_cell.x > 48 ? 5 : 90, 5}, 0, 0);
    fog->SetFogCell(c.fogged, m_cell, nullptr);
    std::unique_ptr<CKelAnim> anim =
        CKelAnimFactory(Context()).StackDestroyed(m_stackId, c.centre, &m_notify);
    anim->Start();
    EXPECT_EQ(!anim->GetScrollPath().empty(), c.scrolls) << c.centre << c.fogged;
    TickUntilEnd(200);
    EXPECT_EQ(m_notify.ends, 1);
  }
  // Without the engine's animation no tick would carry the scroll: the view
  // jumps to the stack and the animation ends with its sound.
  m_notify = CNotifyLog();
  fog->SetFogCell(false, m_cell, nullptr);
  m_engine->EnableAnimation(false);
  m_engine->CenterOn(SIsoCell{m_cell.x > 48 ? 5 : 90, 5}, 0, 0);
  std::unique_ptr<CKelAnim> anim = CKelAnimFactory(Context()).StackDestroyed(m_stackId, true, &m_notify);
  anim->Start();
  EXPECT_EQ(m_notify.ends, 1);
  SIsoCell centre;
  int ox = 0, oy = 0;
  m_engine->GetViewCenter(centre, &ox, &oy);
  const POINT at = CIsoEngine::CellCorner(centre);
  const POINT stackAt = CIsoEngine::CellCorner(SIsoCell{m_cell.x, m_cell.y});
  // The view's centre is given as a cell and a pixel offset from it. The cell's corner plus the
  // offset must fall on the corner of the stack's cell.
  EXPECT_EQ(at.x + ox, stackAt.x);
  EXPECT_EQ(at.y + oy, stackAt.y);
}

// The command may let its animation go before the end (the game ends): the
// sound that ends later must not reach it.
TEST_F(DyingTest, ASoundEndingAfterTheAnimationWentReachesNothing)
{
  ASSERT_TRUE(m_stackId.IsValid());
  m_engine->EnableAnimation(false);
  {
    std::unique_ptr<CKelAnim> anim = CKelAnimFactory(Context()).StackDestroyed(m_stackId, false, &m_notify);
    anim->Start();
    // Exactly one sound is being waited for, and with no clip placed it alone holds back the end.
    ASSERT_EQ(m_sounds.Waiting().size(), 1u);
  }
  // The block above has destroyed the animation, so a handler still tied to the sound would reach
  // a dead object here.
  m_sounds.EndAll();
  EXPECT_EQ(m_notify.ends, 0);
}
}
