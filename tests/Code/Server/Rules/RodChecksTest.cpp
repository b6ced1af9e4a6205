/*
 * Tests the checks that decide whether a stack's leader may plant a rod on a cell, down to the
 * exact code of each refusal. In RodCodes each row rebuilds the scenario, runs its own set-up on
 * the fixture and then asks for the stack m_planter points to at that moment. The second test
 * calls the single checks with ids that are not a player's stack and shows which of them need an
 * owner.
 */
#include "CheckFixture.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Spells/CVisitorCreateRod.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/RodChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using zvtest::VisitorPlayer;

// Undead leaders of the sample data: one that plants rods, one that does
// not. A rod costs 100 gold.
const CKelmoraID kRodLeader("G000UU4104");
const CKelmoraID kPlainLeader("G000UU4101");

// Player 1's rod planter stands at (10, 30); village 1 of player 1 covers
// (8, 8) and (9, 9), village 3 (24, 8) and (25, 9).
constexpr MapPosition kPlanter{10, 30};

// The cases' set-ups change the fixture, so all of it is open to them.
class RodChecks : public ::testing::Test
{
public:
  void SetUp() override
  {
    m_map = zvtest::MakeRulesScenario();
    // Exactly the price of a rod, so the plain case can just pay and a single gold less is
    // refused.
    zvtest::SetBank(*m_map, 1, "G0100");
    m_planter = zvtest::AddPlacedStack(*m_map, 10, kRodLeader, 1, kPlanter);
  }

