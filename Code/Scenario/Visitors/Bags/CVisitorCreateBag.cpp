/*
 * Creates a bag on a cell in two passes, a check and a change. In the check, the map judges the
 * ground, the plan judges what stands on the cell, and the bag list tests the placement itself. In
 * the change, the plan's operation only stores its pointer and the bag list's operation does the
 * work, so the plan must be visited first.
 */
#include "Scenario/Visitors/Bags/CVisitorCreateBag.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/Bags/BagPlacement.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

#include <vector>

// Whether a picture was given is kept apart, because a string cannot hold a null pointer.
CVisitorCreateBag::CVisitorCreateBag(const MapPosition& position, const char* image,
                                     IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_position(position), m_hasImage(image != nullptr),
      m_image(image != nullptr ? image : "")
{
}

bool CVisitorCreateBag::VisitMap(int mode, CKelmoraMap* map)
{
  if (mode != kCheck)
  {
    return true;
  }
  LGroundCategory ground;
  // The ground is read only for a cell inside the map, and it is compared only once GetGround has
  // succeeded in filling it.
  return map->IsInside(m_position) && map->GetGround(&ground, m_position, GetObjectMap()) &&
         (ground == LGroundCategory::L_PLAIN || ground == LGroundCategory::L_WATER ||
          ground == LGroundCategory::L_FOREST);
}

bool CVisitorCreateBag::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (mode != kCheck)
  {
    m_plan = plan;
    return true;
  }
  std::vector<CKelmoraID> standing;
  if (!plan->GetObjectsAt(&standing, m_position))
  {
    return false;
  }
  for (const CKelmoraID& id : standing)
  {
    // Roads may share the cell with a bag; the first object of another type refuses it.
    if (id.GetType() != CKelRoad::kIdType)
    {
      return false;
    }
  }
  return true;
}

bool CVisitorCreateBag::VisitBagList(int mode, CKelBagList* bags)
{
  // Restores the null, so that CanPlaceNewBag sees the argument as it was given.
  const char* image = m_hasImage ? m_image.c_str() : nullptr;
  if (mode == kCheck)
  {
    return CanPlaceNewBag(GetObjectMap(), bags, m_position, image);
  }
  return m_plan != nullptr && PlaceNewBag(GetObjectMap(), bags, m_plan, m_position, image) != nullptr;
}

bool ApplyCreateBag(const MapPosition& position, const char* image, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorCreateBag visitor(position, image, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
