/*
 * Drives the chat codes of a skirmish end to end: a word typed by the host goes to the server as a
 * chat message, and the tests look at the server's map, the count of played cheat commands and the
 * chat bytes that come back. The fixture's message hook collects those bytes in m_chat, which
 * Heard searches, while small helpers read units and fog on the server. A code must count as one
 * cheat command and be announced; near misses, and the same words in a network game, must leave
 * the scenario snapshot unchanged. The computer player's bonuses are called directly as server
 * actions and bypass the chat.
 */
#include "PlayerActionsGame.h"

#include "Client/Chat/CKelChatMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Data/Units/IUsSoldier.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeBuildingConstruction.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Server/Actions/Codes/ChatCodes.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/UnitLookups.h"

#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// %CHEAT% gives way to the word as typed, so "RunFarNow" is announced as "The code RunFarNow was
// used."
const char* const kAnnouncement = "The code %CHEAT% was used.";

// The host types into the chat of the skirmish; the game's text for the
// announcement is that of the content.
class ChatCodes : public PlayerActionsGame
{
protected:
  void SetUp() override
  {
    PlayerActionsGame::SetUp();
    m_environment->SetInterfaceText("X005TA0395", kAnnouncement);
    // Installed after the base SetUp, so m_chat holds nothing sent while the game was being set
    // up.
    m_game.SetMessageHook(
        [this](const char* name, const unsigned char* bytes, int size)
        {
          if (std::string(name) == CKelChatMsg::kMsgName)
          {
            // The size is passed because a raw message may hold zero bytes, at which a plain C
            // string would end.
            m_chat.emplace_back(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
          }
        });
  }

  void Type(const char* text)
  {
    ky_vector<LRaceCategory> recipients;
    recipients.push_back(LRaceCategory::L_HUMAN);
    CKelChatMsg chat(recipients, LRaceCategory::L_HUMAN, 0, text, "Edda");
    Request(chat);
  }

  // Whether a chat line the client received holds the text.
  bool Heard(const std::string& text) const
  {
    // Looks through every line since the test began, as m_chat is not emptied between words.
    return std::any_of(m_chat.begin(), m_chat.end(),
                       [&](const std::string& bytes) { return bytes.find(text) != std::string::npos; });
  }

  CKelmoraID WalkerUnit(int position) { return UnitAt(m_walker, position); }

  CKelmoraID Leader(const CKelmoraID& stack)
  {
    return OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, stack)->GetLeaderId(); });
  }

  int MaxHp(const CKelmoraID& unit)
  {
    // Read from the soldier and not from the unit's current hit points, so comparing it with Hp
    // shows whether a wound is healed.
    return OnServer<int>([&](CKelmoraScenarioMap& map)
                         { return GetUnitSoldier(FindObjectAs<CKelUnit>(&map, &unit))->GetHitPoints(); });
  }

  bool Fogged(const MapPosition& cell)
  {
    return OnServer<bool>(
        [&](CKelmoraScenarioMap& map)
        {
          bool fog = false;
          // A failed lookup must fail the test here; otherwise fog would stay false and pass for a
          // lifted veil.
          EXPECT_TRUE(GetPlayerFogMap(&map, m_host)->GetFog(&fog, cell));
          return fog;
        });
  }

  std::vector<std::string> m_chat;
};

