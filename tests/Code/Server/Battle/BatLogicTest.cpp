/*
 * Checks the rules of a server battle on small battles of sample units: who may be aimed at, what
 * a blow or a heal does, how a hold begins and ends, the turn order, experience and who wins. The
 * fixture places two stacks in a scenario and makes a CBattleState from them; a CBatLogic then
 * changes both that state and the scenario's units. Offers are asked without acting, while Act
 * first moves the wanted unit to the head of the turn order. Tests that expect exact damage keep a
 * ZeroDraws alive, as misses and spread come from the shared generator.
 */
#include "BattleScene.h"

#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Battle/Attacks/BattleTargets.h"
#include "Server/Battle/Logic/BattleActionCodes.h"
#include "Server/Battle/Logic/BattleActions.h"
#include "Server/Battle/Logic/BattleExperience.h"
#include "Server/Battle/Logic/BattleGlobals.h"
#include "Server/Battle/Logic/BattleTurnOrder.h"
#include "Server/Battle/Logic/CBatLogic.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"

#include "Data/Attacks/IAttack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using zvtest::BattleScene;
using zvtest::Sorted;

// Unit types of the sample data by what they do.
constexpr const char* kSwordLeader = "G000UU1101"; // damage, adjacent, 185 hp
// The expected amounts below are worked out by hand from these figures, so a change of the sample
// data breaks the tests that use them.
constexpr const char* kSword = "G000UU1011";       // damage 27, adjacent, 110 hp, no armour
constexpr const char* kArcher = "G000UU1021";      // damage 25, any, 70 hp
constexpr const char* kHealer = "G000UU1031";      // heal 14, any
constexpr const char* kMage = "G000UU2023";        // damage 17, all, 25 % armour
constexpr const char* kFear = "G000UU1043";        // fear, any
constexpr const char* kParalyser = "G000UU3032";   // paralyze, any
constexpr const char* kBooster = "G000UU2034";     // boost level 1, all
constexpr const char* kWarded = "G000UU4022";      // once immune to weapons, 10 % armour
constexpr const char* kGuardian = "G000UU1301";    // 20 % armour

// Two stacks of players 1 and 2 on the rules scenario, and the battle
// between them.
class BatLogic : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_attacker = m_scene.AddStack(kSwordLeader, 1, {10, 10}, 0);
    m_defender = m_scene.AddStack(kSwordLeader, 2, {11, 11}, 0);
  }

  // Each call makes a new battle from the scenario as it stands, so the tests add their units
  // first. Statuses set in one battle do not reach the next, but wounds stay in the scenario.
  CBattleState Battle() const { return CBattleState(m_scene.Map(), m_attacker, m_defender); }

  // The unit acts next, whatever the turn order says.
  std::unique_ptr<CBattleResultList> Act(CBattleState* state, const CKelmoraID& unit, int action,
                                         const CKelmoraID& target)
  {
    // Must come before DoAction, which is meant for the unit whose turn it is. The logic object is
    // dropped afterwards; what has to last between two calls is in the state.
    MakeNext(state, unit);
    CBatLogic logic(m_scene.Map(), state);
    return logic.DoAction(action, target);
  }
  static void MakeNext(CBattleState* state, const CKelmoraID& unit)
  {
    // A battle not yet begun is in round 0. It is moved into its first round, so that the order
    // built below belongs to a running round.
    if (state->GetRound() == 0)
    {
      state->NextRound();
    }
    // A copy, because the loop below removes the same ids from the state's own list.
    std::vector<CKelmoraID> order = state->GetUnitsToAct();
    for (const CKelmoraID& id : order)
    {
      state->RemoveUnitToAct(id);
    }
    // Erasing before inserting leaves the unit listed exactly once, whether it stood in the
    // middle, was missing or had already acted. For example A, B, C with C wanted becomes C, A, B.
    // Adding the ids back one by one counts on the state keeping the order of the calls.
    order.erase(std::remove(order.begin(), order.end(), unit), order.end());
    order.insert(order.begin(), unit);
    for (const CKelmoraID& id : order)
    {
      state->AddUnitToAct(id);
    }
  }
  BattleOffer Offer(const CBattleState& state, const CKelmoraID& unit) const
  {
    return OfferBattleActions(m_scene.Map(), &state, unit);
  }

  // Owns the scenario, of which the battles and logics get a bare pointer. The framework builds a
  // new fixture for each test, so no wound or added unit carries over.
  BattleScene m_scene;
  CKelmoraID m_attacker, m_defender;
};

