#include "PlayerActionsGame.h"

#include "Client/Requests/CCastWandScrollMsg.h"
#include "Client/Requests/CSpellCastMsg.h"
#include "Client/Requests/CSpellResearchMsg.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Players/SpellResearch.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/Modifiers.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/WandScrollChecks.h"

#include <optional>

using namespace zvtest;

namespace
{
// The spells of the sample game data.
const char* const kSpells[] = {
    "G000SS0001", "G000SS0002", "G000SS0003", "G000SS0004", "G000SS0005", "G000SS0006", "G000SS0007",
    "G000SS0010", "G000SS0011", "G000SS0012", "G000SS0013", "G000SS0014", "G000SS0015", "G000SS0020",
    "G000SS0021", "G000SS0022", "G000SS0023", "G000SS0024", "G000SS0025", "G000SS0026", "G000SS0030",
    "G000SS0031", "G000SS0032", "G000SS0033", "G000SS0034", "G000SS0035", "G000SS0040", "G000SS0041",
    "G000SS0042", "G000SS0043", "G000SS0044", "G000SS0045", "G000SS0046", "G000SS0047"};
const CKelmoraID kScroll("G000IG0026");
// The magic buildings of the four races.
const char* const kMagicBuildings[] = {"G000BB0017", "G000BB0034", "G000BB0051", "G000BB0068"};

std::string Text(const CKelmoraID& id)
{
  char text[16] = {};
  return id.ToString(text);
}

class SpellActions : public PlayerActionsGame
{
protected:
  // The host sees the whole map, a computer player's stack stands in it,
  // and the host's bank holds every kind of money.
  void SetUp() override
  {
    PlayerActionsGame::SetUp();
    BotStack();
    Change(
        [&](CKelmoraScenarioMap& map)
        {
          SetFogRectangle(&map, m_host, false, MapRect{0, 0, 256, 256}, 0);
          CCurrency bank;
          bank.Clear();
          for (int kind = 0; kind < CCurrency::kKinds; ++kind)
          {
            bank.Set(kind, 5000);
          }
          ApplyChangePlayerBank(m_host, bank, &map, 1);
        },
        {m_host});
  }
};

// One spell of each category the host's lord may cast: each known spell is
// cast on a cell where it is allowed, takes effect and is paid.
TEST_F(SpellActions, CastOneOfEachCategory)
{
  std::vector<CKelmoraID> chosen;
  ASSERT_TRUE(m_game.RunOnServer(
      [&]
      {
        const CKelPlayer* host = FindPlayer(&Map(), m_host);
        std::vector<const LSpellCategory*> seen;
        for (const char* text : kSpells)
        {
          const CKelmoraID id(text);
          const TStrategicSpell* spell = GetGlobalSpell(id);
          if (spell == nullptr || spell->GetCastingCost(*host->GetLordId()) == nullptr ||
              std::find(seen.begin(), seen.end(), &spell->GetCategory()) != seen.end())
          {
            continue;
          }
          seen.push_back(&spell->GetCategory());
          chosen.push_back(id);
          ApplyPlayerAddKnownSpell(m_host, id, CTurnNumber(0), &Map(), 1);
        }
      }));
  ASSERT_GE(chosen.size(), 5u);
  Change([](CKelmoraScenarioMap&) {}, {});
  int cast = 0;
  for (const CKelmoraID& spell : chosen)
  {
    SCOPED_TRACE(Text(spell));
    const std::optional<MapPosition> cell =
        FindCell([&](const MapPosition& at) { return CheckSpellCast(spell, m_host, at, &Map()); });
    if (!cell)
    {
      continue;
    }
    const int failures = CountLines("Action SpellCast failed.\n");
    const CCurrency before = Bank();
    CSpellCastMsg request(spell, POINT{cell->x, cell->y});
    Request(request);
    EXPECT_EQ(CountLines("Action SpellCast failed.\n"), failures);
    EXPECT_FALSE(Bank() == before);
    // The cast is recorded: the same spell is not cast again this turn.
    const std::string snapshot = Snapshot();
    Request(request);
    EXPECT_EQ(CountLines("Action SpellCast failed.\n"), failures + 1);
    EXPECT_EQ(Snapshot(), snapshot);
    ++cast;
    EndTurn();
  }
  EXPECT_GE(cast, 5);
}

// Research: a spell the host may research is learned and paid; a cast of a
// known spell with too little mana changes nothing.
TEST_F(SpellActions, ResearchAndTooLittleMana)
{
  std::vector<CKelmoraID> researchable;
  Change(
      [&](CKelmoraScenarioMap& map)
      {
        for (const char* building : kMagicBuildings)
        {
          ApplyPlayerAddCapitalBuilding(m_host, CKelmoraID(building), CTurnNumber(0), &map, 1);
        }
        GetResearchableSpells(&researchable, &map, m_host);
      },
      {m_host});
  ASSERT_FALSE(researchable.empty());
  const CKelmoraID spell = researchable.front();
  const CCurrency before = Bank();
  CSpellResearchMsg research(spell);
  Request(research);
  EXPECT_TRUE(
      OnServer<bool>([&](CKelmoraScenarioMap& map)
                     { return GetPlayerKnownSpells(FindPlayer(&map, m_host), &map)->Contains(spell); }));
  EXPECT_FALSE(Bank() == before);

  Change(
      [&](CKelmoraScenarioMap& map)
      {
        CCurrency gold;
        gold.Clear();
        gold.Set(0, 5000);
        ApplyChangePlayerBank(m_host, gold, &map, 1);
      },
      {m_host});
  const std::string snapshot = Snapshot();
  CSpellCastMsg cast(spell, POINT{1, 1});
  Request(cast);
  EXPECT_TRUE(m_environment->HasLine("Action SpellCast failed.\n"));
  EXPECT_EQ(Snapshot(), snapshot);
}

// A scroll is used up by its cast; a wand stays with the stack.
TEST_F(SpellActions, WandAndScroll)
{
  // The walker's leader learns to use wands and scrolls.
  const CKelmoraID leader =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, m_walker)->GetLeaderId(); });
  Change([&](CKelmoraScenarioMap& map) { ASSERT_TRUE(AddUnitModifier(&map, leader, kWandUse)); }, {leader});
  for (const CKelmoraID& type : {kScroll, kWand})
  {
    SCOPED_TRACE(Text(type));
    const CKelmoraID item = MakeItem(m_walker, type);
    const std::optional<MapPosition> cell =
        FindCell([&](const MapPosition& at) { return CheckWandScrollCast(item, m_walker, at, &Map()); });
    ASSERT_TRUE(cell.has_value());
    const int failures = CountLines("Action CastWandScroll failed.\n");
    CCastWandScrollMsg use(m_walker, m_walker, item, POINT{cell->x, cell->y});
    Request(use);
    EXPECT_EQ(CountLines("Action CastWandScroll failed.\n"), failures);
    EXPECT_EQ(Holds(m_walker, item), type == kWand);
    EndTurn();
  }
}
}
