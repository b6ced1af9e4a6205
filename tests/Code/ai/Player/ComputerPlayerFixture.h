#pragma once

#include "GameHarness.h"
#include "ScenarioFixture.h"
#include "SeedEveryRandom.h"
#include "TestPaths.h"

#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "ai/Player/CAi.h"
#include "ai/Player/CAiLogs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace zvtest
{
// One computer player built on the server's copy of a sample game (the
// harness has left it to its computer players); the work runs on the
// server thread. Its logs go to the test's folder.
class ComputerPlayer : public testing::Test
{
protected:
  static inline const CKelmoraID kCampaign{"C000CC0001"};
  static constexpr unsigned kSeatingSeed = 1;

  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    m_environment = std::make_unique<CTestServerEnvironment>(m_dir.Path().string(), m_dir.Path().string());
    std::ofstream(m_dir / "AiLog.log").close();
    std::ofstream(m_dir / "AiPerfLog.log").close();
    CAiLogs::SetFolder(m_dir.Path().string());
    // The new game draws its seating (which lord sits in which slot) from
    // the generator: from the seed, not from what earlier games drew.
    SeedEveryRandom(kSeatingSeed);
    const std::string path = (RootDir() / "Exports" / "fourcrowns.sg").string();
    ASSERT_TRUE(m_game.Start(new CKelServerBuilderFull(path.c_str(), kCampaign, 1, true, false, false, 1)));
    ASSERT_TRUE(m_game.EnterAsWarrior());
    ASSERT_TRUE(m_game.Settle());
  }

  void TearDown() override { CAiLogs::SetFolder(""); }

  CKelServerLogic* Logic() { return m_game.GetServer()->GetLogic(); }

  CKelmoraID Player(int slot) { return Logic()->GetPlayerSlot(slot)->playerId; }

  // A new computer player of the slot's player, from the block.
  std::unique_ptr<CAi> MakeAi(int slot, const unsigned char* block)
  {
    return std::make_unique<CAi>(Logic()->GetScenarioMap(), Logic()->GetActions(), Player(slot), block);
  }

  // Runs the work on the server thread.
  void OnServer(const std::function<void()>& work) { ASSERT_TRUE(m_game.RunOnServer(work)); }

  std::string AiLog() const
  {
    std::ifstream in(m_dir / "AiLog.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TempDir m_dir;
  std::unique_ptr<CTestServerEnvironment> m_environment;
  CGameHarness m_game;
};

}
