#pragma once

class CKelmoraID;
class IKelmoraObjectMap;

// Whether a player may heal or revive one of its units in its capital: both
// need a building of the healing kind and the unit type's fixed price.

bool PlayerHasHealBuilding(const IKelmoraObjectMap* map, const CKelmoraID& playerId);
// A live, wounded unit whose heal price the player can pay.
bool CanHealUnit(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const CKelmoraID& playerId);
// A dead unit whose revive price the player can pay.
bool CanReviveUnit(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const CKelmoraID& playerId);
