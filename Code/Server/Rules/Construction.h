#pragma once

class CKelmoraID;
class IKelmoraObjectMap;

// Whether the player can pay for the building now and, for a building that
// raises units, whether the scenario lets units reach its level. (What the
// lord offers and what the capital holds already, BuildingChoices answers.)
bool CanBuildStructure(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                       const CKelmoraID& buildingTypeId);
