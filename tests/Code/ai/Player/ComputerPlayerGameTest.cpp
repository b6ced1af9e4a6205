#include "GameHarness.h"
#include "ScenarioFixture.h"
#include "TestPaths.h"

#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusDiffLevelMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TBuildingType.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Ai/AiFactory.h"
#include "Server/Ai/IAi.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "ai/Player/CAi.h"
#include "ai/Player/CAiLogs.h"
#include "ai/Player/InstallComputerPlayers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
const CKelmoraID kCampaign("C000CC0001");
// A player's turn that takes more timer steps than this has stalled.
constexpr int kMaxStepsPerTurn = 30000;

// The level of the game data's spell of that name; 0 for none.
int SpellLevelByName(const std::string& name)
{
  const TGlobalTable* spells = CGlobalData::Get()->GetSpells();
  for (auto it = spells->Begin(); it != spells->End(); ++it)
  {
    const auto* spell = dynamic_cast<const TStrategicSpell*>(it->second);
    if (spell != nullptr && name == spell->GetName())
    {
      return spell->GetLevel();
    }
  }
  return 0;
}

// The levels of the spells the log's research lines name, in order.
std::vector<int> ResearchedLevels(const std::string& log)
{
  std::vector<int> levels;
  const std::regex line("Spell researched is (.*) at a cost of");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
  {
    levels.push_back(SpellLevelByName((*it)[1]));
  }
  return levels;
}

// The category of the game data's building of that name, or null.
const LBuildingCategory* BuildingCategoryByName(const std::string& name)
{
  const TGlobalTable* buildings = CGlobalData::Get()->GetBuildings();
  for (auto it = buildings->Begin(); it != buildings->End(); ++it)
  {
    const auto* building = dynamic_cast<const TBuildingType*>(it->second);
    if (building != nullptr && name == building->GetName())
    {
      return &building->GetCategory();
    }
  }
  return nullptr;
}

// The first building each player's computer player ordered, by the
// player's name: a turn's lines come before its end line.
std::map<std::string, std::string> FirstBuildings(const std::string& log)
{
  std::map<std::string, std::string> first;
  const std::regex end("END OF TURN \\d+ For (.*) $");
  const std::regex building("Building added = (.*)$");
  std::vector<std::string> pending;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
  {
    std::smatch match;
    if (std::regex_search(line, match, building))
    {
      pending.push_back(match[1]);
    }
    else if (std::regex_search(line, match, end))
    {
      if (!pending.empty())
      {
        first.emplace(match[1], pending.front());
      }
      pending.clear();
    }
  }
  return first;
}

