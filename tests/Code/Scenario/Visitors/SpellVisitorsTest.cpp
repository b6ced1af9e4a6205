#include "../MapFixture.h"
#include "../ScenarioFixture.h"
#include "../VisitorFixture.h"

#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Spells/CVisitorAddSpellCast.h"
#include "Scenario/Visitors/Spells/CVisitorAddSpellEffect.h"
#include "Scenario/Visitors/Spells/CVisitorAddWandCast.h"
#include "Scenario/Visitors/Spells/CVisitorCreateRod.h"
#include "Scenario/Visitors/Spells/CVisitorDelCast.h"
#include "Scenario/Visitors/Spells/CVisitorDelSpellEffect.h"
#include "Scenario/Visitors/Spells/CVisitorDestroyRod.h"

#include <gtest/gtest.h>

namespace
{
using zvtest::kChange;
using zvtest::kCheck;
using zvtest::VisitorPlayer;
using zvtest::VisitorRod;
using zvtest::VisitorStack;

class SpellVisitors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSiteVisitorScenario();
  }

  CKelStack* Stack(int number) const
  {
    const CKelmoraID id = VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &id);
  }

  // Whether the rod is in the object map, in the rod list and in the plan.
  void ExpectRod(const CKelmoraID& id, MapPosition cell, bool present) const
  {
    const CKelRodList* rods = GetRodList(m_map.get());
    EXPECT_EQ(m_map->FindObject(&id) != nullptr, present);
    EXPECT_EQ(rods->Find(id) != rods->End(), present);
    EXPECT_EQ(zvtest::PlanOf(*m_map)->ContainsElementAt(cell, id), present);
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// A planted rod is one object on its cell, listed and in the plan, owned by
// its player; breaking it takes it out of all three. The scenario saves and
// loads back equal after each.
TEST_F(SpellVisitors, RodsArePlantedAndBroken)
{
  const MapPosition cell{5, 6};
  const CKelmoraID id = VisitorRod(cell);
  ASSERT_TRUE(ApplyCreateRod(VisitorPlayer(2), cell, m_map.get(), kChange));
  ExpectRod(id, cell, true);
  const auto* rod = FindObjectAs<CKelRod>(m_map.get(), &id);
  ASSERT_NE(rod, nullptr);
  EXPECT_EQ(*rod->GetOwnerId(), VisitorPlayer(2));
  EXPECT_EQ(*rod->GetPosition(), cell);
  zvtest::ExpectSavesAndReloadsEqual(*m_map);

  EXPECT_FALSE(ApplyCreateRod(VisitorPlayer(1), cell, m_map.get(), kCheck));
  ASSERT_TRUE(ApplyDestroyRod(id, m_map.get(), kChange));
  ExpectRod(id, cell, false);
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
  EXPECT_FALSE(ApplyDestroyRod(id, m_map.get(), kCheck));
  // The cell is free again.
  EXPECT_TRUE(ApplyCreateRod(VisitorPlayer(1), cell, m_map.get(), kCheck));
}

// A rod goes only on plain ground: forest, water and mountains refuse it.
TEST_F(SpellVisitors, RodsNeedPlainGround)
{
  const MapPosition cell{5, 6};
  const struct
  {
    const LGroundCategory* ground;
    bool planted;
  } cases[] = {
      {&LGroundCategory::L_PLAIN, true},
      {&LGroundCategory::L_FOREST, false},
      {&LGroundCategory::L_WATER, false},
      {&LGroundCategory::L_MOUNTAIN, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.ground->GetId());
    zvtest::SetCellWord(m_map.get(), cell, zvtest::CellWord(LTerrainCategory::L_NE, *c.ground));
    EXPECT_EQ(ApplyCreateRod(VisitorPlayer(1), cell, m_map.get(), kCheck), c.planted);
  }
}

// An effect lies on a unit once per origin, whoever cast it; it ends once.
TEST_F(SpellVisitors, AnEffectLiesOnceOnAUnitAndEndsOnce)
{
  const CKelmoraID unit = *Stack(2)->GetLeaderId();
  const CKelmoraID boost = zvtest::VisitorSpell(LSpellCategory::L_BOOST);
  const CKelmoraID potion = zvtest::VisitorItemOf(LItemCategory::L_POTION_BOOST);
  const CKelSpellEffects* effects = GetSpellEffects(m_map.get());
  ASSERT_TRUE(ApplyAddSpellEffect(unit, boost, VisitorPlayer(2), CTurnNumber(8), m_map.get(), kChange));
  ASSERT_TRUE(ApplyAddSpellEffect(unit, potion, VisitorPlayer(2), CTurnNumber(9), m_map.get(), kChange));
  const auto entry = effects->FindEffect(unit, boost);
  ASSERT_NE(entry, effects->End());
  EXPECT_EQ(entry->caster, VisitorPlayer(2));
  EXPECT_EQ(entry->endTurn, CTurnNumber(8));
  EXPECT_FALSE(ApplyAddSpellEffect(unit, boost, VisitorPlayer(1), CTurnNumber(3), m_map.get(), kCheck));
  zvtest::ExpectSavesAndReloadsEqual(*m_map);

  ASSERT_TRUE(ApplyDelSpellEffect(unit, boost, m_map.get(), kChange));
  EXPECT_EQ(effects->FindEffect(unit, boost), effects->End());
  EXPECT_NE(effects->FindEffect(unit, potion), effects->End());
  EXPECT_FALSE(ApplyDelSpellEffect(unit, boost, m_map.get(), kCheck));
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}

// Casts are counted per player and origin; ending a player's casts at turn 5
// removes those that stop at 5 or before, of spells and of wands alike, and
// leaves later ones and other players' casts.
TEST_F(SpellVisitors, CastsEndAtTheirTurn)
{
  const CKelmoraID p1 = VisitorPlayer(1);
  const CKelmoraID p2 = VisitorPlayer(2);
  const CKelmoraID spell = zvtest::VisitorSpell(LSpellCategory::L_BOOST);
  const CKelmoraID wand = *Stack(2)->GetInventory()->GetItemAt(0);
  const CKelSpellCast* casts = GetSpellCast(m_map.get());
  ASSERT_TRUE(ApplyAddSpellCast(p1, spell, CTurnNumber(4), m_map.get(), kChange));
  ASSERT_TRUE(ApplyAddSpellCast(p2, spell, CTurnNumber(2), m_map.get(), kChange));
  ASSERT_TRUE(ApplyAddWandCast(p2, wand, CTurnNumber(3), m_map.get(), kChange));
  // The scenario holds p1's casts of the spell until 5 and 6 and of the wand until 5.
  EXPECT_EQ(casts->CountSpellCasts(p1, spell), 3);
  EXPECT_EQ(casts->CountWandCasts(p1, wand), 1);
  zvtest::ExpectSavesAndReloadsEqual(*m_map);

  ASSERT_TRUE(ApplyDelCast(p1, CTurnNumber(5), m_map.get(), kChange));
  EXPECT_EQ(casts->CountSpellCasts(p1, spell), 1);
  EXPECT_EQ(casts->CountWandCasts(p1, wand), 0);
  EXPECT_EQ(casts->CountSpellCasts(p2, spell), 1);
  EXPECT_EQ(casts->CountWandCasts(p2, wand), 1);
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}
}
