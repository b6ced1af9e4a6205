#pragma once

#include "SkirmishGame.h"

#include "Network2/NetIds.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddCapitalBuilding.h"
#include "Scenario/Visitors/Stacks/CVisitorLeaderUpgradeCount.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Actions/StackEngagement.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/Relations.h"

#include <functional>
#include <optional>
#include <string>

namespace zvtest
{
// Item types of the sample game data used by the player actions.
inline const CKelmoraID kSword("G000IG0004");
inline const CKelmoraID kAxe("G000IG0005");
inline const CKelmoraID kHealPotion("G000IG0006");
inline const CKelmoraID kRevivePotion("G000IG0008");
// A wand of the sample game data, and the leader upgrade that lets a
// leader use wands and scrolls.
inline const CKelmoraID kWand("G000IG0029");
inline const CKelmoraID kWandUse("G000UM0062");
// The humans' noble.
inline const CKelmoraID kHumanNoble("G000UU1201");
// The warrior lord's first leader upgrade.
inline const CKelmoraID kWarriorUpgrade("G000UM0061");
// The warrior lord's gift of the second level.
inline const CKelmoraID kWarriorSecondUpgrade("G000UM0069");
// The healers' buildings of the four races.
inline const CKelmoraID kHealBuildings[] = {CKelmoraID("G000BB0016"), CKelmoraID("G000BB0033"),
                                            CKelmoraID("G000BB0050"), CKelmoraID("G000BB0067")};

// The skirmish with what the stack, item and diplomacy actions need at
// hand: every read and change of the server's objects runs on its thread,
// and a change made there reaches the client through a refresh.
class PlayerActionsGame : public SkirmishGame
{
protected:
  CKelmoraScenarioMap& Map() { return *Logic()->GetScenarioMap(); }

  // Runs the change on the server and refreshes the named objects.
  void Change(const std::function<void(CKelmoraScenarioMap&)>& change,
              std::initializer_list<CKelmoraID> refresh)
  {
    ASSERT_TRUE(m_game.RunOnServer(
        [&]
        {
          change(Map());
          for (const CKelmoraID& id : refresh)
          {
            Logic()->SendRefreshObject(id, 0);
          }
          // Whatever else the change touched (lists, buildings) reaches the
          // client too.
          Logic()->SendScenarioObjects(kNetSingleClientId);
        }));
    ASSERT_TRUE(m_game.Settle());
  }

  // A new item of the type in the holder's inventory.
  CKelmoraID MakeItem(const CKelmoraID& holder, const CKelmoraID& type)
  {
    CKelmoraID item;
    Change(
        [&](CKelmoraScenarioMap& map)
        {
          item = GetItemList(&map)->MakeNewId();
          EXPECT_TRUE(ApplyCreateItem(holder, type, &map, 1));
        },
        {holder});
    return item;
  }

  std::string Snapshot()
  {
    return OnServer<std::string>([](CKelmoraScenarioMap& map) { return SnapshotScenario(map); });
  }

