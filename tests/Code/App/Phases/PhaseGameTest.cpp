#include "SkirmishStart.h"

#include "SampleGlobals.h"
#include "TestPaths.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Client/Requests/CSpellResearchMsg.h"
#include "Client/Requests/CStackMoveMsg.h"
#include "Client/Session/CKelClient.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Stacks/CKelStackList.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// What the phase sent, by wire name, in order.
struct SSent
{
  std::vector<std::string> names;
};

// The sample skirmish with the game phase on the client; every request the
// phase sends is recorded before it leaves.
class PhaseGameTest : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(zvtest::LoadSampleGlobals(0).code, 0);
    m_game = std::make_unique<zvtest::CSkirmishStart>(m_dir.Path().string(),
                                                      [this](CKelClient* client, bool newGame)
                                                      {
                                                        auto* phase = new CPhaseGame(client, newGame);
                                                        // Before any turn information.
                                                        m_earlyEndTurn = phase->EndTurn();
                                                        m_earlyResearch = phase->SpellResearch(m_someSpell);
                                                        return phase;
                                                      });
    ASSERT_TRUE(m_game->Start(true));
    ASSERT_TRUE(m_game->Settle());
  }

  // The phase asks the application object whether it runs the server; it
  // goes with the test, before the test's shell.
  void TearDown() override
  {
    m_game.reset();
    CKelmora::Destroy();
  }

  CPhaseGame* Phase() { return dynamic_cast<CPhaseGame*>(m_game->GetGamePhase()); }
  int Turn()
  {
    const CScenarioInfo* info = GetScenarioInfo(Phase()->GetObjectMap());
    return info != nullptr ? info->GetCurrentTurn().Get() : -1;
  }

  zvtest::TempDir m_dir;
  std::unique_ptr<zvtest::CSkirmishStart> m_game;
  CKelmoraID m_someSpell{"G000SS0001"};
  bool m_earlyEndTurn = true;
  bool m_earlyResearch = false;
};

TEST_F(PhaseGameTest, TurnActionsWaitForThePlayersTurnOthersDoNot)
{
  ASSERT_NE(Phase(), nullptr);
  EXPECT_FALSE(m_earlyEndTurn) << "no end of turn before the turn information";
  EXPECT_TRUE(m_earlyResearch) << "research is no turn action";
  EXPECT_TRUE(Phase()->IsMyTurn());
  EXPECT_EQ(m_game->CountReceived(CCmdTurnInfoMsg::kMsgName), 1);
}

TEST_F(PhaseGameTest, EndingTheTurnPassesToTheComputerAndTheNextTurnComesBack)
{
  ASSERT_NE(Phase(), nullptr);
  const int turn = Turn();
  ASSERT_TRUE(Phase()->EndTurn());
  ASSERT_TRUE(m_game->PumpUntil([&] { return !Phase()->IsMyTurn(); }));
  EXPECT_FALSE(Phase()->EndTurn()) << "outside the turn nothing is sent";
  ASSERT_TRUE(m_game->WaitFor(CCmdTurnInfoMsg::kMsgName, 2));
  ASSERT_TRUE(m_game->PumpUntil([&] { return Phase()->IsMyTurn(); }));
  EXPECT_EQ(Turn(), turn + 1);
}

TEST_F(PhaseGameTest, AMovedStackIsBusyUntilItsAnswerArrives)
{
  ASSERT_NE(Phase(), nullptr);
  const StackRoster& roster = Phase()->GetStackRoster();
  ASSERT_FALSE(roster.GetEntries().empty()) << "the roster holds the player's stacks";
  const CKelmoraID stack = roster.GetEntries().front().stack;
  EXPECT_FALSE(Phase()->IsObjectBusy(stack));
  ky_vector<CPathPoint> path;
  EXPECT_TRUE(Phase()->MoveStack(stack, POINT{0, 0}, POINT{0, 0}, path));
  EXPECT_TRUE(Phase()->IsObjectBusy(stack));
  EXPECT_FALSE(Phase()->MarkPending(stack));
  ASSERT_TRUE(m_game->PumpUntil([&] { return !Phase()->IsObjectBusy(stack); }));
}

TEST_F(PhaseGameTest, SavingNeedsTheServerInThisProcess)
{
  ASSERT_NE(Phase(), nullptr);
  EXPECT_FALSE(Phase()->SaveGame("QuickSave")) << "the application says it runs no server";
}
}