// Every code word typed in single play: the announcement replaces the line
// and the effect follows at once for the host; the client's copy follows.
TEST_F(ChatCodes, EachCodeTakesEffect)
{
  MakePeace();
  const CKelmoraID leader = Leader(m_walker);
  const CKelmoraID raiderLeader = Leader(m_raider);
  const MapPosition far = OnServer<MapPosition>(
      [](CKelmoraScenarioMap& map)
      {
        // Cells count from 0, so a map of size 48 has its last corner at 47, 47.
        const int last = GetScenarioInfo(&map)->GetMapSize() - 1;
        return MapPosition{last, last};
      });
  // Gives the codes something to undo: a wounded leader, a dead one, a changed move allowance and
  // a construction turn of 1. On an untouched map the healing check, for one, would pass even if
  // its code did nothing.
  Change(
      [&](CKelmoraScenarioMap& map)
      {
        ApplyChangeUnitHP(leader, -3, &map, 1);
        ApplyChangeUnitHP(raiderLeader, -9999, &map, 1);
        ApplyChangeStackMoveAllowance(m_walker, 4, &map, 1);
        ApplyPlayerChangeBuildingConstruction(m_host, CTurnNumber(1), &map, 1);
      },
      {leader, raiderLeader, m_walker, m_host});
  struct Case
  {
    const char* word;
    std::function<void()> check;
  };
  // The rows share one game, so their order matters: darkness must undo the lifted veil, and the
  // war row can only show that alliance and spy are gone because earlier rows made them. The first
  // two words are not in capitals, which shows that case is ignored.
  const Case cases[] = {
      {"tosscoinsup",
       [&]
       {
         for (int kind = 0; kind < CCurrency::kKinds; ++kind)
         {
           EXPECT_EQ(Bank().Get(kind), 5000);
         }
       }},
      {"RunFarNow",
       [&]
       {
         EXPECT_EQ(Movement(m_walker),
                   OnServer<int>([&](CKelmoraScenarioMap& map)
                                 { return Stack(map, m_walker)->GetLeaderMoveAllowance(&map); }));
       }},
      {"GROWMIGHTYARMS", [&] { EXPECT_EQ(Hp(leader), MaxHp(leader)); }},
      {"RISEUPAGAINTODAYPLZ", [&] { EXPECT_GT(Hp(raiderLeader), 0); }},
      {"LIFTTHEVEILZZ", [&] { EXPECT_FALSE(Fogged(far)); }},
      {"DARKNESSFALLSONMAPSXX",
       [&]
       {
         EXPECT_TRUE(Fogged(far));
         // Darkness spares the cell where the host's own stack stands.
         EXPECT_FALSE(Fogged(Cell(m_walker)));
       }},
      {"WATCHINGTHEMALLDAYS", [&] { EXPECT_TRUE(HasSpy(m_host, m_bot)); }},
      {"RAISEMORETOWERSNW",
       [&]
       {
         EXPECT_TRUE(OnServer<bool>(
             [&](CKelmoraScenarioMap& map)
             {
               const CTurnNumber* turn = FindPlayer(&map, m_host)->GetConstructionTurn();
               return turn == nullptr || turn->Get() == 0;
             }));
       }},
      {"ALLYWITH?", [&] { EXPECT_TRUE(Allied()); }},
      {"WARFAREWITHALLTRIBES",
       [&]
       {
         EXPECT_FALSE(Allied());
         EXPECT_FALSE(HasSpy(m_host, m_bot));
       }},
      {"PEACEFORMANKX", [&] { EXPECT_FALSE(Allied()); }},
      {"LEVELSKIP",
       [&]
       {
         const CKelmoraID unit = raiderLeader;
         EXPECT_TRUE(OnServer<bool>(
             [&](CKelmoraScenarioMap& map)
             {
               const CKelUnit* u = FindObjectAs<CKelUnit>(&map, &unit);
               const IUsSoldier* soldier = GetUnitSoldier(u);
               // The experience ends one point short of the next level, for example 99 where 100
               // is needed; a leader already at the scenario's highest level passes too.
               return u->GetXp() == soldier->GetXpNext() - 1 ||
                      soldier->GetLevel() >= GetScenarioInfo(&map)->GetMaxLeaderLevel();
             }));
       }},
      {"VANISHFROMSIGHT",
       [&]
       {
         EXPECT_TRUE(
             OnServer<bool>([&](CKelmoraScenarioMap& map) { return Stack(map, m_walker)->IsInvisible(); }));
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.word);
    // Counted anew for each word, since the commands of earlier rows stay in the total.
    const int cheats = CountPlayed(kCmdCheat);
    Type(c.word);
    EXPECT_EQ(CountPlayed(kCmdCheat), cheats + 1);
    EXPECT_TRUE(Heard(std::string("The code ") + c.word + " was used."));
    c.check();
  }
}

// Near misses are ordinary chat lines: nothing happens and the line goes
// out as typed.
TEST_F(ChatCodes, OtherTextsAreChat)
{
  // Taken once before the loop, so a change by any of the four texts shows in the final
  // comparison.
  const std::string snapshot = Snapshot();
  // A leading blank, a trailing blank and a missing ending: the text is neither trimmed nor
  // matched by its beginning.
  for (const char* text : {" TOSSCOINSUP", "TOSSCOINSUP ", "TOSSCOIN", "hello"})
  {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsChatCheatCode(text));
    Type(text);
    EXPECT_TRUE(Heard(text));
  }
  EXPECT_EQ(CountPlayed(kCmdCheat), 0);
  EXPECT_EQ(Snapshot(), snapshot);
}

