#include "Server/Rules/Relations.h"

#include "Base/CKelmoraID.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploCurrent.h"
#include "Server/Rules/Owners.h"

#include <algorithm>

namespace
{
constexpr int kMaxRelation = 100;

const CGlobalVariables* RelationsVariables()
{
  return LoadedTable(&CGlobalData::GetGlobalVariables);
}

// Runs the change with one of the game's diplomacy constants; false when
// they are not loaded.
template <class Change> bool WithVariables(Change change)
{
  const CGlobalVariables* variables = RelationsVariables();
  if (variables == nullptr)
  {
    return false;
  }
  return change(*variables);
}
}

int GetPlayersRelation(const IKelmoraObjectMap* map, const CKelmoraID& playerA, const CKelmoraID& playerB)
{
  const LRaceCategory* raceA = GetPlayerRaceCategory(playerA, map);
  const LRaceCategory* raceB = GetPlayerRaceCategory(playerB, map);
  const CKelDiplomacy* diplomacy = GetDiplomacy(map);
  if (raceA == nullptr || raceB == nullptr || diplomacy == nullptr)
  {
    return 0;
  }
  return diplomacy->GetCurrentRelation(*raceA, *raceB);
}

void SetRelation(IKelmoraObjectMap* map, const CKelmoraID& playerA, const CKelmoraID& playerB, int value)
{
  ApplyDiploCurrent(playerA, playerB, std::clamp(value, 0, kMaxRelation), map, 1);
}

bool ChangeRelationsAfterAct(IKelmoraObjectMap* map, const CKelmoraID& actor, const CKelmoraID& target,
                             int amount, bool set)
{
  if (actor == target)
  {
    return true;
  }
  const CKelPlayerList* players = GetPlayerList(map);
  if (players == nullptr)
  {
    return true;
  }
  for (const CKelmoraID& player : *players)
  {
    if (player == target)
    {
      continue;
    }
    if (player == actor)
    {
      const int value = set ? amount : amount + GetPlayersRelation(map, actor, target);
      SetRelation(map, actor, target, value);
    }
    else if (IsRelationWar(GetPlayersRelation(map, player, target)))
    {
      SetRelation(map, actor, player, GetPlayersRelation(map, actor, player) + amount / -2);
    }
  }
  return true;
}

namespace
{
// An act between two lords (an alliance made, refused or broken) changes
// their relations both ways by the global variable the act names.
bool ChangeRelationsBetween(IKelmoraObjectMap* map, const CKelmoraID& playerA, const CKelmoraID& playerB,
                            int32_t (CGlobalVariables::*amount)() const)
{
  return WithVariables(
      [&](const CGlobalVariables& variables)
      { return ChangeRelationsAfterAct(map, playerA, playerB, (variables.*amount)(), true); });
}
}

bool ChangeRelationsForGift(IKelmoraObjectMap* map, const CKelmoraID& giver, const CKelmoraID& receiver,
                            int goldAmount)
{
  return WithVariables(
      [&](const CGlobalVariables& variables)
      {
        const int perPoint = variables.GetDiplomacyGold();
        const int amount = perPoint > 0 ? goldAmount / perPoint : 0;
        return ChangeRelationsAfterAct(map, giver, receiver, amount, false);
      });
}

bool ChangeRelationsForAlliance(IKelmoraObjectMap* map, const CKelmoraID& playerA, const CKelmoraID& playerB)
{
  return ChangeRelationsBetween(map, playerA, playerB, &CGlobalVariables::GetDiplomacyMakeAlly);
}

bool ChangeRelationsForRefusedAlliance(IKelmoraObjectMap* map, const CKelmoraID& playerA,
                                       const CKelmoraID& playerB)
{
  return ChangeRelationsBetween(map, playerA, playerB, &CGlobalVariables::GetDiplomacyRefuseAlly);
}

bool ChangeRelationsForBreakAlliance(IKelmoraObjectMap* map, const CKelmoraID& playerA,
                                     const CKelmoraID& playerB)
{
  return ChangeRelationsBetween(map, playerA, playerB, &CGlobalVariables::GetDiplomacyBreakAlly);
}

bool ChangeRelationsForAttack(IKelmoraObjectMap* map, const CKelmoraID& attacker,
                              const CKelmoraID& targetObjectId)
{
  return WithVariables(
      [&](const CGlobalVariables& variables)
      {
        const CKelmoraID* owner = GetObjectOwner(map, &targetObjectId);
        if (owner == nullptr)
        {
          return true;
        }
        if (IsRelationPeace(GetPlayersRelation(map, attacker, *owner)))
        {
          return ChangeRelationsAfterAct(map, attacker, *owner, variables.GetDiplomacyAttackPeace(), true);
        }
        const int amount = targetObjectId.GetType() == CFortification::kIdType
                               ? variables.GetDiplomacyAttackFort()
                               : variables.GetDiplomacyAttackStack();
        return ChangeRelationsAfterAct(map, attacker, *owner, amount, false);
      });
}

bool ChangeRelationsForRod(IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& rodId)
{
  return WithVariables(
      [&](const CGlobalVariables& variables)
      {
        const CKelRod* rod = FindObjectAs<CKelRod>(map, &rodId);
        if (rod == nullptr || rod->GetOwnerId() == nullptr)
        {
          return true;
        }
        return ChangeRelationsAfterAct(map, player, *rod->GetOwnerId(), variables.GetDiplomacyRod(), false);
      });
}

bool ChangeRelationsForNobleAction(IKelmoraObjectMap* map, const CKelmoraID& player,
                                   const CKelmoraID& targetObjectId)
{
  return WithVariables(
      [&](const CGlobalVariables& variables)
      {
        const CKelmoraID* owner = GetObjectOwner(map, &targetObjectId);
        if (owner == nullptr)
        {
          return true;
        }
        return ChangeRelationsAfterAct(map, player, *owner, variables.GetDiplomacyNoble(), false);
      });
}
