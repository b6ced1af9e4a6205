#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"

#include <vector>

class CAiIsometric;
class CCurrency;
class CKelStack;
class LSpellCategory;

// Before a fight it may lose, the stack's player tries spells of the
// categories in a random order, paid from the budget. sortByLevel: the
// strongest known spells first, else in random order.
void TryHelpingSpells(CAiIsometric& manager, const CKelStack& stack, const MapPosition& target,
                      std::vector<const LSpellCategory*> categories, CCurrency* budget, bool sortByLevel);
// The stack's chances against a battle, written to the log.
void LogWinningChance(CAiIsometric& manager, double chance);
// The stack's (or its city's) spending of the bank since before.
void SpendBankLoss(CAiIsometric& manager, const CCurrency& before, CCurrency* budget);
