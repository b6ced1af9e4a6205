/*
 * Plays strategic spells in their two phases: first the spell's own clip and sound, then the
 * effect's clip and sound, with a hit sound when an attack strikes a stack. The fixture takes
 * suitable spells from the game data, and SpellClips gives their pictures chosen lengths, which
 * decides whether the first clip reaches its trigger frame. The end waits for the pictures and
 * sounds of the phases that run, so the tests let the ticks finish the clips and end the sounds by
 * hand.
 */
#include "AnimFixture.h"
#include "Data/Enums/Enumerations.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/SpellImg.h"
#include "ImgLibFixtures.h"
#include "IsoAnims/Factory/CKelAnimFactory.h"
#include "IsoAnims/Kinds/CKelIsoAnimSpell.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/SpellChecks.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace animtest;

namespace
{
class SpellTest : public AnimFixture
{
protected:
  SpellTest()
  {
    // Tries the ids G000SS0001 to G000SS0099 in turn and stops as soon as both an attack spell and
    // one of another category are found.
    for (int i = 1; i < 100 && !(m_attack.IsValid() && m_other.IsValid()); ++i)
    {
      char text[24];
      std::snprintf(text, sizeof text, "G000SS%04d", i);
      const CKelmoraID id(text);
      const TStrategicSpell* spell = GetGlobalSpell(id);
      // A spell without a trigger frame of at least 1 is of no use here, as the tests turn on the
      // frame that starts the second phase.
      if (spell == nullptr || Spells().GetTriggerFrame(id) < 1)
        continue;
      // The reference picks the member by category, and the check below keeps the first match for
      // each.
      CKelmoraID& slot = spell->GetCategory() == LSpellCategory::L_ATTACK ? m_attack : m_other;
      if (!slot.IsValid())
        slot = id;
    }
    m_stackId = FindStack(nullptr);
    if (const CKelStack* stack = FindObjectAs<CKelStack>(m_scenario, &m_stackId))
      m_stackCell = *stack->GetPosition();
  }

  static const SpellImg& Spells() { return ImgData::Get()->GetSpells(); }

  // Clips of the spell's pictures with the given lengths.
  void SpellClips(const CKelmoraID& spell, int first, int second)
  {
    // The first length goes to the spell's own picture, the second to that of its effect.
    UseClips({{std::string(Spells().GetAnimName(spell)) + ".smk", imglibtest::Clip(8, 8, first)},
              {std::string(Spells().GetEffectName(spell)) + ".smk", imglibtest::Clip(8, 8, second)}});
  }

  std::unique_ptr<CKelAnim> Cast(const CKelmoraID& spell, const MapPosition& cell, bool second)
  {
    return CKelAnimFactory(Context()).CastSpell(spell, cell, second, &m_notify);
  }

