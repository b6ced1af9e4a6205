#pragma once

#include "Popups/Buildings/IBuildingFacts.h"

class CPlayerBuildings;
class IKelmoraObjectMap;

// The building facts of one player of the client's copy and of the loaded
// game data.
class CPlayerBuildingFacts : public IBuildingFacts
{
public:
  CPlayerBuildingFacts(const IKelmoraObjectMap* map, const CKelmoraID& playerId);

  bool HasBuildingSet() const override { return m_buildings != nullptr; }
  bool IsBuilt(const CKelmoraID& building) const override;
  const CKelmoraID* GetRequired(const CKelmoraID& building) const override;
  bool AreExclusive(const CKelmoraID& first, const CKelmoraID& second) const override;

private:
  const CPlayerBuildings* m_buildings;
};
