#pragma once

#include "Scenario/Map/MapGeometry.h"

class CCurrency;
class CKelmoraID;
class IKelmoraObjectMap;

// The tests every rule makes of the objects a request names, and the bank
// changes they share.

// The stack exists and is the player's.
bool IsPlayersStack(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& stack);
// The stack or city is the player's.
bool IsPlayersObject(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& object);
// The unit stands in a group (a stack or city) of the player's.
bool IsPlayersUnit(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& unit);
// The two cells lie within one cell of each other on both axes.
bool IsWithinOneCell(const MapPosition& a, const MapPosition& b);
// The stack stands on or next to a cell of the site.
bool IsStackNextToSite(const IKelmoraObjectMap* map, const CKelmoraID& stack, const CKelmoraID& site);
// One of the player's stacks stands next to the site.
bool HasStackNextToSite(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& site);
// The bank less the cost, every amount kept in 0..9999.
CCurrency SubtractCurrency(const CCurrency& bank, const CCurrency& cost);
// The player's bank changes by the amount, paid (pay) or received; false
// when there is no such player or the change is refused.
bool ChangePlayerBank(IKelmoraObjectMap* map, const CKelmoraID& player, const CCurrency& amount, bool pay);
