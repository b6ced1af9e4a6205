#pragma once

#include "Data/Enums/Enumerations.h"

#include <set>

class CKelmoraID;
class IKelmoraObjectMap;

// What a stack led by a noble may try against the object beside it, how
// likely it is to succeed and what bribing a city costs.

// Orders noble action categories by identifier.
struct NobleActionOrder
{
  bool operator()(const LNobleActionCat& a, const LNobleActionCat& b) const { return a.GetId() < b.GetId(); }
};
using NobleActionSet = std::set<LNobleActionCat, NobleActionOrder>;

// The actions the player may choose against the target now: what the
// target's kind offers, narrowed by the target's state (an ally's stacks
// and cities offer nothing, nor does a city with a stack inside). The set
// is cleared first; true when it holds any action.
bool GetPossibleNobleActions(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                             const CKelmoraID& targetId, NobleActionSet* set);
// Every action the target's kind offers the player's lord, whatever the
// target's state. Always true.
bool GetNobleActionsForTarget(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                              const CKelmoraID& targetId, NobleActionSet* set);
// The action's base chance in percent, below 100 lowered by a stack
// leader's negotiation or a city's morale; never below 0.
int ComputeNobleActionChance(const LNobleActionCat& action, const IKelmoraObjectMap* map,
                             const CKelmoraID& targetId);
// The game's bribe factor times the village's size times the value of its
// garrison and of the stack inside; 0 for anything that is no village.
int ComputeCityBribeCost(const IKelmoraObjectMap* map, const CKelmoraID& villageId);
// The experience that killing every unit of the stack's, city's or ruin's
// group would give; 0 for any other identifier.
int CountStackUnitValue(const IKelmoraObjectMap* map, const CKelmoraID& groupOwnerId);
