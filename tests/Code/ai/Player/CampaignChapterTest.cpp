#include "ComputerPlayerGame.h"
#include "GameHarness.h"
#include "TestPaths.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

using namespace zvtest;

namespace
{
// A chapter of a race campaign: its exported map, its campaign and the race
// that plays it.
struct CampaignChapter
{
  const char* file;
  const char* campaign;
  const LRaceCategory* race;
};

// A first chapter takes a new player ten turns at least: a computer player
// in the lord's place, which spends the start's gold on a full stack at
// once, is not through it sooner. Its games are played to this turn.
constexpr int kFirstChapterFewestTurns = 10;
constexpr int kFirstChapterTurnLimit = 25;
// The turn limit of the chapters' measuring games.
constexpr int kChapterGameTurnLimit = 150;

class CampaignChapterGame : public ComputerPlayerGame
{
protected:
  // A new game of the chapter from the seed, the lord's side handed to a
  // computer player (with the computer players' own stack rules) as the
  // foe's is, played until a side wins or the limit; the turn it ended and
  // whether the lord won.
  // exports: the folder of the exported maps, the tree's own when empty.
  std::pair<int, bool> PlayChapter(const CampaignChapter& chapter, unsigned seed, int limit,
                                   const std::string& exports = "")
  {
    CGameHarness game;
    game.StepServerFromTest();
    // The chapter's start draws from the seed too, not from the games before.
    SeedEveryRandom(seed);
    const std::filesystem::path folder =
        exports.empty() ? RootDir() / "Exports" : std::filesystem::path(exports);
    const std::string path = (folder / chapter.file).string();
    EXPECT_TRUE(game.Start(
        new CKelServerBuilderFull(path.c_str(), CKelmoraID(chapter.campaign), 1, true, false, false, 1)));
    EXPECT_TRUE(game.EnterAsWarrior(*chapter.race));
    EXPECT_TRUE(game.Settle());
    EXPECT_TRUE(game.RunOnServer([&] { SeedEveryRandom(seed); }));
    game.LeaveSession();
    const int turn = RunUntil(game, limit, true);
    const bool won =
        OnServer<bool>(game,
                       [&]
                       {
                         const CKelmoraID* winner = Logic(game)->GetWinner();
                         return winner != nullptr && *winner == Logic(game)->GetPlayerSlot(0)->playerId;
                       });
    return {turn, won};
  }

