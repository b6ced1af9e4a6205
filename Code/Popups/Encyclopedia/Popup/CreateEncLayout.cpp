/*
 * Picks the page class for a subject. A parameter without an object id can only give the race
 * page; otherwise the id is first exchanged for the place a stack is inside, and the type code of
 * the result selects the page. The viewer and the flags go just to the pages whose constructors
 * take them.
 */
#include "Popups/Encyclopedia/Popup/CreateEncLayout.h"

#include "Base/CKelmoraID.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutBag.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutBuilding.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutCity.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutCrystal.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutItem.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutPlayer.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutRod.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutRuin.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutSite.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutSpell.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutStack.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutTomb.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutTransformed.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutUnit.h"
#include "Popups/Encyclopedia/Params/CEncParamIDPlayer.h"
#include "Popups/Encyclopedia/Params/CEncParamRaceCategory.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"

namespace
{
// The type codes of the subjects.
enum EncTypeCode
{
  kEncBuildingType = 1,
  kEncSpell = 4,
  kEncUnitType = 5,
  kEncItemType = 10,
  kEncFortification = 23,
  kEncPlayer = 25,
  kEncStack = 32,
  kEncUnit = 34,
  kEncItem = 38,
  kEncBag = 40,
  kEncSite = 42,
  kEncRuin = 44,
  kEncTomb = 46,
  kEncRod = 48,
  kEncCrystal = 50,
};

// A garrisoned stack stands for its city.
CKelmoraID EncPageSubject(const CKelmoraID& id, const IKelmoraObjectMap* map)
{
  // A stack (32) inside a fortification (23) comes back as the fortification's id, so the switch
  // below opens the city page. A stack that is not found on the map, or is inside nothing, keeps
  // its own id and gets the stack page.
  if (id.GetType() != kEncStack)
    return id;
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
  return stack != nullptr && stack->GetInsideId() != nullptr ? *stack->GetInsideId() : id;
}
}

IEncLayout* CreateEncLayout(CInterface* host, const RECT& rect, const IEncParam& param,
                            const IKelmoraObjectMap* objectMap, int flags)
{
  const CKelmoraID* given = param.HasObjectId() ? param.GetObjectId() : nullptr;
  if (given == nullptr)
  {
    // The cast, not the kind number, decides here; any other parameter without an id gives null.
    const auto* race = dynamic_cast<const CEncParamRaceCategory*>(&param);
    return race != nullptr ? new CEncLayoutTransformed(objectMap, host, rect, race->GetRace()) : nullptr;
  }
  // Held by value, since the subject may differ from the id in the parameter. The switch must use
  // this one and not the given id.
  const CKelmoraID id = EncPageSubject(*given, objectMap);
  const auto* withPlayer = dynamic_cast<const CEncParamIDPlayer*>(&param);
  // Points into param, which the openers keep as a local for the length of the call; a page that
  // needs the viewer later must copy it. Null means no viewer.
  const CKelmoraID* viewer = withPlayer != nullptr ? withPlayer->GetViewerId() : nullptr;
  switch (id.GetType())
  {
  case kEncBuildingType:
    return new CEncLayoutBuilding(objectMap, host, rect, id, viewer);
  case kEncSpell:
    return new CEncLayoutSpell(objectMap, host, rect, id, flags, viewer);
  // A type and a single object of that type share a page class, here and for units; the page gets
  // the id and can tell them apart by it.
  case kEncItemType:
  case kEncItem:
    return new CEncLayoutItem(objectMap, host, rect, id, flags);
  case kEncPlayer:
    return new CEncLayoutPlayer(objectMap, host, rect, id, viewer);
  case kEncTomb:
    return new CEncLayoutTomb(objectMap, host, rect, id);
  case kEncRod:
    return new CEncLayoutRod(objectMap, host, rect, id);
  case kEncUnitType:
  case kEncUnit:
    return new CEncLayoutUnit(objectMap, host, rect, id, flags, viewer);
  case kEncFortification:
    return new CEncLayoutCity(objectMap, host, rect, id, viewer);
  case kEncStack:
    return new CEncLayoutStack(objectMap, host, rect, id, viewer);
  case kEncBag:
    return new CEncLayoutBag(objectMap, host, rect, id, flags);
  case kEncSite:
    return new CEncLayoutSite(objectMap, host, rect, id);
  case kEncRuin:
    return new CEncLayoutRuin(objectMap, host, rect, id, viewer);
  case kEncCrystal:
    return new CEncLayoutCrystal(objectMap, host, rect, id, viewer);
  default:
    // The popup accepts null and then draws no page.
    return nullptr;
  }
}
