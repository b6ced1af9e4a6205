#include "ComputerPlayerGame.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Server/Ai/CEndTurnBot.h"
#include "Server/Ai/IAi.h"
#include "Server/Logic/CKelServerLogic.h"
#include "ai/Player/CAi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

using namespace zvtest;

namespace
{
// The sample skirmish maps a person picks from.
constexpr const char* kSkirmishMaps[] = {"emberfall.sg", "ashenfork.sg", "fourcrowns.sg", "greatmarch.sg"};

// A skirmish of a person (the Crown's lord) against one computer player at
// the average level: the first other lord is the computer player, the
// lords of the bigger maps beyond it only end their turns.
class SkirmishAgainstComputer : public ComputerPlayerGame
{
protected:
  void SetUp() override
  {
    ComputerPlayerGame::SetUp();
    m_makeAi = [this](IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
                      const unsigned char* saved) -> IAi*
    {
      const LRaceCategory* race = GetPlayerRaceCategory(player, map);
      if (race != nullptr && *race == LRaceCategory::L_HUMAN)
      {
        return MakePerson(map, actions, player);
      }
      if (!m_foe)
      {
        m_foe = player;
        return new CAi(map, actions, player, saved);
      }
      return new CEndTurnBot(map, actions, player);
    };
  }

  // The person's player.
  virtual IAi* MakePerson(IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player)
  {
    return new CEndTurnBot(map, actions, player);
  }

  // Plays the map from the seed at the average level until a lord wins or
  // the turn limit: the turn it ended and the winner, if any.
  std::pair<int, std::optional<CKelmoraID>> Play(const char* name, unsigned seed, int limit)
  {
    m_foe.reset();
    std::ofstream(m_dir / "AiLog.log").close();
    CGameHarness game;
    StartAndLeave(game, (RootDir() / "Exports" / name).string(), true, &LDifficultyLevel::L_AVERAGE, &seed);
    const int turn = RunUntil(game, limit, true);
    const std::optional<CKelmoraID> winner = OnServer<std::optional<CKelmoraID>>(
        game,
        [&]() -> std::optional<CKelmoraID>
        {
          const CKelmoraID* id = Logic(game)->GetWinner();
          return id != nullptr ? std::optional<CKelmoraID>(*id) : std::nullopt;
        });
    m_person = OnServer<CKelmoraID>(game, [&] { return Logic(game)->GetPlayerSlot(0)->playerId; });
    return {turn, winner};
  }

  std::optional<CKelmoraID> m_foe;
  CKelmoraID m_person;
};

unsigned SeedFromEnvironment(unsigned fallback)
{
  const char* text = std::getenv("ZV_SKIRMISH_SEED");
  return text != nullptr && *text != 0 ? static_cast<unsigned>(std::atoi(text)) : fallback;
}

// A person who only ends turns loses within 60 turns on every sample map:
// the computer player takes a capital.
TEST_F(SkirmishAgainstComputer, APersonWhoOnlyEndsTurnsLoses)
{
  for (const char* name : kSkirmishMaps)
  {
    SCOPED_TRACE(name);
    const auto [turn, winner] = Play(name, SeedFromEnvironment(3), 60);
    std::cout << name << ": turn " << turn
              << (winner ? (*winner == *m_foe ? ", the computer player won" : ", another won")
                         : ", no winner")
              << "\n";
    if (std::getenv("ZV_SKIRMISH_LOG") != nullptr)
    {
      std::ofstream(std::string(std::getenv("ZV_SKIRMISH_LOG")) + "-" + name + ".log") << AiLog();
    }
    ASSERT_TRUE(winner.has_value()) << "no winner by turn " << turn;
    EXPECT_TRUE(*winner == *m_foe);
    EXPECT_LE(turn, 60);
  }
}
}
