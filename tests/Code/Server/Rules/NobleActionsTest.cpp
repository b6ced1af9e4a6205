#include "CheckFixture.h"
#include "CityFixtures.h"
#include "MapObjectsFixture.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "StackFixtures.h"
#include "TestObjects.h"
#include "UnitFixtures.h"
#include "VisitorFixture.h"

#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddSpy.h"
#include "Server/Rules/NobleActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;
using Map = CKelmoraScenarioMap;

const LNobleActionCat& kPoisonStack = LNobleActionCat::L_POISON_STACK;
const LNobleActionCat& kSpy = LNobleActionCat::L_SPY;
const LNobleActionCat& kStealItem = LNobleActionCat::L_STEAL_ITEM;
const LNobleActionCat& kAssassinate = LNobleActionCat::L_ASSASSINATE;
const LNobleActionCat& kMisfit = LNobleActionCat::L_MISFIT;
const LNobleActionCat& kDuel = LNobleActionCat::L_DUEL;
const LNobleActionCat& kPoisonCity = LNobleActionCat::L_POISON_CITY;
const LNobleActionCat& kStealSpell = LNobleActionCat::L_STEAL_SPELL;
const LNobleActionCat& kBribe = LNobleActionCat::L_BRIBE;
const LNobleActionCat& kStealGold = LNobleActionCat::L_STEAL_GOLD;
const LNobleActionCat& kStealMerchant = LNobleActionCat::L_STEAL_MERCHANT;
const LNobleActionCat& kStealMage = LNobleActionCat::L_STEAL_MAGE;
const LNobleActionCat& kSpyRuin = LNobleActionCat::L_SPY_RUIN;

std::string Text(const NobleActionSet& set)
{
  std::string text;
  for (const LNobleActionCat& action : set)
  {
    text += std::string(text.empty() ? "" : " ") + action.GetText();
  }
  return text;
}

std::string Text(std::vector<const LNobleActionCat*> actions)
{
  NobleActionSet set;
  for (const LNobleActionCat* action : actions)
  {
    set.insert(*action);
  }
  return Text(set);
}

CKelUnit* UnitOf(Map& map, const CKelmoraID& id)
{
  return FindObjectAs<CKelUnit>(&map, &id);
}

// Leaves the unit that many hit points.
void SetHp(Map& map, const CKelmoraID& unitId, int hp)
{
  CKelUnit* unit = UnitOf(map, unitId);
  ASSERT_NE(unit, nullptr);
  ASSERT_TRUE(unit->ChangeHp(nullptr, hp - unit->GetHp()));
}

CKelmoraID LeaderOf(Map& map, int stack)
{
  const CKelmoraID id = VisitorStack(stack);
  return *FindObjectAs<CKelStack>(&map, &id)->GetLeaderId();
}

// A small soldier in the garrison of the fixture's village.
CKelmoraID AddGuard(Map& map, int village, int number, int position)
{
  const CKelmoraID unitId = zvtest::AddListedUnit(map, 300 + number, zvtest::SmallSoldier());
  const CKelmoraID villageId = VisitorVillage(village);
  auto* city = FindObjectAs<CFortification>(&map, &villageId);
  EXPECT_TRUE(city->GetGroup()->AddUnit(nullptr, unitId, position, &map));
  return unitId;
}

int SmallSoldierValue()
{
  return CastToSoldier(zvtest::UnitType(zvtest::SmallSoldier()))->GetXpKilled();
}

// Every case starts from the rules scenario: players 1 (undead mage), 2
// (human warrior) and 3 (dwarf diplomat) with G0100; stacks 1 (player 1)
// and 2 (player 2, one item) of one leader each; village 1 of player 1 with
// stack 3 inside, village 2 neutral and village 3 of player 1, both empty.
struct TargetCase
{
  const char* name;
  int player;
  std::function<CKelmoraID(Map&)> target;
  std::vector<const LNobleActionCat*> actions;
};

void CheckCases(const std::vector<TargetCase>& cases)
{
  for (const TargetCase& c : cases)
  {
    std::unique_ptr<Map> map = zvtest::MakeRulesScenario();
    const CKelmoraID target = c.target(*map);
    NobleActionSet set = {kBribe};
    EXPECT_EQ(GetPossibleNobleActions(map.get(), VisitorPlayer(c.player), target, &set), !c.actions.empty())
        << c.name;
    EXPECT_EQ(Text(set), Text(c.actions)) << c.name;
  }
}

