#include "ComputerPlayerFixture.h"
#include "ObjectFixtures.h"
#include "VisitorFixture.h"

#include "Base/CCurrency.h"
#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Spells/CVisitorDelCast.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/SpellChecks.h"
#include "ai/Managers/CAiSpellCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// The human lord of the fixture's game (slot 0, whose turn it is) with every
// spell of the game data known, a full bank, and no casts yet this turn.
class AiSpellCasting : public ComputerPlayer
{
protected:
  IKelmoraObjectMap* Map() { return Logic()->GetScenarioMap(); }

  // 9000 of every kind: more than any spell costs.
  static CCurrency Plenty()
  {
    CCurrency amount;
    amount.Clear();
    for (int kind = 0; kind < CCurrency::kKinds; ++kind)
    {
      amount.Set(kind, 9000);
    }
    return amount;
  }

  const CTurnNumber& Turn() { return GetScenarioInfo(Map())->GetCurrentTurn(); }

  // Every spell of the game data, by id.
  static std::vector<CKelmoraID> AllSpells()
  {
    std::vector<CKelmoraID> spells;
    for (const auto& entry : *CGlobalData::Get()->GetSpells())
    {
      if (dynamic_cast<const TStrategicSpell*>(entry.second) != nullptr)
      {
        spells.push_back(entry.first);
      }
    }
    return spells;
  }

  void KnowEverySpellAndFillTheBank()
  {
    for (const CKelmoraID& spell : AllSpells())
    {
      ApplyPlayerAddKnownSpell(Player(0), spell, Turn(), Map(), kChange);
    }
    ASSERT_TRUE(ApplyChangePlayerBank(Player(0), Plenty(), Map(), kChange));
  }

  // Forgets every cast of the lord (as the turn's end does with those that
  // ran out), so that every spell may be cast again this turn.
  void ForgetCasts() { ASSERT_TRUE(ApplyDelCast(Player(0), CTurnNumber(9999), Map(), kChange)); }

  // Summons around the target as the computer player does, with a budget
  // that pays for anything; true when a spell was cast.
  static bool CastSummon(CAi& ai, const MapPosition& target)
  {
    CCurrency budget = Plenty();
    return TryCastCategories(&budget, ai.GetContext(), nullptr, target, {&LSpellCategory::L_SUMMON}, true);
  }

  std::set<CKelmoraID> StackIds()
  {
    const CKelStackList* stacks = GetStackList(Map());
    return std::set<CKelmoraID>(stacks->begin(), stacks->end());
  }

  // The unit type of the stack's leader, as text.
  std::string LeaderTypeOf(const CKelmoraID& stackId)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(Map(), &stackId);
    const CKelUnit* leader = stack != nullptr ? stack->FindLeader(Map()) : nullptr;
    const CKelmoraID* type = leader != nullptr ? leader->GetUnitType()->GetId() : nullptr;
    return type != nullptr ? IdText(*type) : "";
  }

  MapPosition CapitalCorner()
  {
    const CCapital* capital = GetPlayerCapital(Player(0), Map());
    return GetFortificationCorner(*capital->GetId(), Map());
  }
};

// The spells of the category that the game data tags for the human race.
std::vector<CKelmoraID> HumanSpellsOf(const LSpellCategory& category)
{
  std::vector<CKelmoraID> spells;
  for (const auto& entry : *CGlobalData::Get()->GetSpells())
  {
    const auto* spell = dynamic_cast<const TStrategicSpell*>(entry.second);
    if (spell != nullptr && spell->GetCategory() == category &&
        spell->GetAiCategory() == LAiSpellCategory::L_AIS_HUMAN)
    {
      spells.push_back(entry.first);
    }
  }
  return spells;
}