  CKelmoraID m_attack;
  CKelmoraID m_other;
  CKelmoraID m_stackId;
  MapPosition m_stackCell{-1, -1};
};

TEST_F(SpellTest, TheSecondPhaseStartsAtTheTriggerFrame)
{
  ASSERT_TRUE(m_attack.IsValid());
  ASSERT_TRUE(m_stackId.IsValid());
  const int trigger = Spells().GetTriggerFrame(m_attack);
  // Six frames beyond the trigger keep the first clip on the map while the effect begins: with a
  // trigger at 8 it has 14 frames. That is why two pictures are pending further down.
  SpellClips(m_attack, trigger + 6, 4);
  std::unique_ptr<CKelAnim> anim = Cast(m_attack, m_stackCell, true);
  auto* spell = static_cast<CKelIsoAnimSpell*>(anim.get());
  anim->Start();
  EXPECT_EQ(m_sounds.battleLoads, 1) << "the battle sounds are loaded for the hit";
  // The centering scroll, then the clip.
  for (int i = 0; i < 100 && !Has(m_stackCell, Spells().GetLayer(m_attack)); ++i)
    Tick();
  EXPECT_EQ(m_sounds.log, std::vector<std::string>{"spell"});
  EXPECT_TRUE(Has(m_stackCell, Spells().GetLayer(m_attack)));
  // Up to the trigger frame only the first phase plays.
  while (!spell->HasSecondPhaseStarted())
  {
    // Every tick must pass on at least one frame. If the clip stops early, the assertion leaves
    // the test instead of looping forever.
    const size_t before = m_notify.frames.size();
    Tick();
    ASSERT_GT(m_notify.frames.size(), before) << "the clip stopped before its trigger frame";
  }
  EXPECT_EQ(m_notify.frames.back().second, trigger);
  EXPECT_EQ(m_sounds.log, (std::vector<std::string>{"spell", "hit", "spell effect"}));
  EXPECT_TRUE(Has(m_stackCell, LIsoLayer::SPELL_EFFECT));
  EXPECT_EQ(spell->GetPicturesPending(), 2);
  EXPECT_EQ(spell->GetSoundsPending(), 3) << "the spell, its effect and the hit";
  // Enough ticks for the rest of the first clip and the four frames of the effect, so that only
  // the sounds remain pending.
  for (int i = 0; i < 30; ++i)
    Tick();
  EXPECT_FALSE(Has(m_stackCell, LIsoLayer::SPELL_EFFECT));
  EXPECT_FALSE(Has(m_stackCell, Spells().GetLayer(m_attack)));
  EXPECT_EQ(m_notify.ends, 0) << "the sounds still play";
  m_sounds.EndAll();
  EXPECT_EQ(m_notify.ends, 1);
  EXPECT_TRUE(m_engine->IsScrollingEnabled());
  // The battle sounds stay loaded past the end; destroying the animation is what brings the count
  // back to 0.
  anim.reset();
  EXPECT_EQ(m_sounds.battleLoads, 0);
}

// A first clip shorter than its trigger frame: the second phase comes once
// the clip and the sound have both ended; without the flag it never comes.
TEST_F(SpellTest, AMissedTriggerStillRunsTheSecondPhaseOnce)
{
  ASSERT_TRUE(m_other.IsValid());
  const struct
  {
    bool second;
    bool soundEndsFirst;
    std::vector<std::string> log;
  } cases[] = {
      {true, true, {"spell", "spell effect"}},
      {true, false, {"spell", "spell effect"}},
      {false, false, {"spell"}},
  };
  // A cell in the fog: no centering, the spell plays at once.
  const MapPosition cell{20, 20};
  ASSERT_NE(GetPlayerFog(m_scenario, m_player), nullptr);
  GetPlayerFog(m_scenario, m_player)->SetFogCell(true, cell, nullptr);
  for (const auto& c : cases)
  {
    m_notify = CNotifyLog();
    m_sounds.log.clear();
    // The first clip is kept to two frames so that it runs out before a later trigger frame.
    SpellClips(m_other, 2, 3);
    std::unique_ptr<CKelAnim> anim = Cast(m_other, cell, c.second);
    anim->Start();
    // If the sound ends here, the clip's end in the next ticks starts the second phase. Otherwise
    // the clip ends first and the EndAll after those ticks starts it, which is why another round
    // of ticks and a third EndAll follow to finish the effect.
    if (c.soundEndsFirst)
      m_sounds.EndAll();
    for (int i = 0; i < 10; ++i)
      Tick();
    m_sounds.EndAll();
    for (int i = 0; i < 10; ++i)
      Tick();
    m_sounds.EndAll();
    EXPECT_EQ(m_sounds.log, c.log) << c.second << c.soundEndsFirst;
    EXPECT_EQ(m_notify.ends, 1) << c.second << c.soundEndsFirst;
  }
}

// Cell (0, 0) is expected to hold no stack, hence no "hit" in the log. With sounds and animation
// both off, the two phases run through within Start.
TEST_F(SpellTest, AnAttackOnAnEmptyCellPlaysOnlyTheEffectSound)
{
  ASSERT_TRUE(m_attack.IsValid());
  m_sounds.on = false;
  m_engine->EnableAnimation(false);
  std::unique_ptr<CKelAnim> anim = Cast(m_attack, MapPosition{0, 0}, true);
  anim->Start();
  EXPECT_EQ(m_sounds.log, (std::vector<std::string>{"spell", "spell effect"}));
  EXPECT_EQ(m_notify.ends, 1);
}

// With the engine's animation off no clip is placed: both phases count
// their pictures as ended and the animation ends with its sounds.
TEST_F(SpellTest, WithoutAnimationTheSpellEndsWithItsSounds)
{
  ASSERT_TRUE(m_attack.IsValid());
  ASSERT_TRUE(m_stackId.IsValid());
  // Clips are supplied all the same, so that it is the engine's switch and not a missing picture
  // that keeps them off the map.
  SpellClips(m_attack, 12, 4);
  m_engine->EnableAnimation(false);
  const struct
  {
    bool soundsOn;
    int endsAtStart;
  } cases[] = {{false, 1}, {true, 0}};
  for (const auto& c : cases)
  {
    m_notify = CNotifyLog();
    m_sounds.log.clear();
    m_sounds.on = c.soundsOn;
    std::unique_ptr<CKelAnim> anim = Cast(m_attack, m_stackCell, true);
    anim->Start();
    EXPECT_FALSE(Has(m_stackCell, Spells().GetLayer(m_attack)));
    // Without sounds both phases are over when Start returns; with them the end waits for EndAll.
    EXPECT_EQ(m_notify.ends, c.endsAtStart);
    m_sounds.EndAll();
    EXPECT_EQ(m_sounds.log, (std::vector<std::string>{"spell", "hit", "spell effect"}));
    EXPECT_EQ(m_notify.ends, 1);
    EXPECT_TRUE(m_engine->IsScrollingEnabled());
  }
}
}
