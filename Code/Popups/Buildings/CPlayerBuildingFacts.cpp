/*
 * Answers the building rules for one player from a building set looked up once at construction,
 * the loaded building types and a shared exclusivity check.
 */
#include "Popups/Buildings/CPlayerBuildingFacts.h"

#include "Data/World/TBuildingType.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CPlayerBuildings.h"

// Only a pointer to the set is kept, so the set's owner must outlive this object.
CPlayerBuildingFacts::CPlayerBuildingFacts(const IKelmoraObjectMap* map, const CKelmoraID& playerId)
    : m_buildings(map != nullptr ? GetPlayerBuildings(map, playerId) : nullptr)
{
}

bool CPlayerBuildingFacts::IsBuilt(const CKelmoraID& building) const
{
  return m_buildings != nullptr && m_buildings->Contains(building);
}

const CKelmoraID* CPlayerBuildingFacts::GetRequired(const CKelmoraID& building) const
{
  const TBuildingType* type = FindBuildingType(building);
  return type != nullptr ? type->GetRequired() : nullptr;
}

bool CPlayerBuildingFacts::AreExclusive(const CKelmoraID& first, const CKelmoraID& second) const
{
  return AreExclusiveBuildings(first, second);
}