bool Offers(const BattleOffer& offer, int action)
{
  return std::find(offer.actions.begin(), offer.actions.end(), action) != offer.actions.end();
}

// Who each unit may aim at, by its reach and its line: adjacent reach finds
// the nearest enemies and nothing from a back line behind its own front;
// the other reaches find every enemy.
TEST_F(BatLogic, TargetsFollowReachAndLines)
{
  m_scene.AddUnit(m_defender, kSword, 2);
  m_scene.AddUnit(m_defender, kSword, 4);
  m_scene.AddUnit(m_defender, kArcher, 1);
  const CKelmoraID front4 = m_scene.AddUnit(m_attacker, kSword, 4);
  const CKelmoraID back1 = m_scene.AddUnit(m_attacker, kSword, 1);
  const CKelmoraID archer = m_scene.AddUnit(m_attacker, kArcher, 3);
  const CKelmoraID mage = m_scene.AddUnit(m_attacker, kMage, 5);
  const CBattleState state = Battle();
  // Even positions are the front line and odd ones the back, two to a lane. From lane 0 the
  // nearest enemies are in lanes 0 and 1, positions 0 and 2; from lane 2 they are at 2 and 4. The
  // unit at 1 stands behind its own leader at 0 and so reaches no one.
  const struct
  {
    const char* name;
    CKelmoraID unit;
    std::vector<int> targets;
  } cases[] = {
      {"front lane 0", m_scene.LeaderOf(m_attacker), {0, 2}},
      {"front lane 2", front4, {2, 4}},
      {"back line behind its front", back1, {}},
      {"archer", archer, {0, 1, 2, 4}},
      {"mage", mage, {0, 1, 2, 4}},
  };
  for (const auto& c : cases)
  {
    const BattleOffer offer = Offer(state, c.unit);
    // Sorted, so that the test does not depend on the order in which targets are offered.
    EXPECT_EQ(Sorted(offer.targets), c.targets) << c.name;
    EXPECT_EQ(Offers(offer, kBattleAttack), !c.targets.empty()) << c.name;
    EXPECT_EQ(offer.targetGroupId, m_defender) << c.name;
    // Players' stacks outside cities may retreat; skip and surrender always.
    EXPECT_TRUE(Offers(offer, kBattleSkip) && Offers(offer, kBattleSurrender) &&
                Offers(offer, kBattleRetreat))
        << c.name;
  }
}

// The enemy's back line is nearest only while its front line holds no one;
// a fallen front unit no longer shields it.
TEST_F(BatLogic, TheBackLineIsReachedOnceTheFrontIsEmpty)
{
  const CKelmoraID front = m_scene.LeaderOf(m_defender);
  m_scene.AddUnit(m_defender, kArcher, 3);
  CBattleState state = Battle();
  const CKelmoraID attacker = m_scene.LeaderOf(m_attacker);
  EXPECT_EQ(Sorted(Offer(state, attacker).targets), std::vector<int>({0}));
  // Only the status is set and no blow is struck, yet the next offer must already pass over
  // position 0 and reach the archer at 3.
  state.SetUnitStatus(front, BattleStatus::Fallen, true);
  EXPECT_EQ(Sorted(Offer(state, attacker).targets), std::vector<int>({3}));
}