TEST(NobleActions, AgainstStacks)
{
  CheckCases({
      {"a warrior's noble", 2, [](Map&) { return VisitorStack(1); }, {&kPoisonStack, &kSpy, &kDuel}},
      {"a diplomat's noble against a carrier",
       3,
       [](Map&) { return VisitorStack(2); },
       {&kPoisonStack, &kSpy, &kStealItem, &kAssassinate, &kDuel}},
      {"a diplomat's noble against two living units",
       3,
       [](Map& map)
       {
         zvtest::AddSoldier(map, 1, 1, zvtest::SmallSoldier(), 1);
         return VisitorStack(1);
       },
       {&kPoisonStack, &kSpy, &kAssassinate, &kMisfit, &kDuel}},
      {"a second unit that is dead brings no misfit",
       3,
       [](Map& map)
       {
         SetHp(map, zvtest::AddSoldier(map, 1, 1, zvtest::SmallSoldier(), 1), 0);
         return VisitorStack(1);
       },
       {&kPoisonStack, &kSpy, &kAssassinate, &kDuel}},
      {"a rival already spied on",
       3,
       [](Map& map)
       {
         EXPECT_TRUE(ApplyPlayerAddSpy(VisitorPlayer(3), VisitorPlayer(2), &map, 1));
         return VisitorStack(2);
       },
       {&kPoisonStack, &kStealItem, &kAssassinate, &kDuel}},
      {"every unit at 1 hit point cannot be poisoned",
       2,
       [](Map& map)
       {
         SetHp(map, LeaderOf(map, 1), 1);
         return VisitorStack(1);
       },
       {&kSpy, &kDuel}},
      {"a dead leader fights no duel",
       2,
       [](Map& map)
       {
         SetHp(map, LeaderOf(map, 1), 0);
         return VisitorStack(1);
       },
       {&kSpy}},
      {"an ally's stack",
       3,
       [](Map& map)
       {
         EXPECT_TRUE(ApplyDiploAlliance(VisitorPlayer(1), VisitorPlayer(3), true, &map, 1));
         return VisitorStack(1);
       },
       {}},
  });
}

TEST(NobleActions, AgainstCities)
{
  CheckCases({
      {"a city with a stack inside", 3, [](Map&) { return VisitorVillage(1); }, {}},
      {"an empty rival city", 2, [](Map&) { return VisitorVillage(3); }, {&kSpy}},
      {"an empty rival city, by a diplomat", 3, [](Map&) { return VisitorVillage(3); }, {&kSpy, &kStealGold}},
      {"a guarded rival city, by a diplomat",
       3,
       [](Map& map)
       {
         AddGuard(map, 3, 1, 0);
         return VisitorVillage(3);
       },
       {&kSpy, &kAssassinate, &kMisfit, &kPoisonCity, &kStealGold}},
      {"a guard at 1 hit point cannot be poisoned",
       2,
       [](Map& map)
       {
         SetHp(map, AddGuard(map, 3, 1, 0), 1);
         return VisitorVillage(3);
       },
       {&kSpy}},
      {"a dead garrison is no garrison",
       3,
       [](Map& map)
       {
         SetHp(map, AddGuard(map, 3, 1, 0), 0);
         return VisitorVillage(3);
       },
       {&kSpy, &kStealGold}},
      {"a rival who knows a spell the player lacks",
       3,
       [](Map& map)
       {
         zvtest::AddKnownSpell(map, 1, "G000SS0001");
         return VisitorVillage(3);
       },
       {&kSpy, &kStealSpell, &kStealGold}},
      {"a spell both know",
       3,
       [](Map& map)
       {
         zvtest::AddKnownSpell(map, 1, "G000SS0001");
         zvtest::AddKnownSpell(map, 3, "G000SS0001");
         return VisitorVillage(3);
       },
       {&kSpy, &kStealGold}},
      {"a summoning spell is never stolen",
       3,
       [](Map& map)
       {
         zvtest::AddKnownSpell(map, 1, "G000SS0004");
         return VisitorVillage(3);
       },
       {&kSpy, &kStealGold}},
      {"a guarded capital cannot have its guards assassinated",
       3,
       [](Map& map)
       {
         const CKelmoraID capital = zvtest::AddCapital(map, 2);
         auto* city = FindObjectAs<CFortification>(&map, &capital);
         const CKelmoraID guard = zvtest::AddListedUnit(map, 301, zvtest::SmallSoldier());
         EXPECT_TRUE(city->GetGroup()->AddUnit(nullptr, guard, 0, &map));
         return capital;
       },
       {&kSpy, &kMisfit, &kPoisonCity, &kStealGold}},
      {"a neutral city, by a warrior", 2, [](Map&) { return VisitorVillage(2); }, {}},
      {"an empty neutral city, by a diplomat", 3, [](Map&) { return VisitorVillage(2); }, {&kBribe}},
      {"a neutral city the diplomat can just pay for",
       3,
       [](Map& map)
       {
         AddGuard(map, 2, 1, 0);
         std::string bank = "G"; // appended: g++ 12 at -O3 takes "G" + std::string for an overlap
         bank += std::to_string(10000 + 10 * SmallSoldierValue()).substr(1);
         zvtest::SetBank(map, 3, bank.c_str());
         return VisitorVillage(2);
       },
       {&kPoisonCity, &kBribe}},
      {"a neutral city the diplomat cannot pay for",
       3,
       [](Map& map)
       {
         AddGuard(map, 2, 1, 0);
         std::string bank = "G";
         bank += std::to_string(10000 + 10 * SmallSoldierValue() - 1).substr(1);
         zvtest::SetBank(map, 3, bank.c_str());
         return VisitorVillage(2);
       },
       {&kPoisonCity}},
  });
}

