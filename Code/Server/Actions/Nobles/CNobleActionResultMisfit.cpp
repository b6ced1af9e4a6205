/*
 * Shuffles a group by swapping its units one after another into positions drawn at random. The
 * identifiers are copied first, and each unit's place is then looked up just before its own swap.
 * A target without a unit group fails.
 */
#include "Server/Actions/Nobles/CNobleActionResultMisfit.h"

#include "Base/Random.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"
#include "Server/Logic/CKelServerLogic.h"

#include <array>
#include <utility>
#include <vector>

namespace
{
constexpr int kPositions = 6;

// The positions in a random order: each later position trades places with
// one before it.
std::array<int, kPositions> ShufflePositions()
{
  std::array<int, kPositions> positions{0, 1, 2, 3, 4, 5};
  for (int k = 1; k < kPositions; ++k)
  {
    // The draw is below k, so the first step must swap 0 and 1, giving 1,0,2,3,4,5; a draw of 0
    // for k = 2 then gives 2,0,1,3,4,5.
    std::swap(positions[k], positions[Random(k)]);
  }
  return positions;
}

// Gives -1 when there is no group or the unit stands on none of the six positions.
int PositionOf(const IKelmoraObjectMap* map, const CKelmoraID& groupOwner, const CKelmoraID& unit)
{
  const CKelUnitGroup* group = GetUnitGroup(map, groupOwner);
  for (int position = 0; group != nullptr && position < kPositions; ++position)
  {
    const CKelmoraID* at = group->GetUnitIdAt(position);
    if (at != nullptr && *at == unit)
    {
      return position;
    }
  }
  return -1;
}
}

bool CNobleActionResultMisfit::Apply(CKelServerLogic* logic, const CKelmoraID& /*noble*/,
                                     const CKelmoraID& target, ChangedIds* /*changed*/)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelUnitGroup* group = GetUnitGroup(map, target);
  if (group == nullptr)
  {
    return false;
  }
  std::vector<CKelmoraID> units;
  for (int i = 0; i < group->GetUnitCount(map); ++i)
  {
    if (const CKelmoraID* unit = group->GetUnitId(i))
    {
      units.push_back(*unit);
    }
  }
  const std::array<int, kPositions> shuffled = ShufflePositions();
  for (size_t i = 0; i < units.size() && i < shuffled.size(); ++i)
  {
    // An earlier swap may have moved this unit. With targets 1 and 2, the first unit goes from 0
    // to 1 and pushes the second to 0, from where it must go to 2.
    const int from = PositionOf(map, target, units[i]);
    if (from >= 0 && from != shuffled[i])
    {
      // A unit too large for the place keeps its own.
      ApplySwapUnitPosition(from, target, shuffled[i], target, map, 1);
    }
  }
  return true;
}