TEST_F(BatLogic, DamageLessArmourAndRaisedByBoosts)
{
  zvtest::ZeroDraws zero;
  const CKelmoraID sword = m_scene.AddUnit(m_attacker, kSword, 2);
  const CKelmoraID guardian = m_scene.AddUnit(m_defender, kGuardian, 2);
  const CKelmoraID plain = m_scene.AddUnit(m_defender, kSword, 4);
  const IAttack* attack = GetUnitAttack(m_scene.Map(), sword);
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(ComputeAttackDamage(m_scene.Map(), *attack, plain), 27);
  // Integer arithmetic: 27 * 20 / 100 is 5, so 22 gets through. Multiplying first matters, since
  // 20 / 100 alone would be 0.
  EXPECT_EQ(ComputeAttackDamage(m_scene.Map(), *attack, guardian), 27 - 27 * 20 / 100);

  CBattleState state = Battle();
  std::unique_ptr<CBattleResultList> hit = Act(&state, sword, kBattleAttack, plain);
  std::vector<BattleResultEntry> entries;
  hit->GetEntries(&entries);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].amount, 27);
  // The hit points are kept twice, in the scenario's unit and in the battle's entry, and a blow
  // has to lower both to 83.
  EXPECT_EQ(m_scene.Hp(plain), 110 - 27);
  EXPECT_EQ(state.FindUnit(plain)->hitPoints, 110 - 27);

  // A boost of each level raises the next blow by its own percentage and is
  // gone once the boosted unit has acted.
  const struct
  {
    int level;
    BattleStatus status;
  } boosts[] = {{1, BattleStatus::Boost1}, {2, BattleStatus::Boost2}, {3, BattleStatus::Boost3}};
  for (const auto& boost : boosts)
  {
    SCOPED_TRACE(boost.level);
    // Brings the target back to 110 before each blow. After the first hit it has 83, so the amount
    // is -27, and wounding by a negative amount heals.
    m_scene.Wound(plain, m_scene.Hp(plain) - 110);
    CBattleState boosted = Battle();
    boosted.SetUnitStatus(sword, boost.status, true);
    // With a percentage of 0 the expected amount would be the plain 27, and the check below would
    // pass without any boost.
    ASSERT_GT(BattleBoostPercent(boost.level), 0);
    Act(&boosted, sword, kBattleAttack, plain)->GetEntries(&entries);
    // The vector still holds the entry of the blow before, so a size of 1 also shows that
    // GetEntries replaces the contents.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].amount, 27 + 27 * BattleBoostPercent(boost.level) / 100);
    EXPECT_FALSE(boosted.HasUnitStatus(sword, boost.status));
  }
}

TEST_F(BatLogic, AWardResistsItsSourceOnceOnly)
{
  zvtest::ZeroDraws zero;
  const CKelmoraID sword = m_scene.AddUnit(m_attacker, kSword, 2);
  const CKelmoraID warded = m_scene.AddUnit(m_defender, kWarded, 2);
  CBattleState state = Battle();
  const int full = m_scene.Hp(warded);
  std::vector<BattleResultEntry> entries;
  Act(&state, sword, kBattleAttack, warded)->GetEntries(&entries);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].immune);
  EXPECT_EQ(m_scene.Hp(warded), full);
  // The same state is used again, since a new battle could not show that the resistance is spent.
  // Now only armour counts: 27 * 10 / 100 is 2, so the blow takes 25.
  Act(&state, sword, kBattleAttack, warded)->GetEntries(&entries);
  EXPECT_FALSE(entries[0].immune);
  EXPECT_EQ(m_scene.Hp(warded), full - (27 - 27 * 10 / 100));
}

// A boost replaces only a weaker one and is only for fighters.
TEST_F(BatLogic, BoostsGoToFightersWithoutAStrongerBoost)
{
  const CKelmoraID booster = m_scene.AddUnit(m_attacker, kBooster, 3);
  const CKelmoraID healer = m_scene.AddUnit(m_attacker, kHealer, 5);
  const CKelmoraID sword = m_scene.AddUnit(m_attacker, kSword, 2);
  CBattleState state = Battle();
  const BattleOffer offer = Offer(state, booster);
  EXPECT_EQ(offer.targetGroupId, m_attacker);
  // The leader at 0 and the sword at 2 are fighters. The healer at 5 is not, and neither is the
  // booster itself at 3.
  EXPECT_EQ(Sorted(offer.targets), std::vector<int>({0, 2}));
  (void)healer;
  // The booster gives level 1, which must not replace the level 2 set here, so only the leader is
  // left.
  state.SetUnitStatus(sword, BattleStatus::Boost2, true);
  EXPECT_EQ(Sorted(Offer(state, booster).targets), std::vector<int>({0}));
}

