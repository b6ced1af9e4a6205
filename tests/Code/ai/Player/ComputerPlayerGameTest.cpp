#include "ComputerPlayerGame.h"
#include "GameHarness.h"
#include "ScenarioFixture.h"
#include "TestPaths.h"

#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusDiffLevelMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/CAiAttitudes.h"
#include "Data/World/CAiAttitudesTable.h"
#include "Data/World/CGlobalVariables.h"
#include "Data/World/TBuildingType.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Ai/AiFactory.h"
#include "Server/Ai/IAi.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/Income.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "ai/Player/CAi.h"
#include "ai/Player/CAiLogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{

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

// On every sample skirmish map four computer players run twenty turns (or
// until one takes a capital): each
// begins and ends every turn in its log, spends its bank on its garrisons,
// leaders, cities and healers, and never asks for what the rules refuse.
TEST_F(ComputerPlayerGame, TwentyTurnsOnEachSampleMap)
{
  int grown = 0;
  for (const char* name : {"emberfall.sg", "fourcrowns.sg", "ashenfork.sg", "greatmarch.sg"})
  {
    SCOPED_TRACE(name);
    std::ofstream(m_dir / "AiLog.log").close();
    {
      CGameHarness game;
      // At the easy level, where no capital is besieged; the host's start
      // bonus may still take a capital before the twentieth turn, and the
      // turns up to the last one ended count.
      // Seeded, so that the games do not follow from the tests run before.
      const unsigned seed = 2;
      StartAndLeave(game, (RootDir() / "Exports" / name).string(), true, &LDifficultyLevel::L_EASY, &seed);
      const int turns = std::min(20, RunUntil(game, 21, true) - 1);
      const std::vector<std::string> names = PlayerNames(game);
      const std::string log = AiLog();
      for (const std::string& player : names)
      {
        SCOPED_TRACE(player);
        for (int turn = 1; turn <= turns; ++turn)
        {
          // The host's computer player takes its first turn over halfway,
          // without the turn's beginning.
          const int begun = turn == 1 && player == names.front() ? 0 : 1;
          EXPECT_EQ(CountOf(log, "BEGINING OF TURN " + std::to_string(turn) + " For " + player + " "), begun)
              << turn;
          EXPECT_EQ(CountOf(log, "END OF TURN " + std::to_string(turn) + " For " + player + " "), 1) << turn;
        }
        EXPECT_GT(CountOf(PerfLog(), "," + player + ",0"), turns * 8);
      }
      // A realm that spends on the cities it takes may not afford a
      // building in twenty turns; one that builds begins with its healers.
      const std::map<std::string, std::string> first = FirstBuildings(log);
      EXPECT_FALSE(first.empty()) << "a realm builds";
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
      const auto ownsBuildingOf = [&](const LBuildingCategory& kind, bool builders)
      {
        return OnServer<std::set<std::string>>(
            game,
            [&]
            {
              std::set<std::string> owners;
              CKelServerLogic* logic = Logic(game);
              for (int i = 0; i < logic->GetPlayerSlotCount(); ++i)
              {
                const std::string& player = names[static_cast<std::size_t>(i)];
                if ((!builders || first.count(player) != 0) &&
                    PlayerOwnsBuildingOf(logic->GetScenarioMap(), logic->GetPlayerSlot(i)->playerId, kind))
                {
                  owners.insert(player);
                }
              }
              return owners;
            });
      };
      if (!ownsBuildingOf(LBuildingCategory::L_MAGIC, false).empty())
      {
        const std::vector<int> levels = ResearchedLevels(log);
        ASSERT_FALSE(levels.empty()) << "a realm with a magic building researches";
        EXPECT_EQ(levels.front(), 1) << "the first research is of level 1";
      }
      std::set<std::string> builders;
      for (const auto& entry : first)
      {
        builders.insert(entry.first);
      }
      EXPECT_EQ(ownsBuildingOf(LBuildingCategory::L_HEAL, true), builders) << "every builder has its healers";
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

// A computer player that also notes every unit of every battle it is shown
// the start of: the units that fought.
class BattleWatchingAi : public ForwardingAi
{
public:
  BattleWatchingAi(IAi* ai, std::shared_ptr<std::set<CKelmoraID>> fought)
      : ForwardingAi(ai), m_fought(std::move(fought))
  {
  }

  bool WantsCommand(int type) const override
  {
    return type == kCmdBattleStart || ForwardingAi::WantsCommand(type);
  }
  void OnCommand(const CCommandMsg& command) override
  {
    CBattleState state;
    if (command.GetType() == kCmdBattleStart &&
        state.Read(static_cast<const CCmdBattleStartMsg&>(command).GetState()))
    {
      for (const BattleUnitEntry& entry : state.GetUnitEntries())
      {
        m_fought->insert(entry.unitId);
      }
    }
    if (ForwardingAi::WantsCommand(command.GetType()))
    {
      ForwardingAi::OnCommand(command);
    }
  }

private:
  std::shared_ptr<std::set<CKelmoraID>> m_fought;
};

// The experience bonus of the difficulty: at average (no bonus) the units
// in the computer players' capitals that fought no battle gain nothing; at
// very hard they gain twice the bonus share of their next level each turn.
// The units that fought are left out, whatever the map brings them to.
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
    auto fought = std::make_shared<std::set<CKelmoraID>>();
    m_makeAi = [fought](IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
                        const unsigned char* saved) -> IAi*
    { return new BattleWatchingAi(new CAi(map, actions, player, saved), fought); };
    CGameHarness game;
    // Seeded, so that the tests run before this one do not choose what the
    // computer players hire, and with a seed under which the capitals still
    // hold hired units at the fourth turn (a guardian gains no experience;
    // seeded before the game starts too, seed 2 left none).
    const unsigned seed = 3u;
    StartAndLeave(game, (RootDir() / "Exports" / "fourcrowns.sg").string(), true, c.difficulty, &seed);
    RunUntilTurn(game, 4);
    const std::pair<int, int> unfought = OnServer<std::pair<int, int>>(
        game,
        [&]
        {
          const IKelmoraObjectMap* map = Logic(game)->GetScenarioMap();
          const CFortificationList* cities = GetFortificationList(map);
          std::pair<int, int> units{0, 0};
          for (auto it = cities->Begin(); it != cities->End(); ++it)
          {
            const CCapital* city = FindObjectAs<CCapital>(map, &*it);
            const CKelUnitGroup* group = city != nullptr ? city->GetGroup() : nullptr;
            for (int i = 0; group != nullptr && city->GetOwnerId() != nullptr && i < group->GetUnitCount(map);
                 ++i)
            {
              if (fought->count(*group->GetUnitId(i)) == 0)
              {
                ++units.first;
                units.second += FindObjectAs<CKelUnit>(map, group->GetUnitId(i))->GetXp();
              }
            }
          }
          return units;
        });
    ASSERT_GT(unfought.first, 0) << "the capitals keep units that fought no battle";
    EXPECT_EQ(unfought.second > 0, c.gains) << unfought.second;
  }
}

// The difficulty chosen before the game reaches the server and gives what
// it gives at each of the four levels: the person's starting bank raised
// by the level's multiplier, and the computer player's income of its first
// turn paid again by its attitude's share for the level.
TEST_F(ComputerPlayerGame, EveryDifficultyGivesItsBonuses)
{
  const CGlobalData* data = CGlobalData::Get();
  ASSERT_TRUE(data != nullptr && data->GetGlobalVariables() != nullptr && data->GetAiAttitudes() != nullptr);
  std::set<int> aiGold;
  for (const LDifficultyLevel* level : {&LDifficultyLevel::L_EASY, &LDifficultyLevel::L_AVERAGE,
                                        &LDifficultyLevel::L_HARD, &LDifficultyLevel::L_VERY_HARD})
  {
    SCOPED_TRACE(level->GetId());
    CGameHarness game;
    const unsigned seed = 5u;
    struct Seen
    {
      int difficulty = 0;
      int personGold = 0;
      int personIncome = 0;
      int aiIncome = 0;
      int aiShare = 0;
      std::string aiName;
    };
    // The person moves first: its turn has begun, the computer player's not.
    Seen seen;
    const auto look = [&]
    {
      seen = OnServer<Seen>(game,
                            [&]
                            {
                              const IKelmoraObjectMap* map = Logic(game)->GetScenarioMap();
                              Seen now;
                              now.difficulty = GetScenarioInfo(map)->GetGameDifficulty().GetId();
                              const CKelPlayer* person = FindPlayerByRace(LRaceCategory::L_HUMAN, map);
                              const CKelPlayer* ai = FindPlayerByRace(LRaceCategory::L_UNDEAD, map);
                              now.personGold = person->GetBank().Get(0);
                              now.personIncome = ComputePlayerIncome(map, *person->GetId()).Get(0);
                              now.aiIncome = ComputePlayerIncome(map, *ai->GetId()).Get(0);
                              now.aiShare =
                                  data->GetAiAttitudes()->Find(*ai->GetAttitude())->GetIncomeBonus(*level);
                              now.aiName = ai->GetName();
                              return now;
                            });
    };
    StartAndLeave(game, (RootDir() / "Exports" / "emberfall.sg").string(), true, level, &seed, look);
    EXPECT_EQ(seen.difficulty, level->GetId());
    const int bonus = data->GetGlobalVariables()->GetBonus(*level);
    EXPECT_EQ(seen.personGold, std::min(200 * bonus, 9999) + seen.personIncome);
    RunUntilTurn(game, 2);
    const std::regex first("BEGINING OF TURN 1 For " + seen.aiName + " \nBank = G(\\d{4})");
    std::smatch match;
    const std::string log = AiLog();
    ASSERT_TRUE(std::regex_search(log, match, first));
    const int gold = std::stoi(match[1]);
    EXPECT_EQ(gold, 200 + static_cast<int>(seen.aiIncome * ((100 + seen.aiShare) * 0.01)));
    aiGold.insert(gold);
  }
  EXPECT_GT(aiGold.size(), 1u) << "the levels give the computer players different incomes";
}

// A computer player that never takes a step.
class IdleAi : public ForwardingAi
{
public:
  using ForwardingAi::ForwardingAi;
  bool Step() override { return false; }
};

// The watchdog of these games: computer players that never act send no
// command, and the game fails within the bound instead of running on.
TEST_F(ComputerPlayerGame, TheWatchdogFailsAGameThatSendsNothing)
{
  m_makeAi = [](IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
                const unsigned char* saved) -> IAi*
  { return new IdleAi(new CAi(map, actions, player, saved)); };
  CGameHarness game;
  StartAndLeave(game, (RootDir() / "Exports" / "fourcrowns.sg").string(), true);
  testing::TestPartResultArray failures;
  {
    testing::ScopedFakeTestPartResultReporter intercept(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    EXPECT_EQ(RunUntil(game, 3, false), 1);
  }
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("no command sent for 600 steps"),
            std::string::npos)
      << failures.GetTestPartResult(0).message();
  EXPECT_EQ(m_longestSilence, kMaxStepsWithoutCommand);
}
}

