#include "SkirmishGame.h"

#include "HumanBattles.h"

#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Requests/CStackBattleActionMsg.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddCapitalBuilding.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitXP.h"
#include "Server/Battle/Logic/BattleActionCodes.h"
#include "Server/Rules/BagImages.h"
#include "ai/Battle/BattleAi.h"

#include <algorithm>

using namespace zvtest;

namespace
{
// The soldier that rises a level after the first battle, the ruin and the
// village of the sample.
const CKelmoraID kSoldierType("G000UU1011");
const CKelmoraID kRuin("S201RU0001");
const CKelmoraID kGarrisonedVillage("S201FO0003");

CKelUnitGroup::IdSet UnitsOf(const CKelmoraScenarioMap& map, const CKelmoraID& group)
{
  CKelUnitGroup::IdSet units;
  if (const CKelUnitGroup* found = GetUnitGroup(&map, group))
  {
    found->CollectUnitIds(&units);
  }
  return units;
}

void SetHp(CKelmoraScenarioMap& map, const CKelmoraID& unit, int hp)
{
  const CKelUnit* found = FindObjectAs<CKelUnit>(&map, &unit);
  ASSERT_NE(found, nullptr);
  ASSERT_TRUE(ApplyChangeUnitHP(unit, hp - found->GetHp(), &map, 1));
}

// One unit of the group keeps a single hit point, the others lie dead: a
// guard that the first blow ends.
void LeaveOneWeakUnit(CKelmoraScenarioMap& map, const CKelmoraID& group)
{
  bool first = true;
  for (const CKelmoraID& unit : UnitsOf(map, group))
  {
    SetHp(map, unit, first ? 1 : 0);
    first = false;
  }
}

// The stack at the cell, or the stack list's first of the player next to it.
CKelmoraID NeutralStackAt(CKelmoraScenarioMap& map, const MapPosition& cell)
{
  const CKelmoraID* found = GetKelmoraPlan(&map)->FindObjectAt(cell, CKelStack::kIdType);
  return found != nullptr ? *found : CKelmoraID();
}

// A new unit of the type in the first free place of the stack's group.
CKelmoraID AddSoldier(CKelmoraScenarioMap& map, const CKelmoraID& stack, const CKelmoraID& type)
{
  for (int position = 0; position < 6; ++position)
  {
    if (GetUnitGroup(&map, stack)->GetUnitIdAt(position) == nullptr &&
        ApplyAddUnitToGroup(type, stack, position, CTurnNumber(0), &map, 1))
    {
      return *GetUnitGroup(&map, stack)->GetUnitIdAt(position);
    }
  }
  ADD_FAILURE() << "no place for the soldier";
  return CKelmoraID();
}

// The host's stacks set next to what they fight in these games:
// - a leader and a soldier one point short of its next level, whose upgrade
//   building stands in the host's capital, beside a neutral stack of one
//   weak unit;
// - a lone leader with one hit point and a potion, beside a strong neutral
//   stack;
// - a leader beside the ruin, whose guards are weak, and one beside the
//   neutral village, whose garrison is weak;
// - a leader beside a stack of the computer player.
class BattleGame : public SkirmishGame
{
protected:
  // The battle AI and the bag pictures come from the application.
  void SetUp() override
  {
    InstallBattleAi();
    SetBagImageNames({"BAG1"});
    SkirmishGame::SetUp();
  }

  void TearDown() override { SetBagImageNames({}); }