TEST_F(BatLogic, HealingOnlyForTheWoundedTheHealerToo)
{
  const CKelmoraID healer = m_scene.AddUnit(m_attacker, kHealer, 3);
  const CKelmoraID sword = m_scene.AddUnit(m_attacker, kSword, 2);
  CBattleState state = Battle();
  // Healing goes by the same action code as a blow. With no one wounded there is no target, and so
  // the action is not offered.
  EXPECT_FALSE(Offers(Offer(state, healer), kBattleAttack));
  // The wounds are dealt in the scenario after the battle was made, and the offers have to follow
  // them.
  m_scene.Wound(healer, 10);
  EXPECT_EQ(Sorted(Offer(state, healer).targets), std::vector<int>({3}));
  m_scene.Wound(sword, 50);
  EXPECT_EQ(Sorted(Offer(state, healer).targets), std::vector<int>({2, 3}));
  std::vector<BattleResultEntry> entries;
  Act(&state, healer, kBattleAttack, sword)->GetEntries(&entries);
  ASSERT_EQ(entries.size(), 1u);
  // No ZeroDraws lives in this test, so it counts on healing neither missing nor spreading. The
  // sword goes from 60 to 74.
  EXPECT_EQ(entries[0].amount, 14);
  EXPECT_EQ(m_scene.Hp(sword), 110 - 50 + 14);
}

// Fear makes a player's stack outside a city retreat, and holds an
// ownerless stack's unit in place instead.
TEST_F(BatLogic, FearSendsAwayOrHoldsInPlace)
{
  zvtest::ZeroDraws zero;
  const CKelmoraID neutral = m_scene.AddStack(kSwordLeader, 0, {12, 12}, 0);
  const CKelmoraID fear = m_scene.AddUnit(m_attacker, kFear, 3);
  // The same unit strikes in two separate battles, and only the owner of the defending stack
  // differs.
  for (const auto& [defender, expected] :
       {std::pair{m_defender, BattleStatus::Retreating}, std::pair{neutral, BattleStatus::Paralysed}})
  {
    CBattleState state(m_scene.Map(), m_attacker, defender);
    const CKelmoraID target = m_scene.LeaderOf(defender);
    Act(&state, fear, kBattleAttack, target);
    EXPECT_TRUE(state.HasUnitStatus(target, expected));
    // Both sides are truth values: the fear unit is recorded as the source exactly when the target
    // is held in place, and not when it retreats.
    EXPECT_EQ(state.FindUnit(target)->effectSource == fear, expected == BattleStatus::Paralysed);
  }
}

// A hold lasts until the holder's next turn begins or the holder is out of
// the battle; a held unit skips its turns meanwhile.
TEST_F(BatLogic, HoldsEndWithTheHoldersNextTurnOrItsEnd)
{
  zvtest::ZeroDraws zero;
  const CKelmoraID paralyser = m_scene.AddUnit(m_attacker, kParalyser, 3);
  const CKelmoraID target = m_scene.LeaderOf(m_defender);
  for (const char* ending : {"next turn", "holder falls", "holder flees"})
  {
    SCOPED_TRACE(ending);
    CBattleState state = Battle();
    Act(&state, paralyser, kBattleAttack, target);
    ASSERT_TRUE(state.HasUnitStatus(target, BattleStatus::Paralysed));
    // Works on the state that Act has just changed through a logic of its own.
    CBatLogic logic(m_scene.Map(), &state);
    MakeNext(&state, target);
    // AutoAction carries out a step that needs no choice; for a held unit that is the skip of its
    // turn.
    std::unique_ptr<CBattleResultList> skip = logic.AutoAction();
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->GetAction(), CBattleResultList::Skip);
    EXPECT_FALSE(logic.IsBattleOver());
    // In the first case the holder itself is up next. In the other two it is out of the battle, so
    // the leader is up and the hold has to end without a turn of the holder.
    CKelmoraID next = paralyser;
    if (std::string(ending) == "holder falls")
    {
      state.SetUnitStatus(paralyser, BattleStatus::Fallen, true);
      next = m_scene.LeaderOf(m_attacker);
    }
    else if (std::string(ending) == "holder flees")
    {
      state.SetUnitStatus(paralyser, BattleStatus::Fled, true);
      next = m_scene.LeaderOf(m_attacker);
    }
    MakeNext(&state, next);
    std::unique_ptr<CBattleResultList> ended = logic.AutoAction();
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->GetAction(), CBattleResultList::ParalysisEnded);
    // The result names the unit let go, not the one whose turn is about to begin.
    EXPECT_EQ(ended->GetActingUnitId(), target);
    EXPECT_FALSE(state.HasUnitStatus(target, BattleStatus::Paralysed));
    // With the hold lifted nothing is left to do by itself, and the unit in turn waits for a
    // choice.
    EXPECT_EQ(logic.AutoAction(), nullptr);
  }
}

