#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/MapGeometry.h"

#include <algorithm>

namespace terramaker
{
// A new object of the scenario: category S, the category index of the
// scenario's root, the type and the index.
CKelmoraID MakeScenarioObjectId(const IKelmoraObjectMap* map, int type, int index);

// The identifier of the next object of a list: one above the highest 16-bit
// index of the listed identifiers (0 for an empty list), so that indices of
// removed objects below the highest are not used again.
template <class List> CKelmoraID NextListedId(const List& list, const IKelmoraObjectMap* map, int type)
{
  int highest = 0;
  for (auto it = list.Begin(); it != list.End(); ++it)
  {
    highest = std::max(highest, it->GetTypeIndex());
  }
  return MakeScenarioObjectId(map, type, highest + 1);
}

// The road piece of a cell is named by it: index y * 256 + x.
CKelmoraID MakeRoadId(const IKelmoraObjectMap* map, const MapPosition& cell);
}
