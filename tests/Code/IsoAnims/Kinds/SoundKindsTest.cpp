/*
 * Checks the animations that consist of one sound, and the battle animation, which shows a clip.
 * The sound kinds share one table: each is run with sounds on, where the end and the scroll lock
 * last until the sound is ended by hand, and with sounds off, where Start already brings the end.
 * The battle tests never end a sound, so the end they expect comes from the clip, or from Start
 * when no clip can be placed.
 */
#include "AnimFixture.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLibFixtures.h"
#include "IsoAnims/Factory/CKelAnimFactory.h"
#include "IsoAnims/Kinds/CKelIsoAnimBattle.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Sound/SoundEffect.h"

#include <gtest/gtest.h>

#include <functional>

using namespace animtest;

namespace
{
class SoundKindsTest : public AnimFixture
{
};

TEST_F(SoundKindsTest, EachSoundKindEndsWithItsSound)
{
  const CKelmoraID stackId = FindStack(nullptr);
  const CCapital* capital = GetPlayerCapital(m_player, m_scenario);
  ASSERT_TRUE(stackId.IsValid());
  ASSERT_NE(capital, nullptr);
  const CKelAnimFactory factory(Context());
  const struct
  {
    const char* what;
    // Kept as a function because each case runs twice and both runs need a fresh animation, made
    // after the logs have been cleared.
    std::function<std::unique_ptr<CKelAnim>()> make;
    SoundEffect effect;
  } cases[] = {
      {"appear", [&] { return factory.StackAppear(stackId, &m_notify); }, SoundEffect::kAppear},
      {"city grows", [&] { return factory.CityGrow(*capital->GetId(), &m_notify); }, SoundEffect::kCityGrow},
      {"bag",
       [&] {
         return factory.PickupBag(MapPosition{4, 4}, &m_notify);
       },
       SoundEffect::kTakeBag},
  };
  for (const auto& c : cases)
    for (bool soundsOn : {true, false})
    {
      m_notify = CNotifyLog();
      m_sounds.log.clear();
      m_sounds.on = soundsOn;
      std::unique_ptr<CKelAnim> anim = c.make();
      anim->Start();
      // The effect is requested in both runs; the log must show it even when sounds are off.
      EXPECT_EQ(m_sounds.log, std::vector<std::string>{animtest::EffectLine(c.effect)}) << c.what;
      EXPECT_EQ(m_notify.ends, soundsOn ? 0 : 1) << c.what;
      EXPECT_EQ(m_engine->IsScrollingEnabled(), !soundsOn) << c.what;
      m_sounds.EndAll();
      // For the run without sound this also proves that EndAll does not bring a second end.
      EXPECT_EQ(m_notify.ends, 1) << c.what;
      EXPECT_TRUE(m_engine->IsScrollingEnabled()) << c.what;
    }
}

class BattleTest : public AnimFixture
{
protected:
  BattleTest()
  {
    UseClips({{"ABATTLE.smk", imglibtest::Clip(8, 8, 5)}, {"ANOBLE.smk", imglibtest::Clip(8, 8, 5)}});
    m_attacker = FindStack(nullptr);
    if (const CKelStack* stack = FindObjectAs<CKelStack>(m_scenario, &m_attacker))
      m_cell = *stack->GetPosition();
    // The attacker stands in the fog: no centering scroll.
    GetPlayerFog(m_scenario, m_player)->SetFogCell(true, m_cell, nullptr);
  }
  CKelmoraID m_attacker;
  MapPosition m_cell{-1, -1};
};

TEST_F(BattleTest, TheClipSitsOverTheTargetAndItsEndEndsTheAnimation)
{
  ASSERT_TRUE(m_attacker.IsValid());
  const CCapital* capital = GetPlayerCapital(m_player, m_scenario);
  ASSERT_NE(capital, nullptr);
  std::unique_ptr<CKelAnim> anim =
      CKelAnimFactory(Context()).BattleStart(m_attacker, *capital->GetId(), &m_notify);
  // The cast is unchecked and relies on BattleStart making this kind of animation.
  const auto* battle = static_cast<CKelIsoAnimBattle*>(anim.get());
  // The offset leads to the capital's far corner.
  const POINT from = CIsoEngine::CellCorner(SIsoCell{m_cell.x, m_cell.y});
  // Position plus size minus one is the last cell the capital covers: at (10, 20) with 5 by 5
  // cells that is (14, 24). The offset is the distance in pixels between the corners of that cell
  // and the attacker's.
  const POINT to =
      CIsoEngine::CellCorner(SIsoCell{capital->GetPosition()->x + capital->GetSize()->width - 1,
                                      capital->GetPosition()->y + capital->GetSize()->height - 1});
  EXPECT_EQ(battle->GetOffset().x, to.x - from.x);
  EXPECT_EQ(battle->GetOffset().y, to.y - from.y);
  anim->Start();
  EXPECT_TRUE(Has(m_cell, LIsoLayer::SYM_STACK_BATTLE));
  EXPECT_EQ(m_sounds.log, std::vector<std::string>{animtest::EffectLine(SoundEffect::kBattle)});
  // The clips have five frames and the fogged attacker causes no scroll, so ten ticks are ample.
  // The 20 merely bounds the loop if the end fails to come.
  EXPECT_LE(TickUntilEnd(20), 10);
  EXPECT_EQ(m_notify.ends, 1);
  EXPECT_FALSE(m_notify.frames.empty()) << "the clip's frames are passed on";
  EXPECT_FALSE(Has(m_cell, LIsoLayer::SYM_STACK_BATTLE));
  EXPECT_TRUE(m_engine->IsScrollingEnabled());
  // One more tick after the end must not notify it again.
  Tick();
  EXPECT_EQ(m_notify.ends, 1);
}

TEST_F(BattleTest, EndsAtOnceWithoutAClipOrAnimation)
{
  ASSERT_TRUE(m_attacker.IsValid());
  const struct
  {
    const char* what;
    bool animation;
    bool clips;
  } cases[] = {{"animation off", false, true}, {"no clip", true, false}};
  // The case without clips has to stay last, since the empty clip list remains in force.
  for (const auto& c : cases)
  {
    m_notify = CNotifyLog();
    m_engine->EnableAnimation(c.animation);
    if (!c.clips)
      UseClips({});
    // The attacker serves as its own target, as no clip appears whose offset could matter.
    std::unique_ptr<CKelAnim> anim =
        CKelAnimFactory(Context()).BattleStart(m_attacker, m_attacker, &m_notify);
    anim->Start();
    // No tick has run and no sound was ended, so this end can only come from Start.
    EXPECT_EQ(m_notify.ends, 1) << c.what;
    EXPECT_FALSE(Has(m_cell, LIsoLayer::SYM_STACK_BATTLE)) << c.what;
    EXPECT_TRUE(m_engine->IsScrollingEnabled()) << c.what;
  }
}
}