  void Arrange(CKelmoraScenarioMap& map) override
  {
    m_neutral = NeutralStackAt(map, {21, 21});
    m_strong = NeutralStackAt(map, {26, 26});
    ASSERT_TRUE(m_neutral.IsValid());
    ASSERT_TRUE(m_strong.IsValid());
    CCurrency bank = FindObjectAs<CKelPlayer>(&map, &m_host)->GetBank();
    bank.Set(0, 1000);
    ASSERT_TRUE(ApplyChangePlayerBank(m_host, bank, &map, 1));
    m_fighter = MakeStack(map, m_host, {20, 21});
    m_soldier = AddSoldier(map, m_fighter, kSoldierType);
    IUsSoldier* soldier = CastToSoldier(FindObjectAs<CKelUnit>(&map, &m_soldier)->GetUnitType());
    ASSERT_NE(soldier, nullptr);
    ASSERT_TRUE(ApplyChangeUnitXP(m_soldier, soldier->GetXpNext() - 1, &map, 1));
    std::vector<CKelmoraID> targets;
    ASSERT_TRUE(GetUnitUpgradeTargets(&targets, kSoldierType));
    ASSERT_FALSE(targets.empty());
    m_upgrade = targets.front();
    auto* next = CastToRacialSoldier(FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), m_upgrade));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->GetUpgradeBuildingId(), nullptr);
    ASSERT_TRUE(
        ApplyPlayerAddCapitalBuilding(m_host, *next->GetUpgradeBuildingId(), CTurnNumber(1), &map, 1));
    LeaveOneWeakUnit(map, m_neutral);

    m_loser = MakeStack(map, m_host, {25, 26});
    SetHp(map, *FindObjectAs<CKelStack>(&map, &m_loser)->GetLeaderId(), 1);
    ASSERT_TRUE(ApplyCreateItem(m_loser, kPotion, &map, 1));

    const CKelRuin* ruin = FindObjectAs<CKelRuin>(&map, &kRuin);
    const MapPosition ruinCorner = ruin->GetFarCorner();
    m_looter = MakeStack(map, m_host, {ruinCorner.x + 1, ruinCorner.y + 1});
    LeaveOneWeakUnit(map, kRuin);

    const MapPosition corner = GetFortificationCorner(kGarrisonedVillage, &map);
    m_captor = MakeStack(map, m_host, {corner.x + 1, corner.y + 1});
    LeaveOneWeakUnit(map, kGarrisonedVillage);

    m_duelist = MakeStack(map, m_host, {14, 20});
    m_rival = MakeStack(map, m_bot, {15, 20});
  }

  // From now on the host answers each choice addressed to it: an attack on
  // the first position offered, else a skip.
  void AnswerChoices() { AnswerBattlesWithAttacks(m_game, m_host, BattleAim::kFirstOffered, &m_answers); }

  const CCmdBattleResultMsg* LastResult() const
  {
    for (auto it = m_game.played.rbegin(); it != m_game.played.rend(); ++it)
    {
      if ((*it)->GetType() == kCmdBattleResult)
      {
        return static_cast<const CCmdBattleResultMsg*>(it->get());
      }
    }
    return nullptr;
  }

  int CountAddressed(int type, const CKelmoraID& player) const
  {
    return static_cast<int>(std::count_if(m_game.played.begin(), m_game.played.end(),
                                          [&](const auto& command)
                                          {
                                            return command->GetType() == type &&
                                                   command->GetPlayerId() != nullptr &&
                                                   *command->GetPlayerId() == player;
                                          }));
  }

  // The host's stack attacks the target; the battle is fought to its end.
  void Fight(const CKelmoraID& stack, const CKelmoraID& target)
  {
    const long finals = CountBattleEnds(m_game);
    CStackBattleMsg attack(stack, target);
    ASSERT_TRUE(m_game.SendToServer(attack));
    ASSERT_TRUE(m_game.PumpUntil([&] { return CountBattleEnds(m_game) > finals; }));
    ASSERT_TRUE(m_game.Settle());
    ExpectCacheEqualsServer();
  }

  bool Exists(const CKelmoraID& id)
  {
    return OnServer<bool>([&](CKelmoraScenarioMap& map) { return map.FindObject(&id) != nullptr; });
  }

  CKelmoraID m_neutral;
  CKelmoraID m_strong;
  CKelmoraID m_fighter;
  CKelmoraID m_soldier;
  CKelmoraID m_upgrade;
  CKelmoraID m_loser;
  CKelmoraID m_looter;
  CKelmoraID m_captor;
  CKelmoraID m_duelist;
  CKelmoraID m_rival;
  int m_answers = 0;
};

