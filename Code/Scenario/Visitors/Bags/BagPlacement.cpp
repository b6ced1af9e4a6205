/*
 * Tests for and carries out the making of a bag on a map cell. Both functions ask the bag list for
 * the next identifier themselves, so the list must not gain a bag between a check and the
 * placement it vouches for.
 */
#include "Scenario/Visitors/Bags/BagPlacement.h"

#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/VisitorLookups.h"

#include <memory>

bool CanPlaceNewBag(const IKelmoraObjectMap* map, const CKelBagList* bags, const MapPosition& position,
                    const char* image)
{
  const CKelmoraMap* terrain = GetKelmoraMap(map);
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  // The order matters: the pointers are tested before use, and the cell is known to be inside
  // before the plan is searched there.
  return CKelBag::IsImage(image) && bags != nullptr && terrain != nullptr && plan != nullptr &&
         terrain->IsInside(position) && plan->IsInside(position) &&
         plan->FindObjectAt(position, CKelBag::kIdType) == nullptr && IsFreeId(map, bags->MakeNewBagId());
}

CKelBag* PlaceNewBag(IKelmoraObjectMap* map, CKelBagList* bags, CKelmoraPlan* plan,
                     const MapPosition& position, const char* image)
{
  const CKelmoraID bagId = bags->MakeNewBagId();
  auto bag = std::make_unique<CKelBag>(&bagId);
  // Until it is inserted the bag belongs to this function, so a refusal here frees it and leaves
  // the object map without it.
  if (!bag->Place(map, position, image))
  {
    return nullptr;
  }
  // Ownership moves away here, so later steps use the returned pointer.
  CKelBag* placed = InsertNewObject(map, std::move(bag));
  return placed != nullptr && bags->Add(map, nullptr, bagId) && plan->AddElement(placed) ? placed : nullptr;
}
