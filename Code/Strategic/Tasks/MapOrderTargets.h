#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Strategic/Tasks/MapTargets.h"

#include <optional>

class CKelStack;

// The targets of the stack panel's orders (exchange, pick up or drop, plant
// a rod) for the selected stack. Nothing is a target while the stack has
// commands to come.

// The player's stack on a cell next to the stack (not its own), without
// commands to come.
std::optional<CKelmoraID> FindExchangePartner(const MapTargetView& view, const CKelStack& stack,
                                              const MapPosition& cell);
// Within one cell of the stack (its own included): a bag without commands
// to come; or, roads aside, an empty cell where a bag may be made, when the
// stack has items to drop.
bool IsBagSpot(const MapTargetView& view, const CKelStack& stack, bool hasItems, const MapPosition& cell);
// 0 when the stack's leader may plant a rod on the cell (however far it
// lies); 1 while the stack has commands to come; else the rod rules'
// refusal.
int CheckRodSpotFor(const MapTargetView& view, const CKelStack& stack, const MapPosition& cell);
