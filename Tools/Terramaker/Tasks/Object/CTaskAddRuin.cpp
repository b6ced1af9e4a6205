/*
 * Places a ruin on a 3 by 3 footprint, trying the cell first and then placing with the same
 * function.
 */
#include "Terramaker/Tasks/Object/CTaskAddRuin.h"

#include "Terramaker/Names/EditorNames.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"

namespace terramaker
{
CTaskAddRuin::CTaskAddRuin(CObjectInterf& view) : CTaskObj(view)
{
  BuildCursors(RuinImage(false).c_str());
}

bool CTaskAddRuin::CanApply(const MapPosition& cell)
{
  // The trial gives one image for both pictures and no names; the names and the second picture are
  // supplied only when Apply places the ruin.
  const std::string image = RuinImage(false);
  return PlaceRuin(GetObjectMap(), cell, image.c_str(), image.c_str(), nullptr, 0);
}

bool CTaskAddRuin::Apply(const MapPosition& cell)
{
  if (!PlaceRuin(GetObjectMap(), cell, RuinImage(false).c_str(), RuinImage(true).c_str(),
                 EditorNames(DefaultNameTables::kRuins), 1))
  {
    return false;
  }
  ShowObjectsAt(GetObjectMap(), cell);
  RedrawAll();
  return true;
}
}
