#include "ComputerPlayerFixture.h"
#include "GameHarness.h"
#include "ScenarioFixture.h"
#include "TestPaths.h"

#include "Base/CCurrency.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Commands/CCmdNobleActionMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/World/TBuildingType.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/Income.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/ChooseNobleAction.h"
#include "ai/Managers/StackUpkeep.h"
#include "ai/Player/CAi.h"
#include "ai/Player/CAiLogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
CCurrency Gold(int amount)
{
  CCurrency value;
  value.Clear();
  value.Set(0, amount);
  return value;
}

// A bank share is truncated per amount; a percentage grows by 5 a turn
// since its last event up to its cap, and a last event far in the future
// leaves the start value.
TEST(AiBudgets, SharesAndGrowth)
{
  EXPECT_EQ(PercentOfBank(Gold(101), 50).Get(0), 50);
  EXPECT_EQ(PercentOfBank(Gold(9999), 100).Get(0), 9999);
  EXPECT_EQ(PercentOfBank(Gold(199), 1).Get(0), 1);
  struct Case
  {
    int start, turn, since, cap, expected;
  };
  for (const Case& c : std::vector<Case>{{40, 11, 1, 90, 90},   // ten turns since the last building
                                         {40, 3, 1, 90, 50},    // two turns
                                         {20, 5, 5, 100, 20},   // this turn
                                         {15, 1, 500, 100, 15}, // a last event far ahead
                                         {100, 9, 2, 100, 100}})
  {
    EXPECT_EQ(GrowPercent(c.start, c.turn, c.since, c.cap), c.expected) << c.start << " " << c.turn;
  }
  EXPECT_EQ(SettlePercent(30, 101), 30);
  EXPECT_EQ(SettlePercent(30, -100), -100);
}

// The block keeps each computer player's memory under its player's id:
// a block of another version or without the id gives nothing, four players
// fill it, and what one remembered of blocking stacks comes back, at most
// 32 entries of it.
TEST_F(ComputerPlayer, SavedBlockRoundTrip)
{
  OnServer(
      [&]
      {
        std::vector<unsigned char> block(CKelServerLogic::kSavedAiDataSize, 0);
        std::unique_ptr<CAi> first = MakeAi(0, block.data());
        for (int i = 0; i < 40; ++i)
        {
          first->GetContext().blocking.Add(1, CKelmoraID::FromValue(0x02200001u),
                                           CKelmoraID::FromValue(0x02200100u + static_cast<uint32_t>(i)));
        }
        ASSERT_TRUE(first->SaveAiBlock(block.data()));
        EXPECT_EQ(std::memcmp(block.data(), "AISAVE", 7), 0);

        std::unique_ptr<CAi> again = MakeAi(0, block.data());
        EXPECT_EQ(again->GetContext().blocking.GetEntries().size(), 32u);
        EXPECT_FALSE(MakeAi(1, block.data())->LoadData(block.data())) << "another player's memory";

        std::vector<unsigned char> older = block;
        older[8] = 3;
        EXPECT_FALSE(MakeAi(0, older.data())->LoadData(older.data()));

        std::vector<unsigned char> full(CKelServerLogic::kSavedAiDataSize, 0);
        for (int slot = 0; slot < CAi::kSaveSlots; ++slot)
        {
          std::memcpy(full.data() + CAi::kSlotsOffset + slot * CAi::kSlotSize, "S201PL0099", 11);
        }
        std::vector<unsigned char> before = full;
        EXPECT_FALSE(first->SaveAiBlock(full.data()));
        EXPECT_TRUE(
            std::equal(full.begin() + CAi::kSlotsOffset, full.end(), before.begin() + CAi::kSlotsOffset));
      });
  EXPECT_NE(AiLog().find("did not load previous data"), std::string::npos);
}

