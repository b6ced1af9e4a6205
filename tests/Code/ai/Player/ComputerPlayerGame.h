#pragma once

#include "GameHarness.h"
#include "ScenarioFixture.h"
#include "SeedEveryRandom.h"
#include "TestPaths.h"

#include "Base/Random.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Lobby/CMenusDiffLevelMsg.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Ai/AiFactory.h"
#include "Server/Ai/IAi.h"
#include "Server/Battle/Driver/BattleAiHook.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "ai/Battle/BattleAi.h"
#include "ai/Player/CAi.h"
#include "ai/Player/CAiLogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zvtest
{
inline const CKelmoraID kComputerGameCampaign("C000CC0001");
// A player's turn that takes more timer steps than this has stalled.
inline constexpr int kMaxStepsPerTurn = 30000;
// A game in which the server sends no command for this many timer steps has
// stalled: every turn of a computer player sends some, and none waits
// longer for an answer than its bound.
inline constexpr int kMaxStepsWithoutCommand = 600;

// A computer player that hands everything on to the one it holds; tests
// change what they watch.
class ForwardingAi : public IAi
{
public:
  explicit ForwardingAi(IAi* ai) : m_ai(ai) {}

  bool IsActive() const override { return m_ai->IsActive(); }
  void SetActive(bool active) override { m_ai->SetActive(active); }
  void BeginTurn(int turn) override { m_ai->BeginTurn(turn); }
  const CKelmoraID& GetPlayerId() const override { return m_ai->GetPlayerId(); }
  bool Step() override { return m_ai->Step(); }
  bool WantsCommand(int type) const override { return m_ai->WantsCommand(type); }
  void OnCommand(const CCommandMsg& command) override { m_ai->OnCommand(command); }
  void SaveData(unsigned char* area) override { m_ai->SaveData(area); }

private:
  std::unique_ptr<IAi> m_ai;
};

// Counts every command the server sends while it is active and passes on
// those the computer player it holds wants.
class CommandCountingAi : public ForwardingAi
{
public:
  CommandCountingAi(IAi* ai, std::atomic<long>* count) : ForwardingAi(ai), m_count(count) {}

  bool WantsCommand(int /*type*/) const override { return true; }
  void OnCommand(const CCommandMsg& command) override
  {
    ++*m_count;
    if (ForwardingAi::WantsCommand(command.GetType()))
      ForwardingAi::OnCommand(command);
  }

private:
  std::atomic<long>* m_count;
};

inline std::string ReadFile(const std::filesystem::path& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline int CountOf(const std::string& text, const std::string& part)
{
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
  {
    ++count;
  }
  return count;
}

// Games of computer players only: the harness starts a sample scenario as
// the host, then leaves, and its computer player takes its slot over. The
// server's timer is driven from the test alone, one step at a time, so that
// a game of many turns runs in seconds and replays step for step. The computer players' logs are
// written into the test's folder.
class ComputerPlayerGame : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    // As the game does: the computer players, and the battle AI that
    // decides the sides nobody plays (ruin guards, neutral stacks and
    // cities).
    InstallBattleAi();
    SetAiFactory([this](IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
                        const unsigned char* saved) -> IAi*
                 { return new CommandCountingAi(m_makeAi(map, actions, player, saved), &m_commands); });
    std::filesystem::create_directories(m_dir / "saves");
    m_environment =
        std::make_unique<CTestServerEnvironment>(m_dir.Path().string(), (m_dir / "saves").string());
    std::ofstream(m_dir / "AiLog.log").close();
    std::ofstream(m_dir / "AiPerfLog.log").close();
    CAiLogs::SetFolder(m_dir.Path().string());
  }

  void TearDown() override
  {
    CAiLogs::SetFolder("");
    SetAiFactory(nullptr);
    SetBattleAi(nullptr);
  }

  // Starts the file as a new game (or a saved one) and hands the host's
  // slot to its computer player; with a seed, the random numbers start
  // from it before the game begins and again just before the computer
  // players do.
  // beforeLeaving, when set, runs once the game has started, before the
  // host leaves.
  void StartAndLeave(CGameHarness& game, const std::string& path, bool newGame,
                     const LDifficultyLevel* difficulty = nullptr, const unsigned* seed = nullptr,
                     const std::function<void()>& beforeLeaving = {})
  {
    game.StepServerFromTest();
    // The new game draws its turn order and its lords' names: from the
    // seed, not from where the games before it left the generators.
    if (seed != nullptr)
    {
      SeedEveryRandom(*seed);
    }
    ASSERT_TRUE(game.Start(
        new CKelServerBuilderFull(path.c_str(), kComputerGameCampaign, 1, newGame, false, false, 1)));
    if (difficulty != nullptr)
    {
      CMenusDiffLevelMsg level(*difficulty);
      ASSERT_TRUE(game.SendToServer(level));
    }
    ASSERT_TRUE(game.EnterAsWarrior());
    ASSERT_TRUE(game.Settle());
    if (seed != nullptr)
    {
      ASSERT_TRUE(game.RunOnServer([&] { SeedEveryRandom(*seed); }));
    }
    if (beforeLeaving)
    {
      beforeLeaving();
    }
    game.LeaveSession();
  }

  static CKelServerLogic* Logic(CGameHarness& game) { return game.GetServer()->GetLogic(); }

  template <class T> static T OnServer(CGameHarness& game, const std::function<T()>& read)
  {
    T value{};
    EXPECT_TRUE(game.RunOnServer([&] { value = read(); }));
    return value;
  }

  // Steps the server's timer until the turn is reached; fails when one
  // player's turn does not end within the bound (the game stalled).
  void RunUntilTurn(CGameHarness& game, int turn) { RunUntil(game, turn, false); }

  // Steps the server's timer until the turn is reached or, when asked, a
  // player has won; the turn reached. afterTurn, when set, runs on the
  // server thread whenever a new player's turn begins; done, when set,
  // ends the run early once it holds.
  int RunUntil(CGameHarness& game, int turn, bool untilWinner,
               const std::function<void(CKelServerLogic*)>& afterTurn = {},
               const std::function<bool()>& done = {})
  {
    std::pair<int, int> last{-1, -1};
    int still = 0;
    long commands = -1;
    int silent = 0;
    for (;;)
    {
      std::pair<int, int> now{0, 0};
      bool won = false;
      const bool ran = game.RunOnServer(
          [&]
          {
            Logic(game)->OnTimer();
            now = {Logic(game)->GetCurrentTurn(), Logic(game)->GetCurrentPlayerIndex()};
            won = Logic(game)->GetWinner() != nullptr;
            if (afterTurn && now != last && !won)
            {
              afterTurn(Logic(game));
            }
          });
      EXPECT_TRUE(ran);
      if (!ran || now.first >= turn || (untilWinner && won) || (done && done()))
      {
        return now.first;
      }
      silent = m_commands == commands ? silent + 1 : 0;
      commands = m_commands;
      m_longestSilence = std::max(m_longestSilence, silent);
      if (silent >= kMaxStepsWithoutCommand)
      {
        ADD_FAILURE() << "no command sent for " << silent << " steps in turn " << now.first << ", player "
                      << now.second << "\n"
                      << ServerTail();
        return now.first;
      }
      still = now == last ? still + 1 : 0;
      m_longestTurnSteps = std::max(m_longestTurnSteps, still + 1);
      last = now;
      if (still >= kMaxStepsPerTurn)
      {
        ADD_FAILURE() << "turn " << now.first << ", player " << now.second << " stalled\n"
                      << AiLog().substr(AiLog().size() > 3000 ? AiLog().size() - 3000 : 0) << "\nserver:\n"
                      << ServerTail();
        return now.first;
      }
    }
  }

  std::string AiLog() const { return ReadFile(m_dir / "AiLog.log"); }
  // The server's last log lines, to tell why a game stalled.
  std::string ServerTail() const
  {
    const std::vector<std::string> lines = m_environment->Lines();
    std::string tail;
    for (std::size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
    {
      tail += lines[i] + "\n";
    }
    return tail;
  }
  std::string PerfLog() const { return ReadFile(m_dir / "AiPerfLog.log"); }

  // The names of the failed actions in the server's log.
  std::set<std::string> FailedActions() const
  {
    std::set<std::string> names;
    const std::regex failed("Action (\\w+) failed\\.");
    for (const std::string& line : m_environment->Lines())
    {
      std::smatch match;
      if (std::regex_search(line, match, failed))
      {
        names.insert(match[1]);
      }
    }
    return names;
  }

  static std::vector<std::string> PlayerNames(CGameHarness& game)
  {
    return OnServer<std::vector<std::string>>(
        game,
        [&]
        {
          std::vector<std::string> names;
          CKelServerLogic* logic = Logic(game);
          for (int i = 0; i < logic->GetPlayerSlotCount(); ++i)
          {
            const CKelPlayer* player = FindPlayer(logic->GetScenarioMap(), logic->GetPlayerSlot(i)->playerId);
            names.emplace_back(player != nullptr ? player->GetName() : "");
          }
          return names;
        });
  }

  TempDir m_dir;
  std::unique_ptr<CTestServerEnvironment> m_environment;
  // The most timer steps one player's turn has taken so far: a game runs
  // one step every 100 ms.
  int m_longestTurnSteps = 0;
  // The computer player each player gets (inside the one that counts the
  // commands), and the commands counted.
  std::function<IAi*(IKelmoraObjectMap*, CServerActions*, const CKelmoraID&, const unsigned char*)> m_makeAi =
      [](IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
         const unsigned char* saved) { return new CAi(map, actions, player, saved); };
  std::atomic<long> m_commands{0};
  // The most timer steps so far in which no command was sent.
  int m_longestSilence = 0;
};

}
