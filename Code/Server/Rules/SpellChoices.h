#pragma once

#include "Base/CKelmoraID.h"

#include <set>

class IKelmoraObjectMap;

// Which spells a player may research, buy or give away.

// Levels above 4 only for a mage lord, and none above the scenario's
// highest spell level.
bool CheckSpellLevelAllowed(const IKelmoraObjectMap* map, const CKelmoraID& playerId, int level);
// A spell of the game data of an allowed level, not yet known, with a
// research price for the player's lord and a building of the magic kind;
// with checkCost also a price the player can pay.
bool CanResearchSpell(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& spellId,
                      bool checkCost);
// Every spell but summons may change hands.
bool IsSpellTransferable(const CKelmoraID& spellId);
// The giver's transferable spells that the receiver, when given, does not
// know. True when there is any.
bool GetTransferableSpells(const IKelmoraObjectMap* map, const CKelmoraID& givingPlayerId,
                           const CKelmoraID* receivingPlayerId, std::set<CKelmoraID>* set);
// The spells the mage tower sells that the player does not know. True when
// there is any.
bool GetUnknownSiteSpells(const IKelmoraObjectMap* map, const CKelmoraID& mageSiteId,
                          const CKelmoraID& playerId, std::set<CKelmoraID>* set);
