#pragma once

#include "Scenario/Map/MapGeometry.h"

class CKelStack;
class CKelmoraID;
class IItem;
class IKelmoraObjectMap;
class TStrategicSpell;

// Whether a player may cast a strategic spell on a cell now. Each check
// answers a CastCheckCode: the first rule that refuses, or 0. They only
// read the scenario; the summon check tries the new stack in check mode.

// CheckSpellCastPosition, CheckCanCastSpell, then CheckSpellTargets.
int CheckSpellCast(const CKelmoraID& spellId, const CKelmoraID& playerId, const MapPosition& cell,
                   IKelmoraObjectMap* map);
// The cell must lie in the player's fog map and be revealed (fogged for
// the unfogging spell).
int CheckSpellCastPosition(const CKelmoraID& spellId, const CKelmoraID& playerId, const MapPosition& cell,
                           const IKelmoraObjectMap* map);
// A known spell with a price for the player's lord, the bank to pay it, and
// no more casts this turn than the lord allows: one, or two for a mage.
int CheckCanCastSpell(const CKelmoraID& spellId, const CKelmoraID& playerId, const IKelmoraObjectMap* map);
// What stands on the cell suits the spell's category.
int CheckSpellTargets(const CKelmoraID& spellId, const CKelmoraID& playerId, const MapPosition& cell,
                      IKelmoraObjectMap* map);
// The stack suits a spell that aims at stacks.
int CheckSpellOnStack(const CKelmoraID& spellId, const CKelmoraID& playerId, const CKelmoraID& stackId,
                      const IKelmoraObjectMap* map);

// The hit points the stack's living units lack.
int CountMissingHitPoints(const IKelmoraObjectMap* map, const CKelStack& stack);

// The records of the loaded game data, or null.
const TStrategicSpell* GetGlobalSpell(const CKelmoraID& spellId);
IItem* GetGlobalItem(const CKelmoraID& itemTypeId);
// The type of an item of the map; null when either is unknown.
IItem* GetMapItemType(const IKelmoraObjectMap* map, const CKelmoraID& itemId);
