/*
 * Fights thousands of random battles from one fixed seed and checks what must hold after each: it
 * ended in time, hit points stayed in range and experience adds up. Stacks are drawn from the unit
 * types in the loaded table, fought out by the battle AI, then inspected through the scenario's
 * units and the battle's own entries. Building the stacks and fighting draw on the same generator,
 * so one draw more or less changes the battles after it.
 */
#include "AiBattles.h"
#include "BattleScene.h"

#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Battle/Driver/BattleExperienceAward.h"
#include "Server/Battle/Logic/BattleGlobals.h"
#include "Server/Battle/Logic/CBatLogic.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/UnitLookups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
using zvtest::BattleScene;

constexpr int kBattles = 10000;
constexpr uint32_t kSeed = 0x5EED0041u;

// The sample game data's unit types that can fight, by what they may be in
// a stack.
struct SampleTypes
{
  // Small ones only, because a leader stands at position 0 and may get a small unit behind it at
  // 1.
  std::vector<std::string> leaders;
  std::vector<std::string> small;
  std::vector<std::string> big;
};

SampleTypes CollectSampleTypes()
{
  // The unit table must be loaded by now; the test builds a scene before it calls this.
  SampleTypes types;
  const TGlobalTable* table = LoadedTable(&CGlobalData::GetUnitTypes);
  for (const auto& [id, object] : *table)
  {
    auto* unit = dynamic_cast<IUsUnit*>(object);
    const IUsSoldier* soldier = CastToSoldier(unit);
    const LUnitCategory* category = unit != nullptr ? unit->GetCategory() : nullptr;
    // Types without an attack are passed over, as are those that are no soldiers or have no
    // category.
    if (soldier == nullptr || soldier->GetAttack() == nullptr || category == nullptr)
    {
      continue;
    }
    // Ten characters of the id and the closing zero.
    char text[11] = {};
    id.ToString(text);
    const bool leads = *category == LUnitCategory::L_LEADER || *category == LUnitCategory::L_NEUTRAL_LEADER;
    const bool serves =
        *category == LUnitCategory::L_SOLDIER || *category == LUnitCategory::L_NEUTRAL_SOLDIER;
    // A big leader lands in no list: it fails this test, and its category does not serve either.
    if (leads && soldier->IsSizeSmall())
    {
      types.leaders.push_back(text);
    }
    else if (serves)
    {
      (soldier->IsSizeSmall() ? types.small : types.big).push_back(text);
    }
  }
  return types;
}

const std::string& Pick(const std::vector<std::string>& list)
{
  // The list must not be empty, which the test asserts for all three before the first pick.
  return list[static_cast<std::size_t>(Random(static_cast<int>(list.size())))];
}

// A stack led from position 0, each lane holding a big unit, up to two
// small ones, or nothing.
CKelmoraID RandomStack(BattleScene& scene, const SampleTypes& types, int player, MapPosition cell)
{
  const CKelmoraID stack = scene.AddStack(Pick(types.leaders).c_str(), player, cell, 0);
  if (Random(2) == 0)
  {
    scene.AddUnit(stack, Pick(types.small).c_str(), 1);
  }
  // Lane 1 is positions 2 and 3, lane 2 is 4 and 5, the even one in front. A big unit gets its
  // lane to itself, so nothing is put behind it.
  for (int lane = 1; lane < 3; ++lane)
  {
    switch (Random(4))
    {
    case 0:
      scene.AddUnit(stack, Pick(types.big).c_str(), 2 * lane);
      break;
    case 1:
      scene.AddUnit(stack, Pick(types.small).c_str(), 2 * lane);
      scene.AddUnit(stack, Pick(types.small).c_str(), 2 * lane + 1);
      break;
    case 2:
      scene.AddUnit(stack, Pick(types.small).c_str(), 2 * lane + Random(2));
      break;
    default:
      break;
    }
  }
  return stack;
}

