#pragma once

#include "Client/Messages/CPathPoint.h"

#include <span>

class CKelmoraID;
class IKelmoraObjectMap;

// A path that a client sends with a stack's move is only taken when it is
// one the stack could walk: it starts on the stack's cell (a stack inside a
// city: on the city's far corner or on a cell next to it, leaving the
// city), each next point is one of the eight neighbours of the one before,
// every step enters a cell the stack can enter (a cell of an invisible
// stack it does not know of included), and no point holds a bag, a rod, one
// of the player's other stacks or a visible allied stack.
bool CheckClientPath(const IKelmoraObjectMap* map, const CKelmoraID& stackId,
                     std::span<const CPathPoint> points, bool seesInvisible);
// Writes into each point the movement cost run up to it: every point but
// the start cell adds the cost of entering it. False (points unchanged) for
// a missing stack.
bool ComputePathCosts(const IKelmoraObjectMap* map, const CKelmoraID& stackId, std::span<CPathPoint> points,
                      bool seesInvisible);