std::string ReadFile(const std::filesystem::path& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int CountOf(const std::string& text, const std::string& part)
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
// server's timer is driven from the test, one step at a time, so that a
// game of many turns runs in seconds. The computer players' logs are
// written into the test's folder.
class ComputerPlayerGame : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    InstallComputerPlayers();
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
  }

  // Starts the file as a new game (or a saved one) and hands the host's
  // slot to its computer player.
  void StartAndLeave(CGameHarness& game, const std::string& path, bool newGame,
                     const LDifficultyLevel* difficulty = nullptr)
  {
    ASSERT_TRUE(game.Start(new CKelServerBuilderFull(path.c_str(), kCampaign, 1, newGame, false, false, 1)));
    if (difficulty != nullptr)
    {
      CMenusDiffLevelMsg level(*difficulty);
      ASSERT_TRUE(game.SendToServer(level));
    }
    CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
    ASSERT_TRUE(game.SendToServer(race));
    ASSERT_TRUE(game.WaitFor(CMenusAnsRaceMsg::kMsgName));
    CMenusReqLordMsg lord(LLordCategory::L_WARRIOR, 2, "Edda");
    ASSERT_TRUE(game.SendToServer(lord));
    CMenusReqStartGameMsg start;
    ASSERT_TRUE(game.SendToServer(start));
    ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
    ASSERT_TRUE(game.Settle());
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
  void RunUntilTurn(CGameHarness& game, int turn)
  {
    std::pair<int, int> last{-1, -1};
    int still = 0;
    for (;;)
    {
      std::pair<int, int> now{0, 0};
      ASSERT_TRUE(game.RunOnServer(
          [&]
          {
            Logic(game)->OnTimer();
            now = {Logic(game)->GetCurrentTurn(), Logic(game)->GetCurrentPlayerIndex()};
          }));
      if (now.first >= turn)
      {
        return;
      }
      still = now == last ? still + 1 : 0;
      last = now;
      ASSERT_LT(still, kMaxStepsPerTurn)
          << "turn " << now.first << ", player " << now.second << " stalled\n"
          << AiLog().substr(AiLog().size() > 3000 ? AiLog().size() - 3000 : 0) << "\nserver:\n"
          << ServerTail();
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
};

// On every sample skirmish map four computer players run twenty turns: each
// begins and ends every turn in its log, spends its bank on its healers,
// garrisons, leaders and cities, and never asks for what the rules refuse.
TEST_F(ComputerPlayerGame, TwentyTurnsOnEachSampleMap)
{
  int grown = 0;
  for (const char* name : {"emberfall.sg", "fourcrowns.sg", "ashenfork.sg", "greatmarch.sg"})
  {
    SCOPED_TRACE(name);
    std::ofstream(m_dir / "AiLog.log").close();
    {
      CGameHarness game;
      StartAndLeave(game, (RootDir() / "Exports" / name).string(), true);
      RunUntilTurn(game, 21);
      const std::vector<std::string> names = PlayerNames(game);
      const std::string log = AiLog();
      for (const std::string& player : names)
      {
        SCOPED_TRACE(player);
        for (int turn = 1; turn <= 20; ++turn)
        {
          // The host's computer player takes its first turn over halfway,
          // without the turn's beginning.
          const int begun = turn == 1 && player == names.front() ? 0 : 1;
          EXPECT_EQ(CountOf(log, "BEGINING OF TURN " + std::to_string(turn) + " For " + player + " "), begun)
              << turn;
          EXPECT_EQ(CountOf(log, "END OF TURN " + std::to_string(turn) + " For " + player + " "), 1) << turn;
        }
        EXPECT_GT(CountOf(PerfLog(), "," + player + ",0"), 20 * 8);
      }
      const std::map<std::string, std::string> first = FirstBuildings(log);
      EXPECT_EQ(first.size(), names.size()) << "every realm builds";
      for (const auto& [player, building] : first)
      {
        const LBuildingCategory* category = BuildingCategoryByName(building);
        EXPECT_TRUE(category != nullptr && *category == LBuildingCategory::L_HEAL)
            << player << ": " << building;
      }
      grown += CountOf(log, "City Growing = ");
      EXPECT_GT(CountOf(log, "Hiring Unit "), 0);
      EXPECT_GT(CountOf(log, "Enrolling Leader "), 0);
      EXPECT_GT(CountOf(log, "Hire units budget = "), 0);
      const std::vector<int> levels = ResearchedLevels(log);
      ASSERT_FALSE(levels.empty()) << "a realm with a magic building researches";
      EXPECT_EQ(levels.front(), 1) << "the first research is of level 1";
      EXPECT_TRUE(OnServer<bool>(game,
                                 [&]
                                 {
                                   CKelServerLogic* logic = Logic(game);
                                   for (int i = 0; i < logic->GetPlayerSlotCount(); ++i)
                                   {
                                     if (!PlayerOwnsBuildingOf(logic->GetScenarioMap(),
                                                               logic->GetPlayerSlot(i)->playerId,
                                                               LBuildingCategory::L_HEAL))
                                     {
                                       return false;
                                     }
                                   }
                                   return true;
                                 }))
          << "every realm builds its healers";
    }
    EXPECT_EQ(FailedActions(), std::set<std::string>{});
  }
  EXPECT_GT(grown, 0) << "cities grow";
}

// A game saved at turn 10 holds every computer player's memory in its
// computer players' block; loaded again, each finds its own and the game
// goes on turn after turn.
TEST_F(ComputerPlayerGame, SavedAtTurnTenAndReloadedGoesOn)
{
  std::vector<std::string> ids;
  {
    CGameHarness game;
    StartAndLeave(game, (RootDir() / "Exports" / "fourcrowns.sg").string(), true);
    RunUntilTurn(game, 10);
    ASSERT_TRUE(OnServer<bool>(game, [&] { return Logic(game)->SaveGame("turn ten", 0); }));
    ids = OnServer<std::vector<std::string>>(game,
                                             [&]
                                             {
                                               std::vector<std::string> texts;
                                               for (int i = 0; i < Logic(game)->GetPlayerSlotCount(); ++i)
                                               {
                                                 char text[16];
                                                 texts.emplace_back(
                                                     Logic(game)->GetPlayerSlot(i)->playerId.ToString(text));
                                               }
                                               return texts;
                                             });
  }
  const std::string saved = (m_dir / "saves" / "turn ten.sg").string();
  CSaveDescriptionBlock block;
  CKelmoraID scenario;
  ASSERT_TRUE(ReadSaveFileHeader(saved.c_str(), &scenario, block.Data()));
  const unsigned char* area = block.AiArea();
  EXPECT_EQ(std::memcmp(area, "AISAVE", 7), 0);
  EXPECT_EQ(area[8], CAi::kSaveVersion);
  std::set<std::string> slots;
  for (int slot = 0; slot < CAi::kSaveSlots; ++slot)
  {
    const char* text = reinterpret_cast<const char*>(area + CAi::kSlotsOffset + slot * CAi::kSlotSize);
    if (*text != 0)
    {
      slots.insert(std::string(text));
    }
  }
  EXPECT_EQ(slots, std::set<std::string>(ids.begin(), ids.end()));

  std::ofstream(m_dir / "AiLog.log").close();
  CGameHarness again;
  StartAndLeave(again, saved, false);
  RunUntilTurn(again, 13);
  const std::string log = AiLog();
  EXPECT_EQ(CountOf(log, "did not load previous data"), 0) << log.substr(0, 2000);
  for (const std::string& player : PlayerNames(again))
  {
    EXPECT_EQ(CountOf(log, "END OF TURN 12 For " + player + " "), 1) << player;
  }
}

// The experience bonus of the difficulty: at average (no bonus) the units
// in the computer players' cities gain nothing without battles; at very
// hard they gain twice the bonus share of their next level each turn.
TEST_F(ComputerPlayerGame, ExperienceBonusFollowsTheDifficulty)
{
  struct Case
  {
    const LDifficultyLevel* difficulty;
    bool gains;
  };
  for (const Case& c :
       {Case{&LDifficultyLevel::L_AVERAGE, false}, Case{&LDifficultyLevel::L_VERY_HARD, true}})
  {
    SCOPED_TRACE(c.gains);
    CGameHarness game;
    StartAndLeave(game, (RootDir() / "Exports" / "fourcrowns.sg").string(), true, c.difficulty);
    RunUntilTurn(game, 4);
    const int experience = OnServer<int>(
        game,
        [&]
        {
          const IKelmoraObjectMap* map = Logic(game)->GetScenarioMap();
          const CFortificationList* cities = GetFortificationList(map);
          int sum = 0;
          for (auto it = cities->Begin(); it != cities->End(); ++it)
          {
            const CFortification* city = FindObjectAs<CFortification>(map, &*it);
            const CKelUnitGroup* group = city->GetGroup();
            for (int i = 0; city->GetOwnerId() != nullptr && group != nullptr && i < group->GetUnitCount(map);
                 ++i)
            {
              sum += FindObjectAs<CKelUnit>(map, group->GetUnitId(i))->GetXp();
            }
          }
          return sum;
        });
    EXPECT_EQ(experience > 0, c.gains) << experience;
  }
}
}
