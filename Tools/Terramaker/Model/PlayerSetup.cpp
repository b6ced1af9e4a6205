/*
 * Adds a complete player to a scenario: the player object, its capital with guardian, leader stack
 * and items, its diplomacy and its starting bank. AddNewPlayer drives the steps in an order they
 * depend on: the player needs an identifier before a capital can belong to it, the capital must be
 * in the map before units and items go into it, and the player must be listed before diplomacy is
 * paired. FindPlayableLord checks the game data before anything is created; a later failure
 * returns false and leaves the earlier steps in place.
 */
#include "Terramaker/Model/PlayerSetup.h"

#include "Base/CCurrency.h"
#include "Base/Random.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/CRaceLeaderNames.h"
#include "Data/Races/CRacePlayerDesc.h"
#include "Data/Races/TLordType.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStackInside.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitName.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/EditorIds.h"

#include <memory>

namespace terramaker
{
namespace
{
constexpr int kGuardianPlace = 2;
constexpr int kFaceCount = 4;
constexpr int kStartGold = 100;

IUsUnit* FindUnitType(const CKelmoraID& id)
{
  return FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), id);
}

// A race outside these four is refused here, which makes FindPlayableLord fail while the map is
// still untouched.
bool IsPlayableRace(const LRaceCategory& race)
{
  return race.IsBound() && (race == LRaceCategory::L_HUMAN || race == LRaceCategory::L_DWARF ||
                            race == LRaceCategory::L_HERETIC || race == LRaceCategory::L_UNDEAD);
}

int Draw(int count)
{
  // A negative count becomes 0 instead of wrapping round to a huge unsigned number.
  return static_cast<int>(RandomCrt(count > 0 ? static_cast<unsigned>(count) : 0u));
}

// The player's name, description, face and lord, drawn from its race.
bool DrawPlayer(CKelPlayer& player, const TLordType& lord, const TRaceType& race)
{
  // All three draws are made before the first setter runs, so a setter that fails does not change
  // how many random numbers are used up.
  const int name = Draw(race.GetLeaderNames().GetCount());
  const int description = Draw(race.GetPlayerDesc().GetCount());
  const int face = Draw(kFaceCount);
  const char* drawnName = race.GetLeaderNames().FindName(name, true);
  const char* drawnDescription = race.GetPlayerDesc().Get(description);
  // A name or description missing from the race's tables becomes an empty text and does not stop
  // the player from being made.
  return player.SetLord(nullptr, *lord.GetId()) &&
         player.SetName(nullptr, drawnName != nullptr ? drawnName : "") &&
         player.SetDescription(nullptr, drawnDescription != nullptr ? drawnDescription : "") &&
         player.SetFace(nullptr, face);
}

// The capital of the new player, on its race's land, in the map, its list
// and the plan.
CCapital* BuildCapital(IKelmoraObjectMap* map, const PlayerContainers& into, const CKelPlayer& player,
                       const LRaceCategory& race, const MapPosition& cell)
{
  // One above the highest listed index: with fortifications 1, 2 and 7 in the list the capital
  // gets 8, not the free 3.
  const CKelmoraID id = NextListedId(*into.forts, map, CFortification::kIdType);
  auto capital = std::make_unique<CCapital>(&id);
  CKelmoraMap* terrain = GetKelmoraMap(map);
  MapPositionSet cells;
  MapPositionSet touched;
  for (int y = cell.y; y < cell.y + kCapitalSide; ++y)
  {
    for (int x = cell.x; x < cell.x + kCapitalSide; ++x)
    {
      cells.insert({x, y});
    }
  }
  // Until the insertion below, the capital belongs to the unique_ptr, so a failure here deletes
  // it. The land is painted last, once the capital has accepted its cell and owner.
  if (terrain == nullptr || !capital->InitNew(map, cell) || !capital->SetOwnerId(player.GetId()) ||
      !terrain->ChangeTerrain(RaceToTerrain(race), cells, &touched, map))
  {
    return nullptr;
  }
  CCapital* placed = InsertNewObject(map, std::move(capital));
  // The map owns the capital from here on. If the list or the plan refuses it, the result is null
  // although the object remains in the map.
  return placed != nullptr && into.forts->Add(map, nullptr, id) && into.plan->AddElement(placed) ? placed
                                                                                                 : nullptr;
}

