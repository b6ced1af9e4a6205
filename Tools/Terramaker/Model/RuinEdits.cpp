/*
 * Fills in a new ruin with placeholder texts and clears the guards of one about to go.
 * CanDestroyRuin is the check to make before DestroyRuin, which empties the guard group and leaves
 * taking the ruin off the map to its caller.
 */
#include "Terramaker/Model/RuinEdits.h"

#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Visitors/VisitorLookups.h"

namespace terramaker
{
bool InitNewRuin(CKelRuin& ruin, const char* normalImage, const char* lootedImage, const MapPosition& cell)
{
  if (!ruin.Setup(cell, "Ruin Title", "Ruin Description", normalImage != nullptr ? normalImage : "",
                  lootedImage != nullptr ? lootedImage : ""))
  {
    return false;
  }
  ruin.SetObjective(false);
  return true;
}

bool CanDestroyRuin(const IKelmoraObjectMap* map, const CKelRuin& ruin)
{
  return ruin.IsSetUp() && ruin.GetGroup() != nullptr && AreAllUnitsListed(map, *ruin.GetGroup());
}

bool DestroyRuin(IKelmoraObjectMap* map, CKelRuin& ruin)
{
  return ruin.IsSetUp() && ruin.GetGroup()->RemoveAllUnits(*ruin.GetId(), map);
}
}
