#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"

#include <set>

class CKelmoraPlan;
class IKelmoraObjectMap;

// Which stacks and cities a moving stack runs into on its way: what it
// meets on a cell and what it stands next to.

// The eight neighbours of a cell in the order the movement rules look at
// them: row by row from the upper left.
inline constexpr MapPosition kStepNeighbourOffsets[kNeighbourCount] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                                       {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// How another stack stands toward a player's moving stack. Blocking stacks
// stop a walk: foreign ones, and allied ones that are invisible. The
// player's own stacks and stacks inside cities are neither; without
// seesInvisible, neither are invisible stacks.
struct StackStanding
{
  bool blocking = false;
  bool allied = false;
};
StackStanding ClassifyStackForPlayer(const IKelmoraObjectMap* map, const CKelmoraID* playerId,
                                     const CKelmoraID& stackId, bool seesInvisible);

// A blocking stack on the cell; else, unless stacksOnly, a city on it that
// is not the player's: the stack inside it when there is one, else the
// city. Null when none; *allied (when given) tells whether a stack met is
// allied.
const CKelmoraID* ObjectMetAt(const IKelmoraObjectMap* map, const CKelmoraPlan* plan,
                              const CKelmoraID* playerId, const MapPosition& cell, bool stacksOnly,
                              bool seesInvisible, bool* allied);

// The first blocking stack, in neighbour order, next to the cell for the
// moving stack's owner; null when none.
const CKelmoraID* FindNeighbourObject(const IKelmoraObjectMap* map, const CKelmoraPlan* plan,
                                      const CKelmoraID& stackId, const MapPosition& cell, bool seesInvisible,
                                      bool* allied);
// Every blocking stack next to the cell, added to the set.
void CollectNeighbourObjects(const IKelmoraObjectMap* map, const CKelmoraPlan* plan,
                             const CKelmoraID& stackId, const MapPosition& cell, bool seesInvisible,
                             std::set<CKelmoraID>* objects);