  // Moves the computer players' log of the last game to the path.
  void KeepLog(const std::filesystem::path& path)
  {
    std::filesystem::copy_file(m_dir / "AiLog.log", path, std::filesystem::copy_options::overwrite_existing);
    std::ofstream(m_dir / "AiLog.log", std::ios::trunc).close();
  }
};

const CampaignChapter kFirstChapters[] = {
    {"campaign1_1.sg", "C000CC0001", &LRaceCategory::L_HUMAN},
    {"campaign2_1.sg", "C000CC0002", &LRaceCategory::L_HUMAN},
    {"campaign3_1.sg", "C000CC0003", &LRaceCategory::L_DWARF},
    {"campaign4_1.sg", "C000CC0004", &LRaceCategory::L_HERETIC},
    {"campaign5_1.sg", "C000CC0005", &LRaceCategory::L_UNDEAD},
};

// The introduction and the first chapter of every race campaign last: a
// computer player in the lord's place, with the stack rules and the start's
// gold the computer players play with, does not take the chapter's goal in
// its first days' march (the goal's band holds a fresh full stack off). That
// the starting army played with care wins each of them in ten to twenty
// turns, FirstChapterPlay (test_Server) shows through the requests.
TEST_F(CampaignChapterGame, NoFirstChapterIsOverInItsFirstDays)
{
  for (const CampaignChapter& chapter : kFirstChapters)
  {
    SCOPED_TRACE(chapter.file);
    const std::pair<int, bool> end = PlayChapter(chapter, 11, kFirstChapterTurnLimit);
    std::printf("%s: turn %d, %s\n", chapter.file, end.first, end.second ? "won" : "not won");
    EXPECT_GE(end.first, kFirstChapterFewestTurns)
        << (end.second ? "won" : "lost") << " on turn " << end.first;
  }
}

// The finales that had been lost or over too soon in their seeded games
// (docs/content.md, "The finales"): played by computer players from the
// seed, each lasts longer than its campaign's third chapter, and the lord
// wins it by the limit where it must. The Court's lord had lost on turn 35
// with the lord's usual start, and on turn 24 of this seed while a mage
// lord, who summons Ironshells every turn, led the Holds; the Holds' lord
// had no winner by turn 150, and the Crown's first company had walked into
// Cindergrave on turn 9.
TEST_F(CampaignChapterGame, MendedFinalesAreContestsTheLordWins)
{
  const struct
  {
    CampaignChapter chapter;
    unsigned seed;
    int fewestTurns;
    int limit;
    bool lordWins;
  } cases[] = {
      {{"campaign5_4.sg", "C000CC0005", &LRaceCategory::L_UNDEAD}, 110, 16, kChapterGameTurnLimit, true},
      {{"campaign3_4.sg", "C000CC0003", &LRaceCategory::L_DWARF}, 101, 11, kChapterGameTurnLimit, true},
      {{"campaign2_4.sg", "C000CC0002", &LRaceCategory::L_HUMAN}, 101, 11, 11, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.chapter.file);
    const std::pair<int, bool> end = PlayChapter(c.chapter, c.seed, c.limit);
    EXPECT_GE(end.first, c.fewestTurns) << (end.second ? "won" : "lost") << " on turn " << end.first;
    if (c.lordWins)
    {
      EXPECT_TRUE(end.second) << "turn " << end.first;
    }
  }
}

// Every chapter played by computer players only, for a person to measure
// (docs/content.md): ZV_CHAPTER_GAMES seeds per chapter, one line a game;
// with ZV_CHAPTER_FILES, only the chapters whose file name holds it
// ("_4" the finales, "campaign5_4" the Pale Court's); the seeds run from
// ZV_CHAPTER_SEED (100) up, so that a series can be shared out; the maps
// come from ZV_CHAPTER_EXPORTS when set (a folder of maps exported by
// mkscenario), so that a changed chapter can be measured beside the built;
// with ZV_CHAPTER_LOGS, each game's computer player log is kept in that
// folder.
TEST_F(CampaignChapterGame, ChapterGamesFromTheEnvironment)
{
  const char* countText = std::getenv("ZV_CHAPTER_GAMES");
  const int count = countText != nullptr ? std::atoi(countText) : 0;
  if (count <= 0)
  {
    GTEST_SKIP() << "ZV_CHAPTER_GAMES is not set";
  }
  const char* filesText = std::getenv("ZV_CHAPTER_FILES");
  const std::string files = filesText != nullptr ? filesText : "";
  const char* seedText = std::getenv("ZV_CHAPTER_SEED");
  const unsigned firstSeed =
      seedText != nullptr && *seedText != 0 ? static_cast<unsigned>(std::atoi(seedText)) : 100u;
  const char* exportsText = std::getenv("ZV_CHAPTER_EXPORTS");
  const std::string exports = exportsText != nullptr ? exportsText : "";
  const char* logsText = std::getenv("ZV_CHAPTER_LOGS");
  const std::string logs = logsText != nullptr ? logsText : "";
  const LRaceCategory* races[] = {&LRaceCategory::L_HUMAN, &LRaceCategory::L_DWARF, &LRaceCategory::L_HERETIC,
                                  &LRaceCategory::L_UNDEAD};
  for (int campaign = 2; campaign <= 5; ++campaign)
  {
    for (int number = 1; number <= 4; ++number)
    {
      const std::string file = "campaign" + std::to_string(campaign) + "_" + std::to_string(number) + ".sg";
      const std::string id = "C000CC000" + std::to_string(campaign);
      if (file.find(files) == std::string::npos)
      {
        continue;
      }
      for (int i = 0; i < count; ++i)
      {
        const unsigned seed = firstSeed + static_cast<unsigned>(i);
        const std::pair<int, bool> end = PlayChapter({file.c_str(), id.c_str(), races[campaign - 2]}, seed,
                                                     kChapterGameTurnLimit, exports);
        std::printf("chapter %s seed %u turns %d %s\n", file.c_str(), seed, end.first,
                    end.second ? "won" : "not won");
        if (!logs.empty())
        {
          KeepLog(std::filesystem::path(logs) / (file + "-seed" + std::to_string(seed) + ".log"));
        }
      }
    }
  }
}
}