// The turn's income is scaled: at 150 % half of it comes once more, at
// 50 % half of it goes again, at 0 % all of it, and 100 % leaves the bank.
TEST_F(ComputerPlayer, IncomeBonusScalesTheTurnsIncome)
{
  OnServer(
      [&]
      {
        std::unique_ptr<CAi> ai = MakeAi(1, nullptr);
        ASSERT_TRUE(ApplyChangePlayerBank(Player(1), Gold(500), Logic()->GetScenarioMap(), 1));
        const int income = ComputePlayerIncome(Logic()->GetScenarioMap(), Player(1)).Get(0);
        ASSERT_GT(income, 0);
        struct Case
        {
          double percent;
          int gold;
        };
        for (const Case& c : std::vector<Case>{{150, 500 - income + income * 3 / 2},
                                               {100, 500},
                                               {50, 500 - income + income / 2},
                                               {0, 500 - income}})
        {
          EXPECT_EQ(ai->IncomeBonusBank(c.percent).Get(0), std::max(c.gold, 0)) << c.percent;
        }
      });
}

// A computer player waiting for the answer to its proposal steps on after
// a bounded number of idle steps, and the end of its turn forgets the wait.
TEST_F(ComputerPlayer, WaitingForAnAnswerIsBounded)
{
  OnServer(
      [&]
      {
        std::unique_ptr<CAi> ai = MakeAi(1, nullptr);
        ai->SetActive(true);
        ai->BeginTurn(1);
        ai->SetWaitingForAnswer();
        int idle = 0;
        while (!ai->Step() && idle < 1000)
        {
          ++idle;
        }
        EXPECT_EQ(idle, CAi::kMaxAnswerWait - 1);
        EXPECT_FALSE(ai->IsWaitingForAnswer());
        EXPECT_EQ(ai->GetState(), CAi::kHealRevive);
        // A wait left over when the turn ends is not carried into the next.
        ai->SetWaitingForAnswer();
        ai->BeginTurn(2);
        EXPECT_FALSE(ai->IsWaitingForAnswer());
        EXPECT_TRUE(ai->Step());
      });
  EXPECT_NE(AiLog().find("No answer came"), std::string::npos);
}

// The computer players share their logs: one of them deleted, the others
// still write, and the logs close only with the last.
TEST_F(ComputerPlayer, LogsOutliveAnyOneComputerPlayer)
{
  OnServer(
      [&]
      {
        std::unique_ptr<CAi> first = MakeAi(0, nullptr);
        std::unique_ptr<CAi> second = MakeAi(1, nullptr);
        first.reset();
        second->OnBootedOut();
        const std::string log = AiLog();
        EXPECT_NE(log.find("has been booted out"), std::string::npos);
        EXPECT_EQ(log.find("AI Destructors"), std::string::npos) << "closed with the first";
      });
  EXPECT_NE(AiLog().find("AI Destructors"), std::string::npos);
}

// A battle of one of its stacks holds the computer player's turn: the
// results of single actions leave it waiting, the last result (the one
// that names the winner) lets it go on.
TEST_F(ComputerPlayer, ABattleHoldsTheTurnUntilItsLastResult)
{
  OnServer(
      [&]
      {
        std::unique_ptr<CAi> ai = MakeAi(1, nullptr);
        ai->SetActive(true);
        ai->BeginTurn(1);
        const std::vector<CKelStack*> stacks = OwnStacks(ai->GetContext());
        ASSERT_FALSE(stacks.empty());
        CBattleState state(Logic()->GetScenarioMap(), *stacks.front()->GetId(),
                           CKelmoraID::FromValue(0x02200999u));
        CBattleStateBlock block;
        state.Write(&block);
        ai->OnCommand(CCmdBattleStartMsg(block, 0));
        EXPECT_TRUE(ai->IsInBattle());
        const CBattleResultList none;
        ai->OnCommand(CCmdBattleResultMsg(block, none.GetRecord(), nullptr, {}));
        EXPECT_TRUE(ai->IsInBattle());
        EXPECT_FALSE(ai->Step());
        EXPECT_EQ(ai->GetState(), CAi::kUpgLeaders);
        const CKelmoraID winner = *stacks.front()->GetId();
        ai->OnCommand(CCmdBattleResultMsg(block, none.GetRecord(), &winner, {}));
        EXPECT_FALSE(ai->IsInBattle());
        EXPECT_TRUE(ai->Step());
      });
}