// The stack inside the capital, led by the race's first leader, whose
// leader then takes a name of its race and sex.
bool BuildCapitalStack(IKelmoraObjectMap* map, const CCapital& capital, const TRaceType& race,
                       const CTurnNumber& turn)
{
  // The outcome is kept for the return at the end; what decides whether naming goes ahead is that
  // the capital now has a stack with a leader.
  const bool created =
      ApplyCreateStackInside(race.GetLeader(1), *capital.GetId(), turn, map, CScenarioVisitor::kChange);
  const CKelStack* stack = FindObjectAs<CKelStack>(map, capital.GetStackId());
  if (stack == nullptr || stack->GetLeaderId() == nullptr)
  {
    return false;
  }
  // The name comes from the race of the leader's own unit type, looked up separately from the
  // player's race.
  const IUsSoldier* leader = CastToSoldier(FindUnitType(race.GetLeader(1)));
  const TRaceType* leaderRace =
      leader != nullptr ? FindRecord<TRaceType>(LoadedTable(&CGlobalData::GetRaces), *leader->GetRaceId())
                        : nullptr;
  if (leaderRace != nullptr)
  {
    const int start = Draw(leaderRace->GetLeaderNames().GetCount());
    // Naming is optional: without a race record or a fitting name the leader keeps the name it was
    // created with, and the result does not change.
    if (const char* name = leaderRace->GetLeaderNames().FindName(start, leader->IsMale()))
    {
      ApplyChangeUnitName(*stack->GetLeaderId(), name, map, CScenarioVisitor::kChange);
    }
  }
  return created;
}

bool AddDiplomacy(IKelmoraObjectMap* map, const CKelPlayerList& players, const CKelPlayer& player,
                  const LRaceCategory& race)
{
  CKelDiplomacy* diplomacy = GetDiplomacy(map);
  if (diplomacy == nullptr)
  {
    return false;
  }
  for (const CKelmoraID& other : players)
  {
    const LRaceCategory* otherRace = GetPlayerRaceCategory(other, map);
    // The new player is already in the list and must not be paired with itself. With three players
    // listed before it, three pairs are added; for the first player of a scenario there are none,
    // and that counts as success.
    if (other != *player.GetId() && (otherRace == nullptr || !diplomacy->AddPair(*otherRace, race)))
    {
      return false;
    }
  }
  return true;
}
}

bool FindPlayableLord(const CKelmoraID& lordTypeId, const TLordType** lord, const TRaceType** race)
{
  *lord = FindRecord<TLordType>(LoadedTable(&CGlobalData::GetLords), lordTypeId);
  *race = *lord != nullptr && (*lord)->GetRace() != nullptr
              ? FindRecord<TRaceType>(LoadedTable(&CGlobalData::GetRaces), *(*lord)->GetRace())
              : nullptr;
  // Guardian and first leader are looked up here because AddNewPlayer places both later, when a
  // missing unit type would leave a half-built player. Both outputs may be filled even when the
  // result is false, so they are for use only after true.
  return *race != nullptr && IsPlayableRace((*race)->GetCategory()) &&
         FindUnitType((*race)->GetGuardian()) != nullptr && FindUnitType((*race)->GetLeader(1)) != nullptr;
}

bool AddNewPlayer(IKelmoraObjectMap* map, const PlayerContainers& into, const CKelmoraID& lordTypeId,
                  const MapPosition& cell)
{
  const TLordType* lord = nullptr;
  const TRaceType* race = nullptr;
  if (!FindPlayableLord(lordTypeId, &lord, &race))
  {
    return false;
  }
  // Kept as a local value, since it names the player again when the bank is filled at the end.
  const CKelmoraID id = NextListedId(*into.players, map, CKelPlayer::kIdType);
  CKelPlayer* player = InsertNewObject(map, std::make_unique<CKelPlayer>(&id));
  const LRaceCategory& category = race->GetCategory();
  // InitNew runs before the drawn values are set. The player enters the list here, ahead of the
  // capital, and AddDiplomacy later relies on finding it there.
  if (player == nullptr || !player->InitNew(map, *race->GetId(), into.info->GetMapSize()) ||
      !DrawPlayer(*player, *lord, *race) || !into.players->Add(id) || !into.info->AddRaceToOrder(category))
  {
    return false;
  }
  const CCapital* capital = BuildCapital(map, into, *player, category, cell);
  const CTurnNumber turn = into.info->GetCurrentTurn();
  // The guardian joins the capital's own garrison at place 2, while the leader gets a separate
  // stack standing inside the capital.
  if (capital == nullptr ||
      !ApplyAddUnitToGroup(race->GetGuardian(), *capital->GetId(), kGuardianPlace, turn, map,
                           CScenarioVisitor::kChange) ||
      !BuildCapitalStack(map, *capital, *race, turn))
  {
    return false;
  }
  const CKelmoraID itemType(kCapitalItemType);
  // Each call creates one item of the same type in the capital; a failure part of the way leaves
  // the items made before it.
  for (int i = 0; i < kCapitalItemCount; ++i)
  {
    if (!ApplyCreateItem(*capital->GetId(), itemType, map, CScenarioVisitor::kChange))
    {
      return false;
    }
  }
  CCurrency bank;
  // Cleared first, so the bank handed over holds nothing but the 100 set at index 0.
  bank.Clear();
  bank.Set(0, kStartGold);
  // The bank is changed only once every diplomacy pair has been added.
  return AddDiplomacy(map, *into.players, *player, category) &&
         ApplyChangePlayerBank(id, bank, map, CScenarioVisitor::kChange);
}
}
