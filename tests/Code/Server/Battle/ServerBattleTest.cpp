#include "../Rules/CheckFixture.h"
#include "../Rules/RulesFixture.h"
#include "BattleScene.h"
#include "GameHarness.h"
#include "ObjectFixtures.h"
#include "StackFixtures.h"
#include "TestPaths.h"
#include "VisitorFixture.h"

#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqVersionMsg.h"
#include "Client/Messages/CBattleStateBlock.h"
#include "Network2/NetIds.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Server/Battle/Driver/BattleDriver.h"
#include "Server/Battle/Driver/CBattleRegistry.h"
#include "Server/Battle/Logic/BattleActionCodes.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "ai/Battle/BattleAi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

using namespace zvtest;

namespace
{
const CKelmoraID kServerBattleCampaign("C000CC0001");

// The rules scenario with a stack of two of the human player 2 at (33, 33)
// next to a neutral stack of two, played through the harness as player 2.
class ServerBattle : public testing::Test
{
protected:
  void SetUp() override
  {
    InstallBattleAi();
    BattleScene scene;
    m_attacker = scene.AddStack("G000UU1101", 2, {33, 33}, 0);
    m_neutral = scene.AddStack("G000UU1101", 0, {34, 34}, 0);
    scene.AddUnit(m_attacker, "G000UU1011", 2);
    scene.AddUnit(m_neutral, "G000UU1021", 3);
    CKelmoraScenarioMap* scenario = scene.Map();
    std::filesystem::create_directories(m_dir / "saves");
    m_environment =
        std::make_unique<CTestServerEnvironment>(m_dir.Path().string(), (m_dir / "saves").string());
    const std::string path = (m_dir / "battle.sg").string();
    CKelStreamEnvFile env(path.c_str(), scenario->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(scenario->Stream(&env)) << env.GetError();
    ASSERT_TRUE(m_game.Start(
        new CKelServerBuilderFull(path.c_str(), kServerBattleCampaign, 1, true, false, false, 1)));
    PlayLobbyAndStart();
  }

  void PlayLobbyAndStart()
  {
    CMenusReqVersionMsg version;
    ASSERT_TRUE(m_game.SendToServer(version));
    ASSERT_TRUE(m_game.WaitFor(CGameVersionMsg::kMsgName));
    CMenusReqInfoMsg info;
    ASSERT_TRUE(m_game.SendToServer(info));
    ASSERT_TRUE(m_game.WaitFor(CMenusAnsInfoMsg::kMsgName));
    ASSERT_TRUE(m_game.EnterAsWarrior());
  }

  CKelServerLogic* Logic() { return m_game.GetServer()->GetLogic(); }

  // Starts the battle of the player's stack against the neutral one.
  bool Start()
  {
    bool started = false;
    EXPECT_TRUE(m_game.RunOnServer(
        [&]
        { started = StartBattle(Logic(), CBattleState(Logic()->GetScenarioMap(), m_attacker, m_neutral)); }));
    return started;
  }

  // A copy of the open battle, if any.
  bool Pending(OpenBattle* copy)
  {
    bool found = false;
    EXPECT_TRUE(m_game.RunOnServer(
        [&]
        {
          if (OpenBattle* battle = Logic()->GetBattles().Find(m_attacker, m_neutral))
          {
            *copy = *battle;
            found = true;
          }
        }));
    return found;
  }

  bool Answer(const CKelmoraID& player, const CBattleStateBlock& record, int action, const CKelmoraID& target)
  {
    bool taken = false;
    EXPECT_TRUE(
        m_game.RunOnServer([&] { taken = StackBattleAction(Logic(), player, record, action, target); }));
    return taken;
  }

  // The attack on the first offered position, or a skip.
  bool AnswerFirst(const OpenBattle& battle)
  {
    int action = kBattleSkip;
    CKelmoraID target = battle.actingUnit;
    bool ok = true;
    EXPECT_TRUE(m_game.RunOnServer(
        [&]
        {
          const CKelUnitGroup* group = GetUnitGroup(Logic()->GetScenarioMap(), battle.offer.targetGroupId);
          const auto attack =
              std::find(battle.offer.actions.begin(), battle.offer.actions.end(), kBattleAttack);
          if (attack != battle.offer.actions.end() && group != nullptr && !battle.offer.targets.empty())
          {
            action = kBattleAttack;
            target = *group->GetUnitIdAt(battle.offer.targets.front());
          }
        }));
    ok = Answer(battle.addressee, battle.askedRecord, action, target);
    return ok;
  }

  TempDir m_dir;
  std::unique_ptr<CTestServerEnvironment> m_environment;
  CGameHarness m_game;
  CKelmoraID m_attacker;
  CKelmoraID m_neutral;
};

// The player answers every choice; the neutral units act through the battle
// AI without a question; results arrive until one closes the battle.
TEST_F(ServerBattle, APlayerFightsANeutralStackToTheEnd)
{
  ASSERT_TRUE(Start());
  ASSERT_TRUE(m_game.WaitFor(CCmdBattleStartMsg::kMsgName));
  int answers = 0;
  OpenBattle battle;
  while (Pending(&battle) && answers < 500)
  {
    ASSERT_TRUE(battle.awaiting);
    EXPECT_EQ(battle.addressee, VisitorPlayer(2));
    EXPECT_TRUE(battle.state.IsAttackerUnit(battle.actingUnit));
    ASSERT_TRUE(AnswerFirst(battle));
    ++answers;
  }
  EXPECT_GT(answers, 0);
  ASSERT_TRUE(m_game.WaitFor(CCmdBattleChooseActionMsg::kMsgName, answers));
  EXPECT_EQ(m_game.CountReceived(CCmdBattleStartMsg::kMsgName), 1);
  EXPECT_GE(m_game.CountReceived(CCmdBattleResultMsg::kMsgName), answers);
  bool stackBeaten = false;
  EXPECT_TRUE(m_game.RunOnServer(
      [&]
      {
        const CKelStack* player = FindObjectAs<CKelStack>(Logic()->GetScenarioMap(), &m_attacker);
        const CKelStack* neutral = FindObjectAs<CKelStack>(Logic()->GetScenarioMap(), &m_neutral);
        stackBeaten = (player == nullptr || !player->HasLiveUnit(Logic()->GetScenarioMap())) ||
                      (neutral == nullptr || !neutral->HasLiveUnit(Logic()->GetScenarioMap()));
      }));
  EXPECT_TRUE(stackBeaten);
}

// Answers are checked against the question the server asked: only the
// player asked, on the record asked, an offered action, and for an attack a
// unit at an offered position; a repeated answer finds no question.
TEST_F(ServerBattle, OnlyTheAskedAnswerIsTaken)
{
  ASSERT_TRUE(Start());
  OpenBattle battle;
  ASSERT_TRUE(Pending(&battle));
  ASSERT_TRUE(battle.awaiting);
  CBattleStateBlock forged = battle.askedRecord;
  forged.GetBytes()[14] ^= 0x7F; // the first unit's hit points
  CKelmoraID unoffered;
  EXPECT_TRUE(m_game.RunOnServer(
      [&]
      {
        const CKelUnitGroup* group = GetUnitGroup(Logic()->GetScenarioMap(), battle.offer.targetGroupId);
        for (int position = 0; position < 6; ++position)
        {
          const CKelmoraID* unit = group->GetUnitIdAt(position);
          if (unit != nullptr && std::find(battle.offer.targets.begin(), battle.offer.targets.end(),
                                           position) == battle.offer.targets.end())
          {
            unoffered = *unit;
          }
        }
      }));
  const struct
  {
    const char* name;
    CKelmoraID player;
    CBattleStateBlock record;
    int action;
    CKelmoraID target;
  } refused[] = {
      {"another player", VisitorPlayer(1), battle.askedRecord, kBattleSkip, battle.actingUnit},
      {"a changed record", battle.addressee, forged, kBattleSkip, battle.actingUnit},
      {"an unknown action", battle.addressee, battle.askedRecord, 7, battle.actingUnit},
      {"an own unit as target", battle.addressee, battle.askedRecord, kBattleAttack, battle.actingUnit},
      {"a unit off the offer", battle.addressee, battle.askedRecord, kBattleAttack, unoffered},
  };
  for (const auto& c : refused)
  {
    EXPECT_FALSE(Answer(c.player, c.record, c.action, c.target)) << c.name;
    OpenBattle after;
    ASSERT_TRUE(Pending(&after)) << c.name;
    EXPECT_EQ(after.askedRecord, battle.askedRecord) << c.name;
  }
  EXPECT_TRUE(Answer(battle.addressee, battle.askedRecord, kBattleSkip, battle.actingUnit));
  EXPECT_FALSE(Answer(battle.addressee, battle.askedRecord, kBattleSkip, battle.actingUnit));
}

// A group in an open battle starts no other.
TEST_F(ServerBattle, AGroupFightsOneBattleAtATime)
{
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Start());
  bool inBattle = false;
  EXPECT_TRUE(m_game.RunOnServer([&] { inBattle = IsInOpenBattle(Logic(), m_neutral); }));
  EXPECT_TRUE(inBattle);
  ASSERT_TRUE(m_game.WaitFor(CCmdBattleStartMsg::kMsgName));
  EXPECT_EQ(m_game.CountReceived(CCmdBattleStartMsg::kMsgName), 1);
}

// A participant that vanishes while the server waits: its units are out of
// the battle, which then ends without reading what is gone.
TEST_F(ServerBattle, AVanishedParticipantEndsTheBattle)
{
  ASSERT_TRUE(Start());
  OpenBattle battle;
  ASSERT_TRUE(Pending(&battle));
  EXPECT_TRUE(
      m_game.RunOnServer([&] { EXPECT_TRUE(ApplyEraseStack(m_neutral, Logic()->GetScenarioMap(), 1)); }));
  EXPECT_TRUE(Answer(battle.addressee, battle.askedRecord, kBattleSkip, battle.actingUnit));
  EXPECT_FALSE(Pending(&battle));
}

// Whoever takes the asked player's side over sees the battle's question,
// however many commands the server sent after it: a computer player taking
// the seat of a player who left answers it, and the battle ends; a client
// that joins again is asked again.
class ServerBattleHandOver : public ServerBattle
{
protected:
  // The battle waits on the player, and the server sends other commands.
  void AskThenTalk(OpenBattle* battle)
  {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Pending(battle));
    ASSERT_TRUE(battle->awaiting);
    ASSERT_TRUE(m_game.RunOnServer(
        [&]
        {
          Logic()->Chat(battle->addressee, battle->addressee, "still there?");
          Logic()->Chat(battle->addressee, battle->addressee, "hello");
        }));
    ASSERT_TRUE(m_game.Settle());
  }
};

TEST_F(ServerBattleHandOver, AComputerPlayerTakingOverAnswers)
{
  OpenBattle battle;
  AskThenTalk(&battle);
  ASSERT_TRUE(m_game.RunOnServer([&] { Logic()->ClientLeft(kNetSingleClientId); }));
  // The computer player steps on the server's timer.
  for (int wait = 0; wait < 200 && Pending(&battle); ++wait)
  {
    m_game.PumpUntil([] { return false; }, 50);
  }
  EXPECT_FALSE(Pending(&battle)) << "the battle stays open";
}

TEST_F(ServerBattleHandOver, AClientJoiningAgainIsAskedAgain)
{
  OpenBattle battle;
  AskThenTalk(&battle);
  const int asked = m_game.CountReceived(CCmdBattleChooseActionMsg::kMsgName);
  ASSERT_TRUE(m_game.RunOnServer([&] { Logic()->StartScenario(kNetSingleClientId, false); }));
  EXPECT_TRUE(m_game.WaitFor(CCmdBattleChooseActionMsg::kMsgName, asked + 1));
  ASSERT_TRUE(Pending(&battle));
  EXPECT_TRUE(AnswerFirst(battle));
}
}