// A ruin at (40, 40) that player 2 has visited.
CKelmoraID AddRuin(Map& map)
{
  const CKelmoraID id = zvtest::ScenarioId(zvtest::kVisitorScenario, "RU", 1);
  auto* ruin = new CKelRuin(&id);
  EXPECT_TRUE(ruin->Setup({40, 40}, "Sunken Hall", "Old stones", "RUIN1", "RUIN1L"));
  EXPECT_TRUE(ruin->AddVisiter(nullptr, VisitorPlayer(2)));
  EXPECT_TRUE(map.InsertObject(ruin));
  EXPECT_TRUE(GetRuinList(&map)->Add(nullptr, id));
  return id;
}

template <class Site> Site* AddSite(Map& map, int number)
{
  const CKelmoraID id = zvtest::ScenarioId(zvtest::kVisitorScenario, "SI", number);
  auto* site = new Site(&id);
  EXPECT_TRUE(site->Setup(&map, "SITEISO", "SITEINTF", {4 * number, 44}));
  EXPECT_TRUE(map.InsertObject(site));
  EXPECT_TRUE(GetSiteList(&map)->Add(nullptr, id));
  return site;
}

TEST(NobleActions, AgainstRuinsAndSites)
{
  CheckCases({
      {"a ruin not yet visited", 3, [](Map& map) { return AddRuin(map); }, {&kSpyRuin}},
      {"a ruin visited already", 2, [](Map& map) { return AddRuin(map); }, {}},
      {"a merchant with goods",
       2,
       [](Map& map)
       {
         auto* merchant = AddSite<CKelSiteMerchant>(map, 1);
         EXPECT_TRUE(merchant->AddItemCount(nullptr, zvtest::VisitorItemType(), 2));
         return *merchant->GetId();
       },
       {&kStealMerchant}},
      {"an empty merchant", 2, [](Map& map) { return *AddSite<CKelSiteMerchant>(map, 1)->GetId(); }, {}},
      {"a mage tower selling an unknown spell",
       1,
       [](Map& map)
       {
         auto* mage = AddSite<CKelSiteMage>(map, 2);
         EXPECT_TRUE(mage->AddSpell(nullptr, CKelmoraID("G000SS0001")));
         return *mage->GetId();
       },
       {&kStealMage}},
      {"a mage tower selling only known spells",
       1,
       [](Map& map)
       {
         auto* mage = AddSite<CKelSiteMage>(map, 2);
         EXPECT_TRUE(mage->AddSpell(nullptr, CKelmoraID("G000SS0001")));
         zvtest::AddKnownSpell(map, 1, "G000SS0001");
         return *mage->GetId();
       },
       {}},
      {"a trainer", 1, [](Map& map) { return *AddSite<CKelSiteTrainer>(map, 3)->GetId(); }, {}},
      {"a player", 1, [](Map&) { return VisitorPlayer(2); }, {}},
      {"a missing stack", 1, [](Map&) { return VisitorStack(9); }, {}},
  });
}

