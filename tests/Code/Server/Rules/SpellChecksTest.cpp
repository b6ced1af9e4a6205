/*
 * Checks which code CheckSpellCast and CheckWandScrollCast return for a cast, and what
 * CountMissingHitPoints adds up. SetUp builds a scenario in which players 1 and 2 know and can pay
 * for the usual spells, and in which allied, invisible and fogged targets stand ready. Each table
 * row rebuilds that scenario, applies its own small change and compares one code. The change has
 * to come after SetUp, which replaces the map and everything in it.
 */
#include "CheckFixture.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "SiteFixtures.h"
#include "VisitorFixture.h"

#include "Data/World/CTurnNumber.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/WandScrollChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using zvtest::VisitorPlayer;

// Spells of the sample game data.
const CKelmoraID kDeathBolt("G000SS0032"); // attack, death
const CKelmoraID kWeaken("G000SS0030");    // lowering
const CKelmoraID kStrength("G000SS0002");  // boosting
const CKelmoraID kMend("G000SS0001");      // healing
const CKelmoraID kHaste("G000SS0014");     // restoring movement
const CKelmoraID kVeil("G000SS0024");      // invisibility
const CKelmoraID kShroud("G000SS0023");    // fog
const CKelmoraID kDawn("G000SS0005");      // unfog
const CKelmoraID kRaiseDead("G000SS0033"); // summon
const CKelmoraID kUnlearned("G000SS0003"); // attack, known by nobody
// An undead leader that may use wands and scrolls, and one that may not.
const CKelmoraID kWandLeader("G000UU4103");
const CKelmoraID kPlainLeader("G000UU4101");
// A modifier that makes its unit immune to death.
const CKelmoraID kDeathWard("G000UM0027");

// The cells of the fixture: player 1 (mage lord) casts from stack 1 at
// (15, 15); stack 2 of player 2 stands at (30, 30), stack 3 of player 1 in
// its village at (8, 8).
constexpr MapPosition kOwnCell{15, 15};
constexpr MapPosition kEnemyCell{30, 30};
constexpr MapPosition kInsideCell{8, 8};
// Holds stack 10 of player 3, whom SetUp allies with player 1.
constexpr MapPosition kAllyCell{20, 30};
// Holds the invisible stack 11 of player 2, so player 1's attack here finds no stack.
constexpr MapPosition kHiddenEnemyCell{32, 30};
// Holds the invisible stack 12 of player 1; a heal here gives a code of its own, not kCastNoStack.
constexpr MapPosition kHiddenOwnCell{17, 15};
constexpr MapPosition kEmptyCell{25, 25};
// SetUp lays fog here for player 1: unfogging needs it, and an attack is refused because of it.
constexpr MapPosition kFoggedCell{40, 40};

// The cases' set-ups change the fixture, so all of it is open to them.
class CastChecks : public ::testing::Test
{
public:
  void SetUp() override
  {
    m_map = zvtest::MakeRulesScenario();
    // kUnlearned must stay out of this list, or the row "not learnt" would no longer reach
    // kCastUnknownSpell.
    for (const CKelmoraID& spell :
         {kDeathBolt, kWeaken, kStrength, kMend, kHaste, kVeil, kShroud, kDawn, kRaiseDead})
    {
      zvtest::AddKnownSpell(*m_map, 1, zvtest::IdText(spell).c_str());
      zvtest::AddKnownSpell(*m_map, 2, zvtest::IdText(spell).c_str());
    }
    // Ample banks keep the price from deciding a row, unless the row sets a smaller bank itself.
    zvtest::SetBank(*m_map, 1, "G9999:R9999:Y9999:E9999:W9999");
    zvtest::SetBank(*m_map, 2, "G9999:R9999:Y9999:E9999:W9999");
    zvtest::AddPlacedStack(*m_map, 10, kPlainLeader, 3, kAllyCell);
    ASSERT_TRUE(ApplyDiploAlliance(VisitorPlayer(1), VisitorPlayer(3), true, m_map.get(), 1));
    ASSERT_TRUE(zvtest::AddPlacedStack(*m_map, 11, kPlainLeader, 2, kHiddenEnemyCell)
                    ->SetInvisible(m_map.get(), nullptr, true));
    ASSERT_TRUE(zvtest::AddPlacedStack(*m_map, 12, kPlainLeader, 1, kHiddenOwnCell)
                    ->SetInvisible(m_map.get(), nullptr, true));
    ASSERT_TRUE(GetPlayerFog(m_map.get(), VisitorPlayer(1))->SetFogCell(true, kFoggedCell, nullptr));
  }