// The host answers every question of its side; the neutral unit acts
// through the battle AI without one. The final result names the host's
// stack and closes the group; the soldier rises a level.
TEST_F(BattleGame, TheHostBeatsANeutralStackAndItsSoldierRisesALevel)
{
  AnswerChoices();
  const MapPosition neutralCell =
      OnServer<MapPosition>([&](CKelmoraScenarioMap& map) { return *Stack(map, m_neutral)->GetPosition(); });
  const int movement = Movement(m_fighter);
  const int allowance = OnServer<int>([&](CKelmoraScenarioMap& map)
                                      { return Stack(map, m_fighter)->GetLeaderMoveAllowance(&map); });
  ASSERT_NO_FATAL_FAILURE(Fight(m_fighter, m_neutral));
  // The attacker pays half its leader's allowance for the battle.
  EXPECT_EQ(Movement(m_fighter), std::max(0, movement - (allowance + 1) / 2));

  EXPECT_EQ(CountPlayed(kCmdBattleStart), 1);
  EXPECT_GT(m_answers, 0);
  EXPECT_EQ(CountPlayed(kCmdBattleChooseAction), m_answers);
  EXPECT_EQ(CountAddressed(kCmdBattleChooseAction, m_host), m_answers);
  EXPECT_GE(CountPlayed(kCmdBattleResult), m_answers);
  const CCmdBattleResultMsg* last = LastResult();
  ASSERT_NE(last, nullptr);
  ASSERT_NE(last->GetWinner(), nullptr);
  EXPECT_EQ(*last->GetWinner(), m_fighter);
  EXPECT_EQ(last->GetGroupRole(), 2);
  ASSERT_EQ(last->GetUpgrades().size(), 1u);
  EXPECT_EQ(last->GetUpgrades().front().unit, m_soldier);
  EXPECT_EQ(last->GetUpgrades().front().type, m_upgrade);

  EXPECT_EQ(
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map)
                           { return *FindObjectAs<CKelUnit>(&map, &m_soldier)->GetUnitType()->GetId(); }),
      m_upgrade);
  const CKelmoraID leader =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, m_fighter)->GetLeaderId(); });
  EXPECT_GT(
      OnServer<int>([&](CKelmoraScenarioMap& map) { return FindObjectAs<CKelUnit>(&map, &leader)->GetXp(); }),
      0);
  EXPECT_FALSE(Exists(m_neutral));
  EXPECT_TRUE(OnServer<bool>(
      [&](CKelmoraScenarioMap& map)
      { return GetKelmoraPlan(&map)->FindObjectAt(neutralCell, CKelTomb::kIdType) != nullptr; }));
  EXPECT_EQ(CountPlayed(kCmdStackDestroyed), 1);
}

// The host's weak leader falls: its stack leaves a tomb, and the potion it
// carried lies in a bag on its cell.
TEST_F(BattleGame, ABeatenStackLeavesATombAndABag)
{
  AnswerChoices();
  const MapPosition cell = Cell(m_loser);
  ASSERT_NO_FATAL_FAILURE(Fight(m_loser, m_strong));

  const CCmdBattleResultMsg* last = LastResult();
  ASSERT_NE(last, nullptr);
  ASSERT_NE(last->GetWinner(), nullptr);
  EXPECT_EQ(*last->GetWinner(), m_strong);
  EXPECT_TRUE(last->GetUpgrades().empty());
  EXPECT_FALSE(Exists(m_loser));
  EXPECT_TRUE(Exists(m_strong));
  const CKelmoraID bag = OnServer<CKelmoraID>(
      [&](CKelmoraScenarioMap& map)
      {
        const CKelmoraID* found = GetKelmoraPlan(&map)->FindObjectAt(cell, CKelBag::kIdType);
        return found != nullptr ? *found : CKelmoraID();
      });
  ASSERT_TRUE(bag.IsValid());
  EXPECT_EQ(OnServer<CKelmoraID>(
                [&](CKelmoraScenarioMap& map)
                {
                  const CKelInventory* inventory = FindObjectAs<CKelBag>(&map, &bag)->GetInventory();
                  const CKelItem* item = inventory->GetItemCount() == 1
                                             ? FindObjectAs<CKelItem>(&map, inventory->GetItemAt(0))
                                             : nullptr;
                  return item != nullptr ? *item->GetItemType() : CKelmoraID();
                }),
            kPotion);
  EXPECT_TRUE(
      OnServer<bool>([&](CKelmoraScenarioMap& map)
                     { return GetKelmoraPlan(&map)->FindObjectAt(cell, CKelTomb::kIdType) != nullptr; }));
}