// A stack's care: a leader below three quarters of its hit points drinks
// the heal potion the stack carries; at three quarters it keeps it.
TEST_F(ComputerPlayer, AWoundedLeaderDrinksAHealPotion)
{
  struct Case
  {
    double share;
    bool drinks;
  };
  for (const Case& c : {Case{0.74, true}, Case{0.75, false}})
  {
    SCOPED_TRACE(c.share);
    OnServer(
        [&]
        {
          IKelmoraObjectMap* map = Logic()->GetScenarioMap();
          std::unique_ptr<CAi> ai = MakeAi(1, nullptr);
          const std::vector<CKelStack*> stacks = OwnStacks(ai->GetContext());
          ASSERT_FALSE(stacks.empty());
          const CKelStack& stack = *stacks.front();
          const CKelUnit* leader = stack.FindLeader(map);
          const int most = GetUnitSoldier(leader)->GetHitPoints();
          const int wanted = c.drinks ? static_cast<int>(c.share * most) : (3 * most + 3) / 4;
          ASSERT_TRUE(ApplyChangeUnitHP(*leader->GetId(), wanted - leader->GetHp(), map, 1));
          ASSERT_EQ(leader->GetHp(), wanted);
          ASSERT_TRUE(ApplyCreateItem(*stack.GetId(), CKelmoraID("G000IG0006"), map, 1));
          const int carried = stack.GetInventory()->GetItemCount();
          StackUpkeep(ai->GetContext(), stack);
          EXPECT_EQ(leader->GetHp() > wanted, c.drinks);
          EXPECT_EQ(stack.GetInventory()->GetItemCount(), c.drinks ? carried - 1 : carried);
          EXPECT_EQ(AiLog().find(" drank ") != std::string::npos, c.drinks);
        });
  }
}

// The answer to a noble's offer: spying is never chosen and a theft from a
// merchant reached first ends the choice, both cancel the noble's visit; a
// duel with a leader that plants no rods is asked for.
TEST_F(ComputerPlayer, NobleOffersAreAnsweredOrCancelled)
{
  struct Case
  {
    const LNobleActionCat* action;
    const char* line;
  };
  for (const Case& c : {Case{&LNobleActionCat::L_SPY, "Action NobleActionCancel"},
                        Case{&LNobleActionCat::L_STEAL_MERCHANT, "Action NobleActionCancel"},
                        Case{&LNobleActionCat::L_DUEL, "Action NobleAction "}})
  {
    SCOPED_TRACE(c.line);
    const std::size_t before = m_environment->Lines().size();
    OnServer(
        [&]
        {
          // The player whose turn it is: its noble actions are not dropped.
          std::unique_ptr<CAi> ai = MakeAi(0, nullptr);
          std::unique_ptr<CAi> other = MakeAi(1, nullptr);
          const std::vector<CKelStack*> own = OwnStacks(ai->GetContext());
          const std::vector<CKelStack*> theirs = OwnStacks(other->GetContext());
          ASSERT_FALSE(own.empty());
          ASSERT_FALSE(theirs.empty());
          NetIntSet actions;
          actions.Insert(c.action->GetId());
          ChooseNobleAction(ai->GetContext(),
                            CCmdNobleActionMsg(*own.front()->GetId(), *theirs.front()->GetId(), actions));
        });
    const std::vector<std::string> lines = m_environment->Lines();
    const bool found =
        std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                    [&](const std::string& line) { return line.find(c.line) != std::string::npos; });
    EXPECT_TRUE(found);
  }
}

// The price of the player's healing building, which it may build now.
int HealerPrice(IKelmoraObjectMap* map, const CKelmoraID& player)
{
  std::vector<CKelmoraID> buildable;
  EXPECT_TRUE(GetBuildableBuildings(&buildable, map, player));
  const auto healer =
      std::find_if(buildable.begin(), buildable.end(),
                   [](const CKelmoraID& id) { return IsBuildingOfCategory(id, LBuildingCategory::L_HEAL); });
  return healer != buildable.end() ? FindBuildingType(*healer)->GetCost().Get(0) : 0;
}

