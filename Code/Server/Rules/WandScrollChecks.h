#pragma once

#include "Scenario/Map/MapGeometry.h"

class CKelmoraID;
class IItemExSpell;
class IKelmoraObjectMap;

// Whether a stack's leader may cast the spell of a wand or scroll it carries
// on a cell now; the owner of the stack pays and casts. Each check answers
// a CastCheckCode.

// 1 for an item without a spell or a stack without owner; then the spell's
// cell (CheckSpellCastPosition), CheckCanUseWandScroll and the spell's
// targets (CheckSpellTargets).
int CheckWandScrollCast(const CKelmoraID& itemId, const CKelmoraID& stackId, const MapPosition& cell,
                        IKelmoraObjectMap* map);
// A live leader able to use wands and scrolls, the owner's bank to pay the
// item's price, and no more uses of the item this turn than the owner's
// lord allows.
int CheckCanUseWandScroll(const CKelmoraID& itemId, const CKelmoraID& stackId, const IKelmoraObjectMap* map);
// The spell of the item of the map (a wand or a scroll), or null.
const IItemExSpell* FindItemSpellExt(const IKelmoraObjectMap* map, const CKelmoraID& itemId);
