#pragma once

class CKelmoraID;
class IKelmoraObjectMap;

// Whether a player may buy experience for one of its units at a training
// camp, and how much. The codes: 0 allowed, 1 no such unit or unit type,
// 2 the unit cannot advance, 3 it stands one point short of its next level
// already, 4 the player cannot pay one point, 5 the unit is dead.

// CheckTrainingCost, then CheckTrainingLevel; the first refusal.
int CheckCanTrainUnit(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& unitId);
// 4 when the player cannot pay the price of one experience point.
int CheckTrainingCost(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& unitId);
// 2 when the unit cannot advance for the owner of its group or its type has
// no next level; 3 at one point short of it; 5 when dead.
int CheckTrainingLevel(const IKelmoraObjectMap* map, const CKelmoraID& unitId);
// The experience points the player's bank buys for the unit, one price each,
// stopping one point short of the next level; 0 when it cannot advance.
int CountAffordableLevels(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& unitId);