// Without a bag picture the beaten stack cannot leave its potion on open
// ground: the stack stays on the server, and the client keeps it too.
TEST_F(BattleGame, ABeatenStackThatCannotLeaveItsBagStaysEverywhere)
{
  SetBagImageNames({});
  AnswerChoices();
  const MapPosition cell = Cell(m_loser);
  ASSERT_NO_FATAL_FAILURE(Fight(m_loser, m_strong));

  EXPECT_TRUE(Exists(m_loser));
  EXPECT_NE(m_game.GetClient()->GetDataCache()->GetObjects().FindObject(&m_loser), nullptr);
  EXPECT_EQ(CountPlayed(kCmdStackDestroyed), 0);
  EXPECT_FALSE(
      OnServer<bool>([&](CKelmoraScenarioMap& map)
                     { return GetKelmoraPlan(&map)->FindObjectAt(cell, CKelBag::kIdType) != nullptr; }));
}

// The guards of the ruin fall: the host loots its cash and its item.
TEST_F(BattleGame, ARuinsBattleEndsWithTheLootToTheLooter)
{
  AnswerChoices();
  const CCurrency before = Bank();
  ASSERT_NO_FATAL_FAILURE(Fight(m_looter, kRuin));

  EXPECT_EQ(*LastResult()->GetWinner(), m_looter);
  EXPECT_EQ(CountPlayed(kCmdLootRuin), 1);
  EXPECT_EQ(CountAddressed(kCmdPickupBag, m_host), 1);
  EXPECT_EQ(Bank().Get(0), before.Get(0) + 150);
  EXPECT_TRUE(OnServer<bool>(
      [&](CKelmoraScenarioMap& map)
      {
        const CKelRuin* ruin = FindObjectAs<CKelRuin>(&map, &kRuin);
        return ruin->GetLooterId() != nullptr && *ruin->GetLooterId() == m_host;
      }));
  EXPECT_EQ(OnServer<CKelmoraID>(
                [&](CKelmoraScenarioMap& map)
                {
                  const CKelInventory* inventory = Stack(map, m_looter)->GetInventory();
                  const CKelItem* item = inventory->GetItemCount() == 1
                                             ? FindObjectAs<CKelItem>(&map, inventory->GetItemAt(0))
                                             : nullptr;
                  return item != nullptr ? *item->GetItemType() : CKelmoraID();
                }),
            CKelmoraID("G000IG0010"));
}

// The garrison of the neutral village falls: the host takes the village,
// which is occupied and spreads the host's land.
TEST_F(BattleGame, AGarrisonedCityIsCaptured)
{
  AnswerChoices();
  const int spreads = CountPlayed(kCmdTerrainChange);
  ASSERT_NO_FATAL_FAILURE(Fight(m_captor, kGarrisonedVillage));

  EXPECT_EQ(*LastResult()->GetWinner(), m_captor);
  EXPECT_EQ(CountPlayed(kCmdOccupyCity), 1);
  EXPECT_GT(CountPlayed(kCmdTerrainChange), spreads);
  EXPECT_TRUE(OnServer<bool>(
      [&](CKelmoraScenarioMap& map)
      {
        const CFortification* village = FindObjectAs<CFortification>(&map, &kGarrisonedVillage);
        return village->GetOwnerId() != nullptr && *village->GetOwnerId() == m_host;
      }));
}

