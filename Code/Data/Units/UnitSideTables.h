#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_vector.h"
#include "Data/Enums/Enumerations.h"

#include <map>
#include <utility>
#include <vector>

class CGlobalData;
class IDBenvironment;

// A unit's immunity against one attack source.
using UnitImmunity = std::pair<LAttackSource, LImmuneCat>;
// Sorted by the source's identifier, at most one per source.
using UnitImmunities = ky_vector<UnitImmunity>;
using UnitMoveAbilities = ky_vector<LGroundCategory>;
using UnitLeaderAbilities = ky_vector<LLeaderAbility>;

// The three side tables of the unit table ("GImmu.dbf", "GMAbi.dbf",
// "GLAbi.dbf"), read whole into lists per unit identifier while the unit
// table loads.
class UnitSideTables
{
public:
  // Reads the three tables; throws KyDbException on a refused row.
  UnitSideTables(const char* folder, IDBenvironment* environment, const CGlobalData& registry);

  // The unit's lists; empty for a unit without rows.
  UnitImmunities Immunities(const CKelmoraID& unit) const;
  UnitMoveAbilities MoveAbilities(const CKelmoraID& unit) const;
  UnitLeaderAbilities LeaderAbilities(const CKelmoraID& unit) const;

private:
  // Read into plain vectors: a list of the container library starts at 4096
  // bytes, which for hundreds of units of a few entries each was most of the
  // tables' loading.
  std::map<CKelmoraID, std::vector<UnitImmunity>> m_immunities;
  std::map<CKelmoraID, std::vector<LGroundCategory>> m_moveAbilities;
  std::map<CKelmoraID, std::vector<LLeaderAbility>> m_leaderAbilities;
};
