/*
 * Copies the scenario's object lists into vectors of typed pointers. Each public function names a
 * type and its list, and one template does the walk: it takes the id out of each element, resolves
 * it on the map and keeps what it finds. The vector is a snapshot, so later changes to the list do
 * not show in it.
 */
#include "ai/Helpers/AiScenarioObjects.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"

namespace
{
const CKelmoraID* ScenarioListId(const CKelmoraID& id)
{
  return &id;
}

// For lists whose elements are key and value pairs: the key is the object's id, and the choice of
// overload lets one walk serve both kinds of list.
template <class Value> const CKelmoraID* ScenarioListId(const std::pair<const CKelmoraID, Value>& entry)
{
  return &entry.first;
}

template <class T, class List> std::vector<T*> ObjectsOfList(const IKelmoraObjectMap* map, const List* list)
{
  std::vector<T*> objects;
  if (list == nullptr)
  {
    return objects;
  }
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    // An id that yields no object of type T is left out, so the result may be shorter than the
    // list and holds no nulls.
    if (T* object = FindObjectAs<T>(map, ScenarioListId(*it)))
    {
      objects.push_back(object);
    }
  }
  return objects;
}
}

std::vector<CFortification*> AllFortifications(const IKelmoraObjectMap* map)
{
  return ObjectsOfList<CFortification>(map, GetFortificationList(map));
}

std::vector<CKelStack*> AllStacks(const IKelmoraObjectMap* map)
{
  return ObjectsOfList<CKelStack>(map, GetStackList(map));
}

std::vector<CKelSite*> AllSites(const IKelmoraObjectMap* map)
{
  return ObjectsOfList<CKelSite>(map, GetSiteList(map));
}

std::vector<CKelRuin*> AllRuins(const IKelmoraObjectMap* map)
{
  return ObjectsOfList<CKelRuin>(map, GetRuinList(map));
}

std::vector<CKelBag*> AllBags(const IKelmoraObjectMap* map)
{
  return ObjectsOfList<CKelBag>(map, GetBagList(map));
}

std::vector<CKelCrystal*> AllCrystals(const IKelmoraObjectMap* map)
{
  return ObjectsOfList<CKelCrystal>(map, GetCrystalList(map));
}

std::vector<CKelRod*> AllRods(const IKelmoraObjectMap* map)
{
  return ObjectsOfList<CKelRod>(map, GetRodList(map));
}