TEST(BattleTurnOrder, HigherInitiativeFirstThenTheLowerId)
{
  const CKelmoraID low = CKelmoraID::FromValue(0x02220001);
  const CKelmoraID high = CKelmoraID::FromValue(0x02220002);
  // The last case compares an entry with itself. It must give false, because sorting needs a
  // strict order.
  const struct
  {
    TurnOrderEntry a, b;
    bool aFirst;
  } cases[] = {
      {{low, 50}, {high, 60}, false}, {{high, 60}, {low, 50}, true}, {{high, 50}, {low, 50}, false},
      {{low, 50}, {high, 50}, true},  {{low, 50}, {low, 50}, false},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(CompareTurnOrder(c.a, c.b), c.aFirst);
  }
}

TEST_F(BatLogic, ARoundListsEveryActiveUnitOnceByInitiative)
{
  zvtest::ZeroDraws zero;
  const CKelmoraID archer = m_scene.AddUnit(m_attacker, kArcher, 3);
  const CKelmoraID healer = m_scene.AddUnit(m_defender, kHealer, 3);
  const CKelmoraID fallen = m_scene.AddUnit(m_defender, kSword, 2);
  // More than its 110 hit points, so it is dead before the battle is made. Of the five units on
  // the field, four are listed.
  m_scene.Wound(fallen, 1000);
  CBattleState state = Battle();
  CBatLogic logic(m_scene.Map(), &state);
  // Asking for the next unit is what starts the first round, as the round number below shows.
  EXPECT_EQ(logic.GetNextUnit(), archer);
  EXPECT_EQ(state.GetRound(), 1);
  const std::vector<CKelmoraID> order = state.GetUnitsToAct();
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order.back(), healer);
  const CKelmoraID leaders[] = {m_scene.LeaderOf(m_attacker), m_scene.LeaderOf(m_defender)};
  // Both leaders are of one type and tie on initiative, so the lower id goes first.
  EXPECT_EQ(order[1], std::min(leaders[0], leaders[1]));
}

