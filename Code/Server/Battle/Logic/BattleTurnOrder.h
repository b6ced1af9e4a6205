#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class CBattleState;
class IKelmoraObjectMap;

// The order of a round: every active unit by its attack's initiative plus a
// random spread, the higher first, equal totals by the lower unit id.

struct TurnOrderEntry
{
  CKelmoraID unitId;
  int initiative = 0;
};

// True when a acts before b.
bool CompareTurnOrder(const TurnOrderEntry& a, const TurnOrderEntry& b);
// Starts a new round (the round counter grows by 1) and answers the active
// units in the order they act.
std::vector<CKelmoraID> BuildTurnOrder(const IKelmoraObjectMap* map, CBattleState* state);
// Writes the new round's order into the free turn slots.
void FillUnitsToAct(const IKelmoraObjectMap* map, CBattleState* state);
