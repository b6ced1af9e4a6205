/*
 * The first two tests fill the effect and cast records of a scenario, send them through a write
 * and a read, and compare the fields written by both objects. They work on bare ids, with no map
 * and no units or players behind them. Effects are unique for a unit and its origin, while casts
 * may repeat and are counted. The last test needs the loaded game data and checks, spell by spell,
 * which ones give a modifier for a lasting effect.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Players/CKelSpellEffects.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zvtest::Fields;
using zvtest::IdText;

constexpr int kSpellEffectsScenario = 3;

CKelmoraID Player(int number)
{
  return zvtest::PlayerId(kSpellEffectsScenario, number);
}

CKelmoraID Unit(int number)
{
  return zvtest::ScenarioId(kSpellEffectsScenario, "UN", number);
}

const CKelmoraID kSpellEffectsSpell("G000SS0001");
const CKelmoraID kOtherSpell("G000SS0002");
const CKelmoraID kPotion("G000IG0001");

// The unit and the origin together form the key; caster and end turn do not belong to it. The
// second call differs only in those two, so it is refused and the first caster stays. The origin
// may also be an item, as the potion shows.
TEST(SpellEffects, OnePerUnitAndOriginStreamedInOrder)
{
  const CKelmoraID id = zvtest::ScenarioId(kSpellEffectsScenario, "ET", 0);
  CKelSpellEffects effects(&id);
  EXPECT_TRUE(effects.AddEffect(nullptr, Unit(1), kSpellEffectsSpell, Player(1), CTurnNumber(4)));
  EXPECT_FALSE(effects.AddEffect(nullptr, Unit(1), kSpellEffectsSpell, Player(2), CTurnNumber(9)));
  EXPECT_TRUE(effects.AddEffect(nullptr, Unit(1), kPotion, Player(1), CTurnNumber(2)));
  EXPECT_TRUE(effects.AddEffect(nullptr, Unit(2), kSpellEffectsSpell, Player(2), CTurnNumber(6)));
  EXPECT_EQ(effects.FindEffect(Unit(1), kSpellEffectsSpell)->caster, Player(1));
  EXPECT_EQ(effects.FindEffect(Unit(3), kSpellEffectsSpell), effects.End());

  const Fields stored = zvtest::WriteFields(&effects);
  // One leading field and four for each of the three effects: 1 + 3 * 4 = 13.
  EXPECT_EQ(stored.size(), 13u);
  CKelSpellEffects read(&id);
  ASSERT_EQ(zvtest::ReadFields(&read, stored), "");
  EXPECT_EQ(zvtest::WriteFields(&read), stored);
  EXPECT_EQ(read.FindEffect(Unit(2), kSpellEffectsSpell)->endTurn.Get(), 6);

  // A pair read twice is damage.
  Fields twice = stored;
  // The second effect starts at index 5, after the leading field and the four fields of the first.
  // Its unit and origin are overwritten so that the same pair appears twice.
  twice[5].value = IdText(Unit(1));
  twice[6].value = IdText(kSpellEffectsSpell);
  CKelSpellEffects damaged(&id);
  EXPECT_NE(zvtest::ReadFields(&damaged, twice).find("Duplicate effect"), std::string::npos);

  EXPECT_TRUE(effects.RemoveEffect(nullptr, Unit(1), kSpellEffectsSpell));
  EXPECT_FALSE(effects.RemoveEffect(nullptr, Unit(1), kSpellEffectsSpell));
  EXPECT_EQ(effects.Begin()->origin, kPotion);
}

TEST(SpellCasts, CountedPerPlayerAndExpiredByTurn)
{
  const CKelmoraID id = zvtest::ScenarioId(kSpellEffectsScenario, "ST", 0);
  CKelSpellCast casts(&id);
  struct Cast
  {
    int player;
    CKelmoraID spell;
    int end;
  };
  // Player 1 casts the same spell twice with different end turns, and both are kept and counted.
  // The other entries differ in player or spell, so a count that ignored either would come out too
  // high.
  for (const Cast& c : {Cast{1, kSpellEffectsSpell, 5}, Cast{1, kSpellEffectsSpell, 7},
                        Cast{2, kSpellEffectsSpell, 3}, Cast{1, kOtherSpell, 4}})
  {
    EXPECT_TRUE(casts.AddSpellCast(nullptr, Player(c.player), c.spell, CTurnNumber(c.end)));
  }
  EXPECT_TRUE(casts.AddWandCast(nullptr, Player(1), zvtest::ScenarioId(kSpellEffectsScenario, "IM", 2),
                                CTurnNumber(5)));
  EXPECT_EQ(casts.CountSpellCasts(Player(1), kSpellEffectsSpell), 2);
  EXPECT_EQ(casts.CountSpellCasts(Player(2), kSpellEffectsSpell), 1);
  EXPECT_EQ(casts.CountSpellCasts(Player(2), kOtherSpell), 0);

  const Fields stored = zvtest::WriteFields(&casts);
  CKelSpellCast read(&id);
  ASSERT_EQ(zvtest::ReadFields(&read, stored), "");
  EXPECT_EQ(zvtest::WriteFields(&read), stored);
  EXPECT_EQ(read.CountWandCasts(Player(1), zvtest::ScenarioId(kSpellEffectsScenario, "IM", 2)), 1);

  // A cast ends when its turn is not later than the given one. For player 1 at turn 5 the casts
  // ending at 4 and 5 go, with the wand cast ending at 5, and the one ending at 7 stays. Player
  // 2's cast ends at 3 but is kept, since only the named player's casts are removed.
  EXPECT_TRUE(casts.RemoveExpiredCasts(nullptr, Player(1), CTurnNumber(5)));
  EXPECT_EQ(casts.CountSpellCasts(Player(1), kSpellEffectsSpell), 1);
  EXPECT_EQ(casts.CountSpellCasts(Player(1), kOtherSpell), 0);
  EXPECT_EQ(casts.CountSpellCasts(Player(2), kSpellEffectsSpell), 1);
  EXPECT_EQ(casts.CountWandCasts(Player(1), zvtest::ScenarioId(kSpellEffectsScenario, "IM", 2)), 0);

  // A damaged wand list fails the whole stream.
  Fields damagedWands = stored;
  damagedWands.back().value = "1000";
  CKelSpellCast damaged(&id);
  EXPECT_NE(zvtest::ReadFields(&damaged, damagedWands), "");
}

TEST(SpellEffects, OnlyLoweringAndBoostingSpellsNameAModifier)
{
  ASSERT_TRUE(zvtest::LoadProcessGlobalData());
  int lasting = 0;
  int other = 0;
  for (const auto& entry : *CGlobalData::GetInstance()->GetSpells())
  {
    const auto* spell = dynamic_cast<const TStrategicSpell*>(entry.second);
    ASSERT_NE(spell, nullptr);
    const bool named =
        spell->GetCategory() == LSpellCategory::L_LOWER || spell->GetCategory() == LSpellCategory::L_BOOST;
    // The result is a pointer, null when the spell has no modifier to give, so callers must check
    // it before use.
    const CKelmoraID* modifier = GetEffectModifierId(entry.first);
    if (named)
    {
      ++lasting;
      EXPECT_TRUE(CKelmoraID::Equal(modifier, spell->GetModifierId())) << IdText(entry.first);
    }
    else
    {
      ++other;
      EXPECT_EQ(modifier, nullptr) << IdText(entry.first);
    }
  }
  // Both counters must have moved, or the loop could pass with an empty table or without reaching
  // one of its branches.
  EXPECT_GT(lasting, 0);
  EXPECT_GT(other, 0);
  // An id that is not a spell and a spell id missing from the data both give null instead of
  // failing.
  EXPECT_EQ(GetEffectModifierId(zvtest::PlayerId(kSpellEffectsScenario, 1)), nullptr);
  EXPECT_EQ(GetEffectModifierId(CKelmoraID("G000SS9999")), nullptr);
}
}
