/*
 * Chooses map image names from the state of a tomb or the kind of a resource; both functions only
 * return a name and load no image.
 */
#include "ImgLib/Images/MapObjectNames.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"

const char* GetTombImageName(CImgID& out, const IKelmoraObjectMap* objectMap, const CKelmoraID* tomb)
{
  const CKelTomb* object = FindObjectAs<CKelTomb>(objectMap, tomb);
  const CKelmoraMap* map = GetKelmoraMap(objectMap);
  LGroundCategory ground;
  // The tests run left to right, so the position is read only after the tomb and map are known to
  // exist. A failure at any step, the ground lookup included, gives the dry-land name.
  const bool water = object != nullptr && map != nullptr && object->GetPosition() != nullptr &&
                     map->GetGround(&ground, *object->GetPosition(), objectMap) &&
                     ground == LGroundCategory::L_WATER;
  out = water ? "GTBN0018" : "GTBN0008";
  return out.c_str();
}

const char* GetCrystalImageName(const LResourceType& resource)
{
  if (!resource.IsBound())
    return nullptr;
  if (resource == LResourceType::L_GOLD)
    return "GCRN0008";
  if (resource == LResourceType::L_RED)
    return "ACRE0008";
  if (resource == LResourceType::L_ORANGE)
    return "ACRU0008";
  if (resource == LResourceType::L_YELLOW)
    return "ACRH0008";
  if (resource == LResourceType::L_WHITE)
    return "ACRD0008";
  return nullptr;
}
