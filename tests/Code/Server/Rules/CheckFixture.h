#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/MapGeometry.h"

class CKelStack;

namespace zvtest
{
// Changes the purchase and casting checks are tried on, made straight on
// the rules scenario's objects (MakeRulesScenario).

// A new unit of the type (number 200 + number) in the group of the
// fixture's stack at a free position; its identifier.
CKelmoraID AddSoldier(CKelmoraScenarioMap& map, int stack, int number, const CKelmoraID& typeId,
                      int position);
// A new stack (number 10 and up) led by a new unit of the type, of the
// fixture's player (0: none), listed and in the plan.
CKelStack* AddPlacedStack(CKelmoraScenarioMap& map, int number, const CKelmoraID& leaderType, int player,
                          const MapPosition& cell);
// A new item of the type carried by the stack.
CKelmoraID AddCarriedItem(CKelmoraScenarioMap& map, CKelStack& stack, const CKelmoraID& itemType);
// The player's bank from its text form, amounts left out zero ("G0010:E0005").
void SetBank(CKelmoraScenarioMap& map, int player, const char* bank);
void AddBuilding(CKelmoraScenarioMap& map, int player, const char* buildingId);
void AddKnownSpell(CKelmoraScenarioMap& map, int player, const char* spellId);
// The scenario's highest spell, unit and leader levels.
void SetLimits(CKelmoraScenarioMap& map, int maxSpell, int maxUnit, int maxLeader);
}