// The host in slot 0 wins, or loses to the player of slot 1, by a word.
TEST_F(ChatCodes, WinAndLose)
{
  for (const bool win : {true, false})
  {
    SCOPED_TRACE(win ? "win" : "lose");
    if (!win)
    {
      // The first word has already decided the game, so losing needs a fresh one; the pair keeps
      // the framework's own SetUp and TearDown calls balanced.
      TearDown();
      SetUp();
    }
    Type(win ? "IAMTHEGREATESTX" : "SADLYDEFEATED");
    // With no winner yet this yields a default id, which matches neither player expected below.
    const CKelmoraID winner = OnServer<CKelmoraID>(
        [&](CKelmoraScenarioMap&)
        { return Logic()->GetWinner() != nullptr ? *Logic()->GetWinner() : CKelmoraID(); });
    EXPECT_EQ(winner, win ? m_host
                          : OnServer<CKelmoraID>([&](CKelmoraScenarioMap&)
                                                 { return Logic()->GetPlayerSlot(1)->playerId; }));
  }
}

// The computer players' bonus: a bank replaced, experience granted and
// refreshed; an empty list refreshes nothing.
TEST_F(ChatCodes, ComputerPlayerBonuses)
{
  const CKelmoraID foreign = BotStack();
  const CKelmoraID leader = Leader(foreign);
  const size_t refreshes = m_game.refreshTypes.size();
  // The action succeeds even with an empty list, so only the unchanged number of refreshes shows
  // that it did nothing.
  EXPECT_TRUE(BotActs([&](CServerActions& actions) { return actions.AiCheatUnitXP(m_bot, {}); }));
  EXPECT_EQ(m_game.refreshTypes.size(), refreshes);
  const int xp =
      OnServer<int>([&](CKelmoraScenarioMap& map) { return FindObjectAs<CKelUnit>(&map, &leader)->GetXp(); });
  EXPECT_TRUE(BotActs(
      [&](CServerActions& actions) {
        return actions.AiCheatUnitXP(m_bot, {AiBonusEntry{foreign, leader, 5}});
      }));
  EXPECT_EQ(
      OnServer<int>([&](CKelmoraScenarioMap& map) { return FindObjectAs<CKelUnit>(&map, &leader)->GetXp(); }),
      xp + 5);
  CCurrency bank;
  bank.Clear();
  bank.Set(0, 1234);
  EXPECT_TRUE(BotActs([&](CServerActions& actions) { return actions.AiCheatResource(m_bot, bank); }));
  // Exactly 1234, not the earlier gold plus 1234: the bank is replaced, not added to.
  EXPECT_EQ(Gold(m_bot), 1234);
  EXPECT_EQ(CountPlayed(kCmdCheat), 0);
  ExpectCacheEqualsServer();
}

// In a network game the words are only words.
class NetworkChatCodes : public ChatCodes
{
protected:
  bool NetworkGame() const override { return true; }
};

// In single play these words grant gold, place a spy and win the game, so the unchanged snapshot
// comes from the kind of game and not from a misspelt word.
TEST_F(NetworkChatCodes, HaveNoEffect)
{
  const std::string snapshot = Snapshot();
  for (const char* word : {"TOSSCOINSUP", "WATCHINGTHEMALLDAYS", "IAMTHEGREATESTX"})
  {
    SCOPED_TRACE(word);
    Type(word);
    EXPECT_TRUE(Heard(word));
    EXPECT_FALSE(Heard("was used."));
  }
  EXPECT_EQ(CountPlayed(kCmdCheat), 0);
  EXPECT_EQ(Snapshot(), snapshot);
}
}
