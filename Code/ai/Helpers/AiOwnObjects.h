#pragma once

#include "Base/CKelmoraID.h"

#include <optional>
#include <vector>

class CAiContext;
class CFortification;
class CKelStack;
class IKelmoraObjectMap;

// The computer player's own stacks and cities, and what their leaders are.

// The kind of a stack's leader for hiring: a fighter, a noble, a rod
// planter or a summoned leader.
enum class AiLeaderKind
{
  Fighter = 0,
  Noble = 1,
  RodPlanter = 2,
  Summoned = 3,
  None = 4,
};

// The player's stacks, in the scenario's order.
std::vector<CKelStack*> OwnStacks(const CAiContext& context);
// The player's fortifications, in the scenario's order.
std::vector<CFortification*> OwnFortifications(const CAiContext& context);
AiLeaderKind StackLeaderKind(const IKelmoraObjectMap* map, const CKelStack& stack);
// The stack has a leader with the rod ability.
bool StackLeaderIsRodPlanter(const IKelmoraObjectMap* map, const CKelStack& stack);
// The player's stacks without the ignore mark led by a fighter, an explorer
// or a mage.
int CountFieldStacks(const CAiContext& context);
// The player's stack of the greatest fighting strength, its leader alive:
// the main army.
std::optional<CKelmoraID> StrongestFieldStack(const CAiContext& context);