// A human lord who knows every spell of every race and can pay for them
// all summons, turn after turn, only the summons tagged for its own race,
// however the draws fall; it casts each of them.
TEST_F(AiSpellCasting, OnlySpellsTaggedForTheCastersRaceAreCast)
{
  OnServer(
      [&]
      {
        KnowEverySpellAndFillTheBank();
        std::unique_ptr<CAi> ai = MakeAi(0, nullptr);
        const MapPosition target = CapitalCorner();
        std::set<std::string> cast;
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u})
        {
          SeedRandom(seed);
          ForgetCasts();
          const std::set<CKelmoraID> before = StackIds();
          while (CastSummon(*ai, target))
          {
          }
          for (const CKelmoraID& id : StackIds())
          {
            if (before.count(id) == 0)
            {
              cast.insert(LeaderTypeOf(id));
              ASSERT_TRUE(ApplyEraseStack(id, Map(), kChange));
            }
          }
        }
        std::set<std::string> own;
        for (const CKelmoraID& spell : HumanSpellsOf(LSpellCategory::L_SUMMON))
        {
          own.insert(IdText(*GetGlobalSpell(spell)->GetUnitId()));
        }
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(cast, own) << "the summoned units are those of the human summons";
      });
}

// Around a target some cells are taken (stacks stand there, the capital
// covers others): the summon goes onto one of the cells left open, whichever
// they are, and onto no other.
TEST_F(AiSpellCasting, ASummonGoesOnlyOntoAnOpenCell)
{
  struct Case
  {
    const char* name;
    // Which of the open cells around the target stay open, by their place
    // in the ring's order; the others are taken by stacks.
    std::vector<std::size_t> open;
    unsigned seed;
  };
  const std::vector<Case> cases = {{"the first open cell", {0}, 1},
                                   {"the last open cell", {99}, 2},
                                   {"two cells apart", {1, 3}, 3},
                                   {"one cell, another draw", {2}, 4}};
  OnServer(
      [&]
      {
        KnowEverySpellAndFillTheBank();
        std::unique_ptr<CAi> ai = MakeAi(0, nullptr);
        const MapPosition target = CapitalCorner();
        const std::vector<CKelmoraID> summons = HumanSpellsOf(LSpellCategory::L_SUMMON);
        ASSERT_FALSE(summons.empty());
        for (const Case& c : cases)
        {
          SCOPED_TRACE(c.name);
          ForgetCasts();
          std::vector<MapPosition> ring;
          for (const MapPosition& offset : SummonRing())
          {
            const MapPosition cell{target.x + offset.x, target.y + offset.y};
            if (CheckSpellCast(summons.front(), Player(0), cell, Map()) == kCastAllowed)
            {
              ring.push_back(cell);
            }
          }
          ASSERT_GE(ring.size(), 5u) << "too few open cells around the target";
          std::set<MapPosition, MapRowOrder> open;
          for (std::size_t place : c.open)
          {
            open.insert(ring[std::min(place, ring.size() - 1)]);
          }
          const std::set<CKelmoraID> before = StackIds();
          for (const MapPosition& cell : ring)
          {
            if (open.count(cell) == 0)
            {
              ASSERT_TRUE(ApplyCreateStack(*GetGlobalSpell(summons.front())->GetUnitId(), cell, Turn(), Map(),
                                           kChange));
            }
          }
          const std::set<CKelmoraID> blockers = StackIds();
          SeedRandom(c.seed);
          EXPECT_TRUE(CastSummon(*ai, target)) << "a summon is cast";
          int summoned = 0;
          for (const CKelmoraID& id : StackIds())
          {
            if (blockers.count(id) == 0)
            {
              ++summoned;
              const CKelStack* stack = FindObjectAs<CKelStack>(Map(), &id);
              EXPECT_EQ(open.count(*stack->GetPosition()), 1u)
                  << "summoned at " << stack->GetPosition()->x << "," << stack->GetPosition()->y;
            }
          }
          EXPECT_EQ(summoned, 1);
          for (const CKelmoraID& id : StackIds())
          {
            if (before.count(id) == 0)
            {
              ASSERT_TRUE(ApplyEraseStack(id, Map(), kChange));
            }
          }
        }
      });
}
}