  CKelStack* Stack(int number) const
  {
    const CKelmoraID id = zvtest::VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &id);
  }
  CKelUnit* Leader(int stack) const { return Stack(stack)->FindLeader(m_map.get()); }
  // Enters the casts under turn 2, the turn the limit rows count on; with another number those
  // rows would not meet their limit. A failing ASSERT here ends this helper only, not the calling
  // test.
  void Cast(int player, const CKelmoraID& spell, int times)
  {
    for (int i = 0; i < times; ++i)
    {
      ASSERT_TRUE(
          GetSpellCast(m_map.get())->AddSpellCast(nullptr, VisitorPlayer(player), spell, CTurnNumber(2)));
    }
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// Every code a spell cast can give, each from the rule that gives it first.
// (Every spell of the sample data has a price for every lord, so code 10
// cannot come up here.)
TEST_F(CastChecks, SpellCodes)
{
  using Setup = std::function<void(CastChecks&)>;
  // Rows without a change need a callable too: calling an empty std::function throws
  // std::bad_function_call.
  const Setup none = [](CastChecks&) {};
  const struct
  {
    const char* name;
    // Player 1 may cast the same spell twice a turn, player 2 once. The count is kept per spell:
    // two casts of kWeaken leave player 1 free to cast kDeathBolt, while two of kDeathBolt make
    // the next one fail.
    int player;
    // The id need not be a spell's: one row passes a player's id and expects kCastInvalid.
    CKelmoraID spell;
    // Cells run from 0 to 47 each way, so {48, 3} is one past the edge and {-1, 3} one before it;
    // both give kCastOutsideFog.
    MapPosition cell;
    // Takes the fixture as an argument, so its lookups run on the map of the current row. One lost
    // hit point or movement point is enough to turn kCastNothingToDo into kCastAllowed.
    Setup setup;
    int code;
  } cases[] = {
      {"attack on an enemy", 1, kDeathBolt, kEnemyCell, none, kCastAllowed},
      {"unknown spell record", 1, VisitorPlayer(1), kEnemyCell, none, kCastInvalid},
      {"unknown player", 4, kDeathBolt, kEnemyCell, none, kCastInvalid},
      {"attack on one's own", 1, kDeathBolt, kOwnCell, none, kCastWrongTarget},
      {"heal on another's", 1, kMend, kEnemyCell, none, kCastWrongTarget},
      {"heal inside a city", 1, kMend, kInsideCell,
       [](CastChecks& t) { ASSERT_TRUE(t.Leader(3)->ChangeHp(nullptr, -5)); }, kCastWrongTarget},
      {"summon onto a stack", 1, kRaiseDead, kEnemyCell, none, kCastWrongTarget},
      {"summon onto free ground", 1, kRaiseDead, kEmptyCell, none, kCastAllowed},
      {"attack on a warded leader", 1, kDeathBolt, kEnemyCell,
       [](CastChecks& t) { ASSERT_TRUE(t.Leader(2)->AddModifier(nullptr, kDeathWard)); }, kCastImmune},
      {"lowering twice", 1, kWeaken, kEnemyCell,
       [](CastChecks& t)
       {
         // The same spell already lies on the leader of the target stack, and that is what makes
         // the second cast fail.
         ASSERT_TRUE(
             GetSpellEffects(t.m_map.get())
                 ->AddEffect(nullptr, *t.Leader(2)->GetId(), kWeaken, VisitorPlayer(1), CTurnNumber(3)));
       },
       kCastAlreadyActive},
      {"another lowering spell", 1, kWeaken, kEnemyCell,
       [](CastChecks& t)
       {
         // An effect of a different spell, here one cast by player 2, does not stand in the way of
         // kWeaken.
         ASSERT_TRUE(
             GetSpellEffects(t.m_map.get())
                 ->AddEffect(nullptr, *t.Leader(2)->GetId(), kStrength, VisitorPlayer(2), CTurnNumber(3)));
       },
       kCastAllowed},
      {"boost on one's own", 1, kStrength, kOwnCell, none, kCastAllowed},
      {"heal without a wound", 1, kMend, kOwnCell, none, kCastNothingToDo},
      {"heal a wound", 1, kMend, kOwnCell,
       [](CastChecks& t) { ASSERT_TRUE(t.Leader(1)->ChangeHp(nullptr, -1)); }, kCastAllowed},
      {"haste at full movement", 1, kHaste, kOwnCell, none, kCastNothingToDo},
      {"haste after a step", 1, kHaste, kOwnCell,
       [](CastChecks& t) { ASSERT_TRUE(t.Stack(1)->ChangeMovement(t.m_map.get(), -1)); }, kCastAllowed},
      {"invisibility", 1, kVeil, kOwnCell, none, kCastAllowed},
      {"attack on empty ground", 1, kDeathBolt, kEmptyCell, none, kCastNoStack},
      {"attack on a hidden enemy", 1, kDeathBolt, kHiddenEnemyCell, none, kCastNoStack},
      {"off the map", 1, kShroud, {48, 3}, none, kCastOutsideFog},
      {"before the map", 1, kShroud, {-1, 3}, none, kCastOutsideFog},
      {"attack into the fog", 1, kDeathBolt, kFoggedCell, none, kCastFogged},
      {"unfog a revealed cell", 1, kDawn, kEmptyCell, none, kCastFogged},
      {"unfog a fogged cell", 1, kDawn, kFoggedCell, none, kCastAllowed},
      {"fog a revealed cell", 1, kShroud, kEmptyCell, none, kCastAllowed},
      {"too poor", 1, kDeathBolt, kEnemyCell, [](CastChecks& t) { zvtest::SetBank(*t.m_map, 1, "G9999"); },
       kCastCannotPay},
      {"not learnt", 1, kUnlearned, kEnemyCell, none, kCastUnknownSpell},
      {"attack on an ally", 1, kDeathBolt, kAllyCell, none, kCastAllied},
      {"heal on one's own hidden stack", 1, kMend, kHiddenOwnCell, none, kCastOwnInvisible},
      {"a mage lord's second cast", 1, kDeathBolt, kEnemyCell,
       [](CastChecks& t) { t.Cast(1, kDeathBolt, 1); }, kCastAllowed},
      {"another spell after two casts", 1, kDeathBolt, kEnemyCell,
       [](CastChecks& t) { t.Cast(1, kWeaken, 2); }, kCastAllowed},
      {"a warrior lord's second cast", 2, kWeaken, kOwnCell, [](CastChecks& t) { t.Cast(2, kWeaken, 1); },
       kCastOncePerTurn},
      {"a mage lord's third cast", 1, kDeathBolt, kEnemyCell, [](CastChecks& t) { t.Cast(1, kDeathBolt, 2); },
       kCastTwicePerTurn},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once; this call gives the row a fresh map, so casts,
    // wounds and bank changes of earlier rows are gone. A failed ASSERT inside returns from SetUp
    // only, and the loop goes on.
    SetUp();
    c.setup(*this);
    EXPECT_EQ(CheckSpellCast(c.spell, VisitorPlayer(c.player), c.cell, m_map.get()), c.code);
  }
}

TEST_F(CastChecks, MissingHitPointsAreThoseOfTheLivingUnits)
{
  const CKelmoraID fighter("G000UU4011");
  const CKelmoraID wounded = zvtest::AddSoldier(*m_map, 1, 1, fighter, 0);
  const CKelmoraID dead = zvtest::AddSoldier(*m_map, 1, 2, fighter, 1);
  CKelUnit* woundedUnit = FindObjectAs<CKelUnit>(m_map.get(), &wounded);
  CKelUnit* deadUnit = FindObjectAs<CKelUnit>(m_map.get(), &dead);
  ASSERT_TRUE(woundedUnit->ChangeHp(nullptr, -30));
  // Taking away exactly the current hit points kills the unit; its loss must not show in the sum.
  ASSERT_TRUE(deadUnit->ChangeHp(nullptr, -deadUnit->GetHp()));
  ASSERT_TRUE(Leader(1)->ChangeHp(nullptr, -4));
  // 30 from the wounded soldier plus 4 from the leader; the dead soldier adds nothing.
  EXPECT_EQ(CountMissingHitPoints(m_map.get(), *Stack(1)), 34);
}

// A wand or scroll is cast by the carrying stack's owner: its own price (a
// scroll is free) and its own count of uses this turn.
TEST_F(CastChecks, WandAndScrollCodes)
{
  struct Carrier
  {
    // Points into the map of the current row, so it is set anew after each SetUp.
    CKelStack* stack;
    CKelmoraID wand, scroll, armor;
  };
  using Setup = std::function<void(CastChecks&, Carrier&)>;
  const Setup none = [](CastChecks&, Carrier&) {};
  // Makes a set-up that records the wand as used so many times by the player in turn 2. Both
  // values are captured by copy because the returned function outlives this call. In the last row
  // use(2, 2) meets a stack of player 1: another player's two uses do not count against the owner.
  const auto use = [](int player, int times)
  {
    return [player, times](CastChecks& t, Carrier& carrier)
    {
      for (int i = 0; i < times; ++i)
      {
        ASSERT_TRUE(GetSpellCast(t.m_map.get())
                        ->AddWandCast(nullptr, VisitorPlayer(player), carrier.wand, CTurnNumber(2)));
      }
    };
  };
  // The wand casts a level 2 attack of air, the scroll one of fire.
  const struct
  {
    const char* name;
    // Owner 0 leaves the stack without a player. The check is given only the stack, not a caster,
    // so such a cast is invalid.
    int owner;
    CKelmoraID leader;
    // These choose the item: both false means the wand, and useArmor wins over useScroll.
    bool useScroll, useArmor;
    MapPosition cell;
    Setup setup;
    int code;
  } cases[] = {
      {"wand on an enemy", 1, kWandLeader, false, false, kEnemyCell, none, kCastAllowed},
      {"scroll on an enemy", 1, kWandLeader, true, false, kEnemyCell, none, kCastAllowed},
      {"no spell in the item", 1, kWandLeader, false, true, kEnemyCell, none, kCastInvalid},
      {"no owner", 0, kWandLeader, false, false, kEnemyCell, none, kCastInvalid},
      {"wand on the own stack", 1, kWandLeader, false, false, kOwnCell, none, kCastWrongTarget},
      {"wand into the fog", 1, kWandLeader, false, false, kFoggedCell, none, kCastFogged},
      {"wand too dear", 1, kWandLeader, false, false, kEnemyCell,
       [](CastChecks& t, Carrier&) { zvtest::SetBank(*t.m_map, 1, "G0049:R9999"); }, kCastCannotPay},
      {"scroll with an empty bank", 1, kWandLeader, true, false, kEnemyCell,
       [](CastChecks& t, Carrier&) { zvtest::SetBank(*t.m_map, 1, ""); }, kCastAllowed},
      {"leader without the skill", 1, kPlainLeader, false, false, kEnemyCell, none, kCastCannotUseItem},
      {"dead leader", 1, kWandLeader, false, false, kEnemyCell,
       [](CastChecks& t, Carrier& carrier)
       {
         // The leader's type has the skill, so the refusal comes from the lost life alone.
         CKelUnit* leader = carrier.stack->FindLeader(t.m_map.get());
         ASSERT_TRUE(leader->ChangeHp(nullptr, -leader->GetHp()));
       },
       kCastCannotUseItem},
      {"a mage lord's second use", 1, kWandLeader, false, false, kEnemyCell, use(1, 1), kCastAllowed},
      // Player 2's enemy stands on stack 1's cell.
      {"a warrior lord's second use", 2, kWandLeader, false, false, kOwnCell, use(2, 1), kCastOncePerTurn},
      {"a mage lord's third use", 1, kWandLeader, false, false, kEnemyCell, use(1, 2), kCastTwicePerTurn},
      {"another player's uses", 1, kWandLeader, false, false, kEnemyCell, use(2, 2), kCastAllowed},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetUp();
    Carrier carrier;
    // Number 20 is not among the stacks SetUp adds (10 to 12), and (5, 40) is none of the target
    // cells.
    carrier.stack = zvtest::AddPlacedStack(*m_map, 20, c.leader, c.owner, {5, 40});
    // The carrier gets all three items in each row, so rows differ in the id that is passed, not
    // in what the stack holds.
    carrier.wand = zvtest::AddCarriedItem(*m_map, *carrier.stack, CKelmoraID("G000IG0029"));
    carrier.scroll = zvtest::AddCarriedItem(*m_map, *carrier.stack, zvtest::ScrollItem());
    carrier.armor = zvtest::AddCarriedItem(*m_map, *carrier.stack, zvtest::ArmorItem());
    c.setup(*this, carrier);
    const CKelmoraID& item = c.useArmor ? carrier.armor : c.useScroll ? carrier.scroll : carrier.wand;
    EXPECT_EQ(CheckWandScrollCast(item, *carrier.stack->GetId(), c.cell, m_map.get()), c.code);
  }
}
}