  // Only the changed map matters here; the set of touched cells is dropped.
  void MakeLand(const LTerrainCategory& terrain, const MapPosition& cell)
  {
    MapPositionSet touched;
    ASSERT_TRUE(GetKelmoraMap(m_map.get())->ChangeTerrain(terrain, {cell}, &touched, m_map.get()));
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  // Points to a stack that belongs to m_map, so it is valid only until the next SetUp. Set-ups may
  // aim it at another stack.
  CKelStack* m_planter = nullptr;
};

// Every code of planting a rod, each from the rule that gives it first.
TEST_F(RodChecks, RodCodes)
{
  using Setup = std::function<void(RodChecks&)>;
  // Does nothing but can be called; calling an empty std::function would throw.
  const Setup none = [](RodChecks&) {};
  // A row without a set-up uses the planter at (10, 30). Where adjacency is not asked, the answer
  // for a distant cell comes from the cell itself: (10, 10) is refused because it touches village
  // 1 at (9, 9).
  const struct
  {
    const char* name;
    Setup setup;
    MapPosition cell;
    bool adjacent;
    int code;
  } cases[] = {
      {"next to the planter", none, {11, 31}, true, kCastAllowed},
      {"on the planter's own cell, where it stands", none, kPlanter, true, kRodBadCell},
      {"three cells away", none, {13, 30}, true, kRodNotAdjacent},
      {"three cells away, adjacency not asked", none, {13, 30}, false, kCastAllowed},
      {"a leader without the skill",
       [](RodChecks& t) {
         // The new stack has its own free cell beside it, so only the missing skill can cause the
         // refusal.
         t.m_planter = zvtest::AddPlacedStack(*t.m_map, 11, kPlainLeader, 1, {40, 40});
       },
       {40, 41},
       true,
       kRodNoAbility},
      {"a dead leader",
       [](RodChecks& t)
       {
         // Taking all current hit points kills the leader but leaves the stack in place.
         CKelUnit* leader = t.m_planter->FindLeader(t.m_map.get());
         ASSERT_TRUE(leader->ChangeHp(nullptr, -leader->GetHp()));
       },
       {11, 30},
       true,
       kRodLeaderDead},
      {"no movement left",
       [](RodChecks& t) { ASSERT_TRUE(t.m_planter->ChangeMovement(t.m_map.get(), -100)); },
       {11, 30},
       true,
       kRodNoMovement},
      {"inside a city",
       [](RodChecks& t)
       {
         const CKelmoraID villageId = zvtest::VisitorVillage(3);
         auto* village = FindObjectAs<CFortification>(t.m_map.get(), &villageId);
         // The stack starts on the city's cell and then both sides are told: the city takes the
         // stack in and the stack notes the city. The cell (24, 10) touches the city, so the
         // expected code also shows that being inside is checked before the cell.
         t.m_planter = zvtest::AddPlacedStack(*t.m_map, 11, kRodLeader, 1, *village->GetPosition());
         ASSERT_TRUE(village->EnterStack(t.m_map.get(), nullptr, *t.m_planter->GetId()));
         ASSERT_TRUE(t.m_planter->EnterFortification(t.m_map.get(), nullptr, villageId));
       },
       {24, 10},
       true,
       kRodInside},
      {"too poor",
       [](RodChecks& t) { zvtest::SetBank(*t.m_map, 1, "G0099:W9999"); },
       {11, 30},
       true,
       kRodCannotPay},
      {"off the map", none, {-1, 30}, false, kRodBadCell},
      {"touching a city", none, {10, 10}, false, kRodBadCell},
      {"a rod two cells away",
       [](RodChecks& t) {
         // (13, 32) is two cells from (11, 30) in both directions, which is too close. A rod at
         // (14, 30), three cells off, is allowed below.
         ASSERT_TRUE(ApplyCreateRod(VisitorPlayer(2), {13, 32}, t.m_map.get(), 1));
       },
       {11, 30},
       true,
       kRodTooClose},
      {"one's own rod on the cell",
       [](RodChecks& t) {
         ASSERT_TRUE(ApplyCreateRod(VisitorPlayer(1), {11, 30}, t.m_map.get(), 1));
       },
       {11, 30},
       true,
       kRodTooClose},
      {"a rod three cells away",
       [](RodChecks& t) {
         ASSERT_TRUE(ApplyCreateRod(VisitorPlayer(2), {14, 30}, t.m_map.get(), 1));
       },
       {11, 30},
       true,
       kCastAllowed},
      {"land of an ally",
       [](RodChecks& t)
       {
         // Human land is player 2's. It is refused only together with the alliance made next; the
         // following row has the same land without the alliance and is allowed.
         t.MakeLand(LTerrainCategory::L_HU, {11, 30});
         ASSERT_TRUE(ApplyDiploAlliance(VisitorPlayer(1), VisitorPlayer(2), true, t.m_map.get(), 1));
       },
       {11, 30},
       true,
       kRodAlliedLand},
      {"land of a player not allied",
       [](RodChecks& t) {
         t.MakeLand(LTerrainCategory::L_HU, {11, 30});
       },
       {11, 30},
       true,
       kCastAllowed},
      {"own land",
       [](RodChecks& t) {
         t.MakeLand(LTerrainCategory::L_UN, {11, 30});
       },
       {11, 30},
       true,
       kCastAllowed},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetUp();
    // Must run after SetUp, which would undo its changes, and before m_planter is read, which it
    // may replace.
    c.setup(*this);
    EXPECT_EQ(CheckLeaderDropRod(*m_planter->GetId(), c.cell, m_map.get(), c.adjacent), c.code);
  }
}

TEST_F(RodChecks, SingleChecksRefuseWhatIsNoOwnedStack)
{
  // Owner 0 means no player. The leader itself can plant rods, so what is refused below is the
  // missing owner.
  const CKelStack* ownerless = zvtest::AddPlacedStack(*m_map, 11, kRodLeader, 0, {40, 40});
  for (const CKelmoraID& id : {*ownerless->GetId(), VisitorPlayer(1), zvtest::VisitorVillage(1)})
  {
    EXPECT_EQ(CheckLeaderDropRod(id, {40, 41}, m_map.get(), true), kCastInvalid);
    EXPECT_EQ(CheckRodSpot(id, {40, 41}, m_map.get()), kCastInvalid);
    EXPECT_EQ(CheckRodAdjacent(id, {40, 41}, m_map.get()), kCastInvalid);
  }
  // The leader's own check does not ask for an owner and accepts the stack that the checks above
  // refused.
  EXPECT_EQ(CheckRodLeader(*ownerless->GetId(), m_map.get(), true), kCastAllowed);
  EXPECT_EQ(CheckRodLeader(VisitorPlayer(1), m_map.get(), true), kCastInvalid);
  // This check takes the id of the player who pays, not that of the stack.
  EXPECT_EQ(CheckCanAffordRod(zvtest::VisitorStack(1), m_map.get()), kCastInvalid);
  EXPECT_EQ(CheckCanAffordRod(VisitorPlayer(1), m_map.get()), kCastAllowed);
}
}