TEST_F(BatLogic, ExperienceSharesAndSurrender)
{
  zvtest::ZeroDraws zero;
  const CKelmoraID sword = m_scene.AddUnit(m_attacker, kSword, 2);
  const CKelmoraID weak = m_scene.AddUnit(m_defender, kSword, 2);
  // Leaves 10 hit points, so that a single blow of 27 is enough.
  m_scene.Wound(weak, 100);
  {
    CBattleState state = Battle();
    // No one fell: each standing unit still gets 1 at the round's end.
    DistributeExperience(m_scene.Map(), &state);
    EXPECT_EQ(state.GetUnitXpGain(sword), 1);
    EXPECT_EQ(state.GetUnitXpGain(weak), 1);
    // The blow ends the round: the fallen sword's 25 go to the two
    // attackers, and it is counted.
    Act(&state, sword, kBattleAttack, weak);
    ASSERT_TRUE(state.HasUnitStatus(weak, BattleStatus::Fallen));
    // The share is 25 / 2 = 12, making 13 in all. The 1 of a round without a kill is not added on
    // top of a share.
    EXPECT_EQ(state.GetUnitXpGain(sword), 1 + 25 / 2);
    EXPECT_EQ(state.GetUnitXpGain(weak), 0);
    EXPECT_TRUE(state.HasUnitStatus(weak, BattleStatus::Counted));
    // Counted once only; the attackers still stand, the defenders' leader
    // alone gets its share.
    DistributeExperience(m_scene.Map(), &state);
    EXPECT_EQ(state.GetUnitXpGain(sword), 1 + 25 / 2 + 1);
    // One point from each of the three distributions: the two direct calls and the one set off by
    // the blow.
    EXPECT_EQ(state.GetUnitXpGain(m_scene.LeaderOf(m_defender)), 1 + 1 + 1);
  }
  CBattleState state = Battle();
  std::unique_ptr<CBattleResultList> result =
      Act(&state, m_scene.LeaderOf(m_defender), kBattleSurrender, m_scene.LeaderOf(m_defender));
  EXPECT_EQ(result->GetAction(), CBattleResultList::Surrender);
  EXPECT_TRUE(state.IsSurrendered());
  // A new logic on the same state sees the surrender, so the outcome is held in the state.
  CBatLogic logic(m_scene.Map(), &state);
  EXPECT_TRUE(logic.IsBattleOver());
  EXPECT_EQ(logic.GetWinnerGroupId(), m_attacker);
  for (const BattleUnitEntry& entry : state.GetUnitEntries())
  {
    EXPECT_EQ(entry.xpGain, 0);
    // A comparison both ways: each unit of side 0 has fallen, and none of the other side has.
    EXPECT_EQ(entry.side == 0, entry.HasStatus(BattleStatus::Fallen));
  }
  // Still dead from the first battle: 27 against 10 stops at 0 and does not go below.
  EXPECT_EQ(m_scene.Hp(weak), 0);
}

// Units that only wait: after the last round the attackers leave, and the
// defenders win.
TEST_F(BatLogic, TheRoundLimitSendsTheAttackersAway)
{
  CBattleState state = Battle();
  CBatLogic logic(m_scene.Map(), &state);
  int steps = 0;
  // The step limit turns a battle that never ends into a failed check instead of a hanging test.
  while (!logic.IsBattleOver() && steps < 10000)
  {
    ++steps;
    // No automatic step means that the next unit waits for a choice, so it skips, naming itself as
    // the target.
    if (logic.AutoAction() == nullptr)
    {
      logic.DoAction(kBattleSkip, logic.GetNextUnit());
    }
  }
  EXPECT_TRUE(logic.IsBattleOver());
  EXPECT_EQ(logic.GetWinnerGroupId(), m_defender);
  EXPECT_LE(state.GetRound(), BattleRoundLimit() + 2);
  EXPECT_TRUE(state.HasUnitStatus(m_scene.LeaderOf(m_attacker), BattleStatus::Fled));
}

// A defender held by an attacker that then leaves the field is let go, so
// the battle can end.
TEST_F(BatLogic, AHoldEndsWhenItsHolderLeaves)
{
  zvtest::ZeroDraws zero;
  const CKelmoraID paralyser = m_scene.AddUnit(m_attacker, kParalyser, 3);
  CBattleState state = Battle();
  Act(&state, paralyser, kBattleAttack, m_scene.LeaderOf(m_defender));
  // These are all the attackers, the holder among them.
  for (const CKelmoraID& unit : {paralyser, m_scene.LeaderOf(m_attacker)})
  {
    state.SetUnitStatus(unit, BattleStatus::Fled, true);
  }
  CBatLogic logic(m_scene.Map(), &state);
  // No attacker is left, yet the battle goes on until the hold on the defenders' leader has been
  // lifted.
  EXPECT_FALSE(logic.IsBattleOver());
  int steps = 0;
  while (!logic.IsBattleOver() && steps++ < 100)
  {
    if (logic.AutoAction() == nullptr)
    {
      logic.DoAction(kBattleSkip, logic.GetNextUnit());
    }
  }
  EXPECT_TRUE(logic.IsBattleOver());
  EXPECT_EQ(logic.GetWinnerGroupId(), m_defender);
}

// With both draws at 0 the mean is 0. An argument of 0 is the edge case: a mean equal to it is not
// a miss.
TEST_F(BatLogic, TheMissRollComparesTheMeanOfTwoDraws)
{
  zvtest::ZeroDraws zero;
  EXPECT_FALSE(RollAttackMiss(0));
  EXPECT_FALSE(RollAttackMiss(100));
}
}