// Steps the computer player's turn while it is at most in the given state.
void StepUntilPast(CAi& ai, CAi::AiState state)
{
  for (int step = 0; step < 100 && ai.GetState() <= state; ++step)
  {
    ai.Step();
  }
}

// A stack whose leader fell waits for its revival, which needs a healing
// building: with the leader alive nothing is kept back; with it dead and
// just the gold the capital's share needs for that building, hiring and
// enrolling spend nothing and the capital buys it this turn.
TEST_F(ComputerPlayer, AFallenLeaderKeepsTheGoldForTheHealingBuilding)
{
  OnServer(
      [&]
      {
        IKelmoraObjectMap* map = Logic()->GetScenarioMap();
        std::unique_ptr<CAi> ai = MakeAi(1, nullptr);
        ASSERT_FALSE(PlayerOwnsBuildingOf(map, Player(1), LBuildingCategory::L_HEAL));
        const int price = HealerPrice(map, Player(1));
        ASSERT_GT(price, 0);
        ASSERT_TRUE(ApplyChangePlayerBank(Player(1), Gold((price * 10 + 8) / 9), map, 1));
        const std::vector<CKelStack*> stacks = OwnStacks(ai->GetContext());
        ASSERT_FALSE(stacks.empty());
        EXPECT_FALSE(SavesForHealer(ai->GetContext())) << "every leader alive";
        const CKelUnit* leader = stacks.front()->FindLeader(map);
        ASSERT_TRUE(ApplyChangeUnitHP(*leader->GetId(), -leader->GetHp(), map, 1));
        EXPECT_TRUE(SavesForHealer(ai->GetContext()));
        ai->SetActive(true);
        ai->BeginTurn(5);
        StepUntilPast(*ai, CAi::kCapital);
        EXPECT_TRUE(PlayerOwnsBuildingOf(map, Player(1), LBuildingCategory::L_HEAL));
        EXPECT_FALSE(SavesForHealer(ai->GetContext())) << "the building stands";
      });
}

// While the player saves for the healing building and its bank is below
// what the capital needs, hiring goes on with half a turn's income, no
// more: the army keeps growing and the rest is saved. Every computer
// player of the map in turn (their races' prices and hiring shares
// differ), once the hiring share has grown to the whole budget.
TEST_F(ComputerPlayer, SavingForTheHealingBuildingStillHires)
{
  constexpr int kFullShareTurn = 21;
  OnServer(
      [&]
      {
        IKelmoraObjectMap* map = Logic()->GetScenarioMap();
        for (int slot = 1; slot < Logic()->GetPlayerSlotCount(); ++slot)
        {
          SCOPED_TRACE(slot);
          std::unique_ptr<CAi> ai = MakeAi(slot, nullptr);
          const int price = HealerPrice(map, Player(slot));
          const int income = ComputePlayerIncome(map, Player(slot)).Get(0);
          ASSERT_GT(price, income);
          ASSERT_TRUE(ApplyChangePlayerBank(Player(slot), Gold(price / 2), map, 1));
          const std::vector<CKelStack*> stacks = OwnStacks(ai->GetContext());
          ASSERT_FALSE(stacks.empty());
          const CKelUnit* leader = stacks.front()->FindLeader(map);
          ASSERT_TRUE(ApplyChangeUnitHP(*leader->GetId(), -leader->GetHp(), map, 1));
          ASSERT_TRUE(SavesForHealer(ai->GetContext()));
          ai->SetActive(true);
          ai->BeginTurn(kFullShareTurn);
          StepUntilPast(*ai, CAi::kHealRevive);
          const int before = PlayerBank(ai->GetContext()).Get(0);
          StepUntilPast(*ai, CAi::kEnrollLeaders);
          const int spent = before - PlayerBank(ai->GetContext()).Get(0);
          EXPECT_GT(spent, 0) << "hired while saving";
          EXPECT_LE(spent, std::min(income / 2, before) * 2)
              << "hiring and enrolling, half the income each at most";
        }
      });
}
}
