/*
 * Tests whether the places that record a scenario's objects agree: the object map, the list of
 * each kind and the plan, which gives the identifiers at a cell. CheckPlan goes from the plan to
 * the objects, CheckLists from the objects to their lists, and CheckObjectPositions from the bag
 * and stack lists to the plan. The checks share no state and only read the scenario, so their
 * order is free.
 */
#include "Terramaker/Session/ScenarioChecks.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Visitors/VisitorLookups.h"

#include <type_traits>
#include <vector>

namespace terramaker
{
namespace
{
template <class List> bool IsListed(const List* list, const CKelmoraID& id)
{
  // A missing list counts as not holding the object.
  return list != nullptr && list->Find(id) != list->End();
}

bool CoversCell(const IMapElement& element, const MapPosition& cell)
{
  const MapPosition* at = element.GetPosition();
  const MapSize* size = element.GetSize();
  // The far edges are left out: an element at (3, 4) of size 2 by 2 covers x 3 to 4 and y 4 to 5,
  // but not (5, 4).
  return at != nullptr && size != nullptr && cell.x >= at->x && cell.x < at->x + size->width &&
         cell.y >= at->y && cell.y < at->y + size->height;
}

// Whether the object of that identifier is in the list of its kind; objects
// of other kinds are not asked about.
bool IsInItsList(const IKelmoraObjectMap& map, const CKelmoraID& id)
{
  // The type within the identifier picks the list. A kind without a case passes unasked, so a new
  // listed kind needs one here to be checked.
  switch (id.GetType())
  {
  case CKelRoad::kIdType:
    return IsListed(GetRoadList(&map), id);
  case CKelStack::kIdType:
    return IsListed(GetStackList(&map), id);
  case CKelUnit::kIdType:
    return IsListed(GetUnitList(&map), id);
  case CKelItem::kIdType:
    return IsListed(GetItemList(&map), id);
  case CKelBag::kIdType:
    return IsListed(GetBagList(&map), id);
  case CKelRod::kIdType:
    return IsListed(GetRodList(&map), id);
  case CKelCrystal::kIdType:
    return IsListed(GetCrystalList(&map), id);
  default:
    return true;
  }
}

// A list entry's identifier: the entry itself, or the key of a keyed entry.
template <class Entry> const CKelmoraID& ListedId(const Entry& entry)
{
  // This must be decided at compile time: with a plain if both returns would have to compile for
  // every entry type, and a bare identifier has no first.
  if constexpr (std::is_same_v<Entry, CKelmoraID>)
  {
    return entry;
  }
  else
  {
    return entry.first;
  }
}

template <class T, class List>
bool ArePlaced(const IKelmoraObjectMap& map, const List* list, const CKelmoraPlan& plan)
{
  // A missing list fails the check, while an empty one passes it.
  if (list == nullptr)
  {
    return false;
  }
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    const CKelmoraID& id = ListedId(*it);
    const T* object = FindObjectAs<T>(&map, &id);
    // Null covers both an identifier without an object and an object of another kind than T.
    if (object == nullptr || !IsInPlan(&plan, *object, id))
    {
      return false;
    }
  }
  return true;
}
}

bool CheckPlan(const CKelmoraScenarioMap& map)
{
  const CKelmoraMap* terrain = GetKelmoraMap(&map);
  const CKelmoraPlan* plan = GetKelmoraPlan(&map);
  if (terrain == nullptr || plan == nullptr)
  {
    return false;
  }
  // One vector serves all cells. GetObjectsAt has to leave only the asked cell's identifiers in
  // it, or a neighbour's object would fail CoversCell.
  std::vector<CKelmoraID> ids;
  for (int y = 0; y < terrain->GetSide(); ++y)
  {
    for (int x = 0; x < terrain->GetSide(); ++x)
    {
      if (!plan->GetObjectsAt(&ids, {x, y}))
      {
        return false;
      }
      for (const CKelmoraID& id : ids)
      {
        // A dynamic_cast of null gives null, so an identifier without an object and an object that
        // is no map element fail by the same test.
        const auto* element = dynamic_cast<const IMapElement*>(map.FindObject(&id));
        if (element == nullptr || !CoversCell(*element, {x, y}))
        {
          return false;
        }
      }
    }
  }
  return true;
}

bool CheckLists(const CKelmoraScenarioMap& map)
{
  bool listed = true;
  // The callback cannot end the walk; once listed is false, the && skips the lookups for the
  // remaining objects.
  map.ForEach([&](const IKelScenarioObject* object)
              { listed = listed && object != nullptr && IsInItsList(map, *object->GetId()); });
  return listed;
}

bool CheckObjectPositions(const CKelmoraScenarioMap& map)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(&map);
  // The plan's null test must stay first, as both calls after it dereference the plan.
  return plan != nullptr && ArePlaced<CKelBag>(map, GetBagList(&map), *plan) &&
         ArePlaced<CKelStack>(map, GetStackList(&map), *plan);
}
}