// The computer player's stack is asked for its units' actions and answers
// them through the battle AI; the battle ends.
TEST_F(BattleGame, TheComputerPlayerAnswersItsChoicesThroughTheBattleAi)
{
  AnswerChoices();
  ASSERT_NO_FATAL_FAILURE(Fight(m_duelist, m_rival));

  EXPECT_GT(CountAddressed(kCmdBattleChooseAction, m_bot), 0);
  EXPECT_EQ(CountAddressed(kCmdBattleChooseAction, m_host), m_answers);
  const CCmdBattleResultMsg* last = LastResult();
  ASSERT_NE(last->GetWinner(), nullptr);
  EXPECT_TRUE(*last->GetWinner() == m_duelist || *last->GetWinner() == m_rival);
}

// While the host's choice is pending, its stack does not move and the enemy
// starts no second battle; answers that repeat or come late change nothing.
TEST_F(BattleGame, AnOpenBattleHoldsItsStacksAndRefusesStaleAnswers)
{
  CStackBattleMsg attack(m_fighter, m_neutral);
  ASSERT_TRUE(m_game.SendToServer(attack));
  ASSERT_TRUE(m_game.WaitFor(CCmdBattleChooseActionMsg::kMsgName));
  ASSERT_TRUE(m_game.Settle());
  const auto* question = static_cast<const CCmdBattleChooseActionMsg*>(m_game.played.back().get());
  ASSERT_EQ(question->GetType(), kCmdBattleChooseAction);
  const CCmdBattleChooseActionMsg asked(*question);

  const MapPosition before = Cell(m_fighter);
  const MapPosition away{before.x - 1, before.y};
  Move(m_fighter, PathTo(m_fighter, away), away);
  EXPECT_EQ(Cell(m_fighter), before);
  EXPECT_TRUE(m_environment->HasLine("Action StackMove failed.\n"));

  CStackBattleMsg again(m_fighter, m_neutral);
  Request(again);
  EXPECT_EQ(CountPlayed(kCmdBattleStart), 1);

  CStackBattleActionMsg skip(asked.GetState(), kBattleSkip, asked.GetActingUnit());
  ASSERT_TRUE(m_game.SendToServer(skip));
  ASSERT_TRUE(m_game.Settle());
  const int results = CountPlayed(kCmdBattleResult);
  EXPECT_GT(results, 0);
  // The same answer again finds no question.
  ASSERT_TRUE(m_game.SendToServer(skip));
  ASSERT_TRUE(m_game.Settle());
  EXPECT_EQ(CountPlayed(kCmdBattleResult), results);
  EXPECT_TRUE(m_environment->HasLine("Action StackBattleAction failed.\n"));

  // Fought to the end; then the first question's answer comes too late.
  AnswerChoices();
  const CCmdBattleChooseActionMsg* latest = nullptr;
  for (auto it = m_game.played.rbegin(); it != m_game.played.rend() && latest == nullptr; ++it)
  {
    if ((*it)->GetType() == kCmdBattleChooseAction)
    {
      latest = static_cast<const CCmdBattleChooseActionMsg*>(it->get());
    }
  }
  if (CountBattleEnds(m_game) == 0)
  {
    ASSERT_NE(latest, nullptr);
    m_game.afterCommand(*latest);
    ASSERT_TRUE(m_game.PumpUntil([&] { return CountBattleEnds(m_game) > 0; }));
    ASSERT_TRUE(m_game.Settle());
  }
  const int finished = CountPlayed(kCmdBattleResult);
  ASSERT_TRUE(m_game.SendToServer(skip));
  ASSERT_TRUE(m_game.Settle());
  EXPECT_EQ(CountPlayed(kCmdBattleResult), finished);
  ExpectCacheEqualsServer();
}
}