  int CountLines(const std::string& line) const
  {
    const std::vector<std::string> lines = m_environment->Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  CKelmoraID UnitAt(const CKelmoraID& holder, int position)
  {
    return OnServer<CKelmoraID>(
        [&](CKelmoraScenarioMap& map)
        {
          const CKelmoraID* unit = GetUnitGroup(&map, holder)->GetUnitIdAt(position);
          return unit != nullptr ? *unit : CKelmoraID();
        });
  }

  int Hp(const CKelmoraID& unit)
  {
    return OnServer<int>([&](CKelmoraScenarioMap& map)
                         { return FindObjectAs<CKelUnit>(&map, &unit)->GetHp(); });
  }

  int Gold(const CKelmoraID& player)
  {
    return OnServer<int>([&](CKelmoraScenarioMap& map)
                         { return FindPlayer(&map, player)->GetBank().Get(0); });
  }

  bool Holds(const CKelmoraID& holder, const CKelmoraID& item)
  {
    return OnServer<bool>(
        [&](CKelmoraScenarioMap& map)
        {
          const CKelInventory* inventory = GetInventoryOf(holder, &map);
          return inventory != nullptr && inventory->FindItem(item) >= 0;
        });
  }

  // The first stack of the computer player; one is made when it has none.
  CKelmoraID BotStack()
  {
    if (!FirstBotStack().IsValid())
    {
      Change([&](CKelmoraScenarioMap& map) { MakeStack(map, m_bot, {20, 20}); }, {});
    }
    return FirstBotStack();
  }

  CKelmoraID FirstBotStack()
  {
    return OnServer<CKelmoraID>(
        [&](CKelmoraScenarioMap& map)
        {
          const CKelStackList* stacks = GetStackList(&map);
          for (auto it = stacks->Begin(); it != stacks->End(); ++it)
          {
            if (CKelmoraID::Equal(Stack(map, *it)->GetOwnerId(), &m_bot))
            {
              return *it;
            }
          }
          return CKelmoraID();
        });
  }

  // A new stack of the host led by a noble (or a leader of the type), on a
  // cell beside the target (a stack, city, ruin or site).
  CKelmoraID NobleBeside(const CKelmoraID& target, const CKelmoraID& leader = kHumanNoble)
  {
    CKelmoraID made;
    Change(
        [&](CKelmoraScenarioMap& map)
        {
          const IMapElement* element = FindObjectAs<IMapElement>(&map, &target);
          ASSERT_NE(element, nullptr);
          const MapPosition at = *element->GetPosition();
          const MapSize size = *element->GetSize();
          const bool site = FindObjectAs<CKelSite>(&map, &target) != nullptr;
          for (int y = at.y - 1; y <= at.y + size.height && !made.IsValid(); ++y)
          {
            for (int x = at.x - 1; x <= at.x + size.width && !made.IsValid(); ++x)
            {
              const CKelmoraID stack = MakeStackOf(map, leader, m_host, {x, y});
              if (!stack.IsValid())
              {
                continue;
              }
              if (site ? IsStackNextToSite(&map, stack, target) : IsTargetAdjacent(&map, stack, target))
              {
                made = stack;
              }
              else
              {
                ApplyEraseStack(stack, &map, 1);
              }
            }
          }
        },
        {});
    EXPECT_TRUE(made.IsValid()) << "no cell beside the target takes a stack";
    return made;
  }

  // A new stack of the type's leader for the player on the cell, or the
  // invalid identifier when the cell takes none.
  static CKelmoraID MakeStackOf(CKelmoraScenarioMap& map, const CKelmoraID& type, const CKelmoraID& player,
                                const MapPosition& cell)
  {
    const CKelStackList* stacks = GetStackList(&map);
    const std::vector<CKelmoraID> before(stacks->Begin(), stacks->End());
    if (!ApplyCreateStack(type, cell, CTurnNumber(0), &map, 1))
    {
      return CKelmoraID();
    }
    for (auto it = stacks->Begin(); it != stacks->End(); ++it)
    {
      if (std::find(before.begin(), before.end(), *it) == before.end())
      {
        const CKelmoraID made = *it;
        ApplyChangeStackOwner(made, &player, &map, 1);
        return made;
      }
    }
    return CKelmoraID();
  }

  // The map rules offer the noble its actions against the target.
  void OfferNoble(const CKelmoraID& noble, const CKelmoraID& target)
  {
    EXPECT_TRUE(BotActs(
        [&](CServerActions& actions)
        {
          const CKelmoraID leader = *Stack(Map(), noble)->GetLeaderId();
          return actions.NobleChooseAction(noble, leader, target);
        }));
  }

  // The host's capital gets a healers' building.
  void GiveHealers()
  {
    Change(
        [&](CKelmoraScenarioMap& map)
        {
          bool added = false;
          for (const CKelmoraID& building : kHealBuildings)
          {
            added = added || ApplyPlayerAddCapitalBuilding(m_host, building, CTurnNumber(0), &map, 1);
          }
          EXPECT_TRUE(added);
        },
        {m_host});
  }

  // The two sides at peace, so that they may trade and ally.
  void MakePeace()
  {
    ASSERT_TRUE(m_game.RunOnServer(
        [&]
        {
          SetRelation(&Map(), m_host, m_bot, 100);
          Logic()->SendRefreshObject(ContainerId(&Map(), CKelmoraScenario::DIPLO), 0);
        }));
    ASSERT_TRUE(m_game.Settle());
  }

  bool Allied()
  {
    return OnServer<bool>(
        [&](CKelmoraScenarioMap& map)
        { return GetDiplomacy(&map)->IsAlliance(LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD); });
  }

  bool HasSpy(const CKelmoraID& player, const CKelmoraID& spied)
  {
    return OnServer<bool>([&](CKelmoraScenarioMap& map) { return FindPlayer(&map, player)->HasSpy(spied); });
  }

  // The first cell on which the check allows the cast, or none.
  std::optional<MapPosition> FindCell(const std::function<int(const MapPosition&)>& check)
  {
    std::optional<MapPosition> found;
    EXPECT_TRUE(m_game.RunOnServer(
        [&]
        {
          for (int y = 0; y < 64 && !found; ++y)
          {
            for (int x = 0; x < 64 && !found; ++x)
            {
              if (check({x, y}) == kCastAllowed)
              {
                found = MapPosition{x, y};
              }
            }
          }
        }));
    return found;
  }

  // An action of the computer player, through the facade as it plays.
  bool BotActs(const std::function<bool(CServerActions&)>& action)
  {
    bool result = false;
    EXPECT_TRUE(m_game.RunOnServer([&] { result = action(*Logic()->GetActions()); }));
    EXPECT_TRUE(m_game.Settle());
    return result;
  }
};
}