// Hit points within 0 and the unit's maximum, in the scenario and in the
// battle's record alike.
void ExpectHitPointsInRange(const BattleScene& scene, const CBattleState& state)
{
  for (const BattleUnitEntry& entry : state.GetUnitEntries())
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(scene.Map(), &entry.unitId);
    const IUsSoldier* soldier = GetUnitSoldier(unit);
    // A fatal assertion leaves only this function; the test that called it goes on with the same
    // battle.
    ASSERT_NE(soldier, nullptr);
    EXPECT_GE(unit->GetHp(), 0);
    EXPECT_LE(unit->GetHp(), soldier->GetHitPoints());
    EXPECT_GE(entry.hitPoints, 0);
    EXPECT_LE(entry.hitPoints, soldier->GetHitPoints());
  }
}

TEST(BattleProperty, RandomBattlesEndInTimeAndKeepTheirNumbers)
{
  zvtest::ZeroDraws keep; // brings the generator back afterwards
  zvtest::SeedSharedRandom(kSeed);
  BattleScene first;
  const SampleTypes types = CollectSampleTypes();
  ASSERT_FALSE(types.leaders.empty());
  ASSERT_FALSE(types.small.empty());
  ASSERT_FALSE(types.big.empty());
  int surrenders = 0;
  int attackerWins = 0;
  for (int battle = 0; battle < kBattles; ++battle)
  {
    SCOPED_TRACE("battle " + std::to_string(battle));
    BattleScene scene;
    // Player 0 means no owner, here a quarter of the attackers and half of the defenders. The AI
    // does not retreat for such a side, so both kinds of battle occur.
    const CKelmoraID attacker = RandomStack(scene, types, Random(4) == 0 ? 0 : 1, {10, 10});
    const CKelmoraID defender = RandomStack(scene, types, Random(2) == 0 ? 0 : 2, {11, 11});
    CBattleState state(scene.Map(), attacker, defender);
    std::map<CKelmoraID, int> xpBefore;
    for (const BattleUnitEntry& entry : state.GetUnitEntries())
    {
      // Noted before the fighting, so that the award can be checked as a difference.
      xpBefore[entry.unitId] = FindObjectAs<CKelUnit>(scene.Map(), &entry.unitId)->GetXp();
    }
    // About one battle in ten asks for a surrender at action 1 to 30. The count of actions starts
    // at 1, so -1 never matches. The request lapses if the battle ends sooner, the logic takes
    // that action itself or surrender is not offered.
    const int surrenderAt = Random(10) == 0 ? 1 + Random(30) : -1;
    const int lastRound = zvtest::FightOutWithAi(scene, &state, surrenderAt);
    CBatLogic logic(scene.Map(), &state);
    ASSERT_TRUE(logic.IsBattleOver());
    // The last action comes at the latest in the round after the limit's
    // (the attackers leave) or in the healers' turn after it.
    EXPECT_LE(lastRound, BattleRoundLimit() + 2);
    ExpectHitPointsInRange(scene, state);
    attackerWins += logic.GetWinnerGroupId() == attacker ? 1 : 0;
    // No experience is awarded after a surrender, so the entries must show no gain and the checks
    // below are skipped.
    if (state.IsSurrendered())
    {
      ++surrenders;
      for (const BattleUnitEntry& entry : state.GetUnitEntries())
      {
        EXPECT_EQ(entry.xpGain, 0);
      }
      continue;
    }
    UnitUpgradeList upgrades;
    AwardBattleExperience(scene.Map(), &state, &upgrades);
    for (const BattleUnitEntry& entry : state.GetUnitEntries())
    {
      const CKelUnit* unit = FindObjectAs<CKelUnit>(scene.Map(), &entry.unitId);
      // Units that rose are left out, since the plain sum is expected only of those that kept
      // their type.
      const bool rose = std::any_of(upgrades.begin(), upgrades.end(),
                                    [&](const UnitUpgrade& upgrade) { return upgrade.unit == entry.unitId; });
      if (!rose)
      {
        // With 40 points before and a gain of 25, the unit must now have 65.
        EXPECT_EQ(unit->GetXp(), xpBefore[entry.unitId] + entry.xpGain);
      }
    }
  }
  // The run covers both endings and surrenders.
  EXPECT_GT(surrenders, 0);
  // Together the bounds ask for at least one battle won by the attacker and one that was not.
  EXPECT_GT(attackerWins, 0);
  EXPECT_LT(attackerWins, kBattles);
}
}
