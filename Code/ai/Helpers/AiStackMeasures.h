#pragma once

class CAiContext;
class CKelStack;
class CKelUnitGroup;
class IKelmoraObjectMap;
struct GridPos;

// Measures of the computer player's stacks and of its standing.

// The worst share of hit points lost in the group (0..1); a lone front
// unit that lost more than half counts as 0.99.
double HealingNeed(const IKelmoraObjectMap* map, const CKelUnitGroup* group);
// The unit at that index stands at 0, 2 or 4 with the other two empty.
bool IsSoleFrontUnit(const IKelmoraObjectMap* map, int index, const CKelUnitGroup* group);
// Maximum hit points less hit points over the group; 0 without one.
int MissingHitPoints(const IKelmoraObjectMap* map, const CKelUnitGroup* group);
// Units of the stack less the items it carries.
int SpareItemSlots(const CKelStack& stack, const IKelmoraObjectMap* map);
// The average number of spells the players know less the player's own.
int SpellGap(const CAiContext& context);
// A bag lies within 4 cells along both axes.
bool HasBagNear(const IKelmoraObjectMap* map, const GridPos& cell);
// The group has a dead unit / a living unit below its maximum.
bool HasDeadUnit(const IKelmoraObjectMap* map, const CKelUnitGroup* group);
bool HasWoundedUnit(const IKelmoraObjectMap* map, const CKelUnitGroup* group);
