#pragma once

class CKelmoraID;
class IKelmoraObjectMap;

// Whether an act wins the scenario: each answers the winning player, or null
// when the act does not reach the scenario's objective (or the scenario has
// no mission). The first three answer the player passed in.

// The objective is to destroy this stack.
const CKelmoraID* FindDestroyStackWinner(const IKelmoraObjectMap* map, const CKelmoraID& stackId,
                                         const CKelmoraID* playerId);
// Any capital taken wins, whatever the objective; another city only when the
// objective is to occupy it.
const CKelmoraID* FindOccupyCityWinner(const IKelmoraObjectMap* map, const CKelmoraID& fortificationId,
                                       const CKelmoraID* playerId);
// The objective is to loot this ruin.
const CKelmoraID* FindLootRuinWinner(const IKelmoraObjectMap* map, const CKelmoraID& ruinId,
                                     const CKelmoraID* playerId);
// With a land objective: the first listed player whose race's land covers at
// least the objective's percentage of the map.
const CKelmoraID* FindTransformTerrainWinner(const IKelmoraObjectMap* map);