// A game played from a seed takes the same course whatever games the
// process played before it: nothing of an earlier game outlives it (the
// turn order and the lords' names drawn at its start included).
TEST_F(ComputerPlayerGame, AGameDoesNotFollowFromTheGamesBefore)
{
  const auto play = [&](const char* name)
  {
    std::ofstream(m_dir / "AiLog.log").close();
    CGameHarness game;
    const unsigned seed = 3;
    StartAndLeave(game, (RootDir() / "Exports" / name).string(), true, &LDifficultyLevel::L_AVERAGE, &seed);
    RunUntilTurn(game, 8);
    // The log up to the eighth turn, which may have begun when the game
    // stopped.
    std::string log = AiLog();
    log.erase(std::min(log.find("BEGINING OF TURN 8 "), log.size()));
    log.erase(log.find_last_not_of(" \n") + 1);
    return log;
  };
  const std::string alone = play("fourcrowns.sg");
  ASSERT_NE(alone.find("END OF TURN 7 "), std::string::npos);
  play("greatmarch.sg");
  const std::string again = play("fourcrowns.sg");
  std::size_t at = 0;
  while (at < alone.size() && at < again.size() && alone[at] == again[at])
  {
    ++at;
  }
  const std::size_t line = alone.rfind('\n', at) == std::string::npos ? 0 : alone.rfind('\n', at) + 1;
  EXPECT_TRUE(again == alone) << "alone:\n"
                              << alone.substr(line, 200) << "\nafter another game:\n"
                              << again.substr(line, 200);
}
