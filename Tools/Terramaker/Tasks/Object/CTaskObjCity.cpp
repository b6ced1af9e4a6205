/*
 * Places villages on a 4 by 4 footprint.
 */
#include "Terramaker/Tasks/Object/CTaskObjCity.h"

#include "Terramaker/Names/EditorNames.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"

namespace terramaker
{
CTaskObjCity::CTaskObjCity(CObjectInterf& view) : CTaskObj(view)
{
  BuildCursors(VillageImage().c_str());
}

bool CTaskObjCity::CanApply(const MapPosition& cell)
{
  // The trial passes no name table and 0; Apply repeats the call with the city names and 1 to
  // place the village.
  return PlaceVillage(GetObjectMap(), cell, nullptr, 0);
}

bool CTaskObjCity::Apply(const MapPosition& cell)
{
  if (!PlaceVillage(GetObjectMap(), cell, EditorNames(DefaultNameTables::kCities), 1))
  {
    return false;
  }
  ShowObjectsAt(GetObjectMap(), cell);
  RedrawAll();
  return true;
}
}