TEST(NobleActions, EveryActionOfATargetsKind)
{
  std::unique_ptr<Map> map = zvtest::MakeRulesScenario();
  const CKelmoraID ruin = AddRuin(*map);
  const CKelmoraID merchant = *AddSite<CKelSiteMerchant>(*map, 1)->GetId();
  const CKelmoraID mage = *AddSite<CKelSiteMage>(*map, 2)->GetId();
  const CKelmoraID trainer = *AddSite<CKelSiteTrainer>(*map, 3)->GetId();
  const struct
  {
    int player;
    CKelmoraID target;
    std::vector<const LNobleActionCat*> actions;
  } cases[] = {
      {1, VisitorStack(2), {&kPoisonStack, &kSpy, &kDuel}},
      {3, VisitorStack(1), {&kPoisonStack, &kSpy, &kStealItem, &kAssassinate, &kMisfit, &kDuel}},
      // A city with a stack inside and an ally's stack still list theirs.
      {1, VisitorVillage(1), {&kSpy, &kPoisonCity}},
      {3,
       VisitorVillage(2),
       {&kSpy, &kAssassinate, &kMisfit, &kPoisonCity, &kStealSpell, &kBribe, &kStealGold}},
      {2, ruin, {&kSpyRuin}},
      {2, merchant, {&kStealMerchant}},
      {2, mage, {&kStealMage}},
      {2, trainer, {}},
      {2, VisitorPlayer(1), {}},
  };
  for (const auto& c : cases)
  {
    NobleActionSet set;
    EXPECT_TRUE(GetNobleActionsForTarget(map.get(), VisitorPlayer(c.player), c.target, &set));
    EXPECT_EQ(Text(set), Text(c.actions)) << c.player << " " << zvtest::IdText(c.target);
  }
}

// A negotiating leader of the game data, for stack 4 of player 2 at (36, 20).
CKelmoraID AddNegotiator(Map& map, int* negotiate)
{
  const CKelmoraID type =
      zvtest::FindLeaderType([](IUsUnit*, IUsStackLeader* leader) { return leader->GetNegotiate() > 0; });
  *negotiate = CastToStackLeader(zvtest::UnitType(type))->GetNegotiate();
  const CKelmoraID owner = VisitorPlayer(2);
  return *zvtest::AddStack(map, 4, type, &owner, {36, 20})->GetId();
}

TEST(NobleActions, ChancesFallWithNegotiationAndMoraleButNeverBelowZero)
{
  std::unique_ptr<Map> map = zvtest::MakeRulesScenario();
  int negotiate = 0;
  const CKelmoraID negotiator = AddNegotiator(*map, &negotiate);
  const CKelmoraID capital = zvtest::AddCapital(*map, 2);
  const CKelmoraID ruin = AddRuin(*map);
  const int leaderNegotiate =
      CastToStackLeader(zvtest::UnitType(zvtest::VisitorLeaderType()))->GetNegotiate();
  // The sample data: spying 90, poisoning a city 55, assassination 25 and a
  // duel 100; the morale of a size-1 city 10, size 2 14, a capital 30.
  const struct
  {
    const LNobleActionCat* action;
    CKelmoraID target;
    int chance;
  } cases[] = {
      {&kSpy, VisitorStack(1), 90 - leaderNegotiate},
      {&kSpy, negotiator, 90 - negotiate},
      {&kDuel, negotiator, 100},
      {&kSpy, VisitorVillage(2), 80},
      {&kPoisonCity, VisitorVillage(1), 41},
      {&kSpy, capital, 60},
      {&kAssassinate, capital, 0},
      {&kDuel, capital, 100},
      {&kSpyRuin, ruin, 95},
      {&kSpy, VisitorPlayer(1), 90},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(ComputeNobleActionChance(*c.action, map.get(), c.target), c.chance)
        << c.action->GetText() << " " << zvtest::IdText(c.target);
  }
  EXPECT_GT(negotiate, 0);
}

TEST(NobleActions, ABribeCostsTheFactorTimesTheSizeTimesTheUnitsValue)
{
  std::unique_ptr<Map> map = zvtest::MakeRulesScenario();
  const int soldier = SmallSoldierValue();
  const int leader = CastToSoldier(zvtest::UnitType(zvtest::VisitorLeaderType()))->GetXpKilled();
  ASSERT_GT(soldier, 0);
  AddGuard(*map, 1, 1, 0);
  AddGuard(*map, 1, 2, 1);
  AddGuard(*map, 3, 3, 0);
  // The sample data's bribe factor is 10; village 1 has size 2, stack 3
  // inside it and two guards; village 3 (size 2) one guard.
  const struct
  {
    CKelmoraID target;
    int value;
    int cost;
  } cases[] = {
      {VisitorVillage(1), 2 * soldier, 10 * 2 * (2 * soldier + leader)},
      {VisitorVillage(3), soldier, 10 * 2 * soldier},
      {VisitorVillage(2), 0, 0},
      {VisitorStack(2), leader, 0},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(CountStackUnitValue(map.get(), c.target), c.value) << zvtest::IdText(c.target);
    EXPECT_EQ(ComputeCityBribeCost(map.get(), c.target), c.cost) << zvtest::IdText(c.target);
  }
  EXPECT_EQ(CountStackUnitValue(map.get(), VisitorPlayer(1)), 0);
}
}
