/*
 * Places the scenario's map objects on the layers of the isometric engine, removes them again, and
 * passes some of the changes on to the minimap. The function for each kind of object first clears
 * layers that may hold an outdated picture, then ShowIsoMapElement asks BuildElementDisplay for
 * the current records and adds or removes an image for each. That order matters, because the
 * records describe only the present state and cannot name a layer the object has stopped using.
 * ShowIsoObjects runs these functions over the scenario's lists. Without an engine, nothing is
 * placed or removed on the map.
 */
#include "ImgLib/Scene/IsoObjects.h"

#include "Base/Random.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoAnimSimple.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Scene/ElementDisplay.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Scene/TableDisplay.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"

#include <utility>

namespace
{
constexpr unsigned kSeedRange = 100;
constexpr const char* kShadow = "GSYN0408";

// Works on the element's present position only; a picture left on a cell the element has since
// moved away from is not touched. A null element is accepted, which lets callers use this before
// their own null check.
void RemoveAt(const IMapElement* element, const CIsoLayer& layer)
{
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  if (engine && element != nullptr && element->GetPosition() != nullptr)
    engine->RemoveImage(SIsoCell{element->GetPosition()->x, element->GetPosition()->y}, layer);
}

// Places (or removes) one image of an element: moved down from the first
// cell's centre to the middle of a w x w footprint.
void AddIsoElementImage(const char* name, const CIsoLayer& layer, const MapPosition& position,
                        const MapSize& size, unsigned seed, bool show)
{
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  const SmartPtr<KelmoraIso> table = KelmoraIso::Get();
  if (!engine)
    return;
  const SIsoCell cell{position.x, position.y};
  // Removal needs only the cell and the layer, so it comes before the image is created and works
  // without an image table. The name is not read on this path, and callers may pass null for it.
  if (!show)
  {
    engine->RemoveImage(cell, layer);
    return;
  }
  C2DImage* image = table ? table->CreateImage(name, true, seed, nullptr) : nullptr;
  if (image == nullptr)
    return;
  // Each step along the footprint's diagonal lowers the middle by half a cell: width 1 gives 0,
  // width 3 gives two half heights. The height of the footprint is not used.
  const int dy = CIsoEngine::kCellHeight / 2 * (size.width - 1);
  // Animated images have to be entered through AddAnimation, so the created object's class decides
  // which call is made.
  if (dynamic_cast<CKelIsoAnimSimple*>(image) != nullptr)
    engine->AddAnimation(cell, layer, image, 0, dy);
  else
    engine->AddImage(cell, layer, image, 0, dy);
}

// Shades each cell of the footprint with its own 1 x 1 image, so none of them is moved down.
// Position and size are dereferenced unchecked; ShowIsoMapElement has tested both before it calls
// this.
void ShowIsoElementShadow(const IMapElement& element, bool show)
{
  const MapPosition& at = *element.GetPosition();
  const MapSize& size = *element.GetSize();
  for (int y = at.y; y < at.y + size.height; ++y)
    for (int x = at.x; x < at.x + size.width; ++x)
      AddIsoElementImage(kShadow, LIsoLayer::SYM_SHADOW, MapPosition{x, y}, MapSize{1, 1}, 0, show);
}

// The identifier of a list entry: the entry itself, or the key of a map's.
const CKelmoraID& IdOf(const CKelmoraID& id)
{
  return id;
}

template <class V> const CKelmoraID& IdOf(const std::pair<const CKelmoraID, V>& entry)
{
  return entry.first;
}

// Used to clear both a stack's own cell and a fortification's gate. A stack picture on a layer
// that is not listed here would survive both clearings.
constexpr const CIsoLayer* kStackLayers[] = {&LIsoLayer::SYM_INVISIBLE, &LIsoLayer::STACKS,
                                             &LIsoLayer::STACKS_SHADOW};

// The stack visiting a fortification stands in its gate, the front corner
// cell, drawn in front of the walls (a click on the gate selects it); the
// fortification's picture, drawn from its back corner, hid it whole.
void ShowIsoGateStack(const CFortification& fortification, const IKelmoraObjectMap* objectMap,
                      const CKelmoraID* player, bool show)
{
  if (fortification.GetPosition() == nullptr || fortification.GetSize() == nullptr)
    return;
  const MapPosition gate = GetFarCorner(*fortification.GetPosition(), *fortification.GetSize());
  // Cleared before the stack is looked up, so the gate is left empty when the visitor has gone or
  // show is false.
  for (const CIsoLayer* layer : kStackLayers)
    AddIsoElementImage(nullptr, *layer, gate, MapSize{1, 1}, 0, false);
  const CKelStack* stack = FindObjectAs<CKelStack>(objectMap, fortification.GetStackId());
  if (!show || stack == nullptr)
    return;
  DisplayList records;
  ShowStackFigure(records, stack, objectMap, player);
  for (const DisplayRecord& record : records)
    AddIsoElementImage(record.first.c_str(), *record.second, gate, MapSize{1, 1}, 0, true);
}

template <class T, class List, class Show>
void ShowList(const List* list, const IKelmoraObjectMap* objectMap, const CKelmoraID* player, Show show)
{
  if (list == nullptr)
    return;
  for (auto id = list->Begin(); id != list->End(); ++id)
  {
    // IdOf returns a reference into the entry, so the id is copied at once; the reference would
    // dangle if the iterator yielded a temporary. An id that finds no object passes null on, which
    // the show functions accept.
    const CKelmoraID key = IdOf(*id);
    show(FindObjectAs<T>(objectMap, &key), objectMap, player, true);
  }
}
}

void ShowIsoMapElement(const IMapElement* element, const IKelmoraObjectMap* objectMap,
                       const CKelmoraID* player, bool show)
{
  const CKelmoraMap* map = GetKelmoraMap(objectMap);
  if (element == nullptr || objectMap == nullptr || map == nullptr || element->GetPosition() == nullptr ||
      element->GetSize() == nullptr)
    return;
  const MapPosition& at = *element->GetPosition();
  const MapSize& size = *element->GetSize();
  // The first and the last cell must both lie on the map: a 3 x 3 element at (10, 4) is tested at
  // (10, 4) and (12, 6). An element that sticks out is neither shown nor removed.
  if (!map->IsInside(at) || !map->IsInside(MapPosition{at.x + size.width - 1, at.y + size.height - 1}))
    return;
  DisplayList records;
  // The records are built for hiding too, as they tell which layers to clear. A layer used only in
  // an earlier state is missing from them, so callers must clear it beforehand.
  BuildElementDisplay(records, element, objectMap, player);
  // One seed serves all the element's images, so they are created with the same value.
  const unsigned seed = RandomCrt(kSeedRange);
  for (const DisplayRecord& record : records)
    AddIsoElementImage(record.first.c_str(), *record.second, at, size, seed, show);
  if (IsShadowEnabled())
    ShowIsoElementShadow(*element, show);
}

void ShowIsoFortification(const CFortification* fortification, const IKelmoraObjectMap* objectMap,
                          const CKelmoraID* player, bool show)
{
  if (fortification == nullptr)
    return;
  // A city may have lost its flag or its objective marker since it was last drawn, and its new
  // records would not mention those layers.
  for (const CIsoLayer* layer :
       {&LIsoLayer::VILLAGES, &LIsoLayer::CAPITALS, &LIsoLayer::FLAGS, &LIsoLayer::SYM_OBJECTIVE})
    RemoveAt(fortification, *layer);
  // With a visiting stack the shield layer is left as it is.
  if (fortification->GetStackId() == nullptr)
    RemoveAt(fortification, LIsoLayer::SHIELDS);
  ShowIsoMapElement(fortification, objectMap, player, show);
  ShowIsoGateStack(*fortification, objectMap, player, show);
  if (const SmartPtr<CPalMap> minimap = CPalMap::Get())
    minimap->UpdateFortification(*fortification, player, objectMap, show);
}

void ShowIsoStack(const CKelStack* stack, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                  bool show)
{
  if (stack == nullptr)
    return;
  for (const CIsoLayer* layer : kStackLayers)
    RemoveAt(stack, *layer);
  // Inside a fortification this layer is left alone, since ShowIsoFortification clears and refills
  // it for the city. The gate is redrawn instead, and the figure appears there only if the
  // fortification names this very stack as its visitor.
  if (stack->GetInsideId() == nullptr)
    RemoveAt(stack, LIsoLayer::SYM_OBJECTIVE);
  else if (const CFortification* fortification =
               FindObjectAs<CFortification>(objectMap, stack->GetInsideId()))
    ShowIsoGateStack(*fortification, objectMap, player,
                     show && CKelmoraID::Equal(fortification->GetStackId(), stack->GetId()));
  ShowIsoMapElement(stack, objectMap, player, show);
  if (const SmartPtr<CPalMap> minimap = CPalMap::Get())
    minimap->UpdateStack(*stack, player, objectMap, show);
}

void ShowIsoRoad(const CKelRoad* road, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                 bool show)
{
  // A null road is caught in ShowIsoMapElement; roads are not reported to the minimap.
  ShowIsoMapElement(road, objectMap, player, show);
}

void ShowIsoLandmark(const CKelLandmark* landmark, const IKelmoraObjectMap* objectMap,
                     const CKelmoraID* player, bool show)
{
  // Needed here although ShowIsoMapElement checks too, because the minimap call below dereferences
  // the pointer.
  if (landmark == nullptr)
    return;
  ShowIsoMapElement(landmark, objectMap, player, show);
  if (const SmartPtr<CPalMap> minimap = CPalMap::Get())
    minimap->UpdateLandmark(*landmark, player, objectMap, show);
}

void ShowIsoSite(const CKelSite* site, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                 bool show)
{
  // The records of a site hold only its own picture, so a marker on its cell has to be removed
  // separately. The same holds for bags.
  RemoveAt(site, LIsoLayer::SYM_OBJECTIVE);
  ShowIsoMapElement(site, objectMap, player, show);
}

void ShowIsoBag(const CKelBag* bag, const IKelmoraObjectMap* objectMap, const CKelmoraID* player, bool show)
{
  RemoveAt(bag, LIsoLayer::SYM_OBJECTIVE);
  ShowIsoMapElement(bag, objectMap, player, show);
}

void ShowIsoRuin(const CKelRuin* ruin, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                 bool show)
{
  // ShowRuin stops listing the marker once the ruin has been looted, so the old one must be taken
  // off here before the ruin is drawn again.
  RemoveAt(ruin, LIsoLayer::SYM_OBJECTIVE);
  ShowIsoMapElement(ruin, objectMap, player, show);
}

void ShowIsoTomb(const CKelTomb* tomb, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                 bool show)
{
  ShowIsoMapElement(tomb, objectMap, player, show);
}

void ShowIsoRod(const CKelRod* rod, const IKelmoraObjectMap* objectMap, const CKelmoraID* player, bool show)
{
  ShowIsoMapElement(rod, objectMap, player, show);
}

void ShowIsoCrystal(const CKelCrystal* crystal, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                    bool show)
{
  if (crystal == nullptr)
    return;
  ShowIsoMapElement(crystal, objectMap, player, show);
  if (const SmartPtr<CPalMap> minimap = CPalMap::Get())
    minimap->UpdateCrystal(*crystal, player, objectMap, show);
}

// Shows what the lists hold now and skips a list that is null. Pictures of objects that have
// already left their list are not removed by this; hide an object with its own function while it
// still exists.
void ShowIsoObjects(const IKelmoraObjectMap* objectMap, const CKelmoraID* player)
{
  ShowList<CFortification>(GetFortificationList(objectMap), objectMap, player, &ShowIsoFortification);
  ShowList<CKelStack>(GetStackList(objectMap), objectMap, player, &ShowIsoStack);
  ShowList<CKelRoad>(GetRoadList(objectMap), objectMap, player, &ShowIsoRoad);
  ShowList<CKelLandmark>(GetLandmarkList(objectMap), objectMap, player, &ShowIsoLandmark);
  ShowList<CKelSite>(GetSiteList(objectMap), objectMap, player, &ShowIsoSite);
  ShowList<CKelBag>(GetBagList(objectMap), objectMap, player, &ShowIsoBag);
  ShowList<CKelRuin>(GetRuinList(objectMap), objectMap, player, &ShowIsoRuin);
  ShowList<CKelTomb>(GetTombList(objectMap), objectMap, player, &ShowIsoTomb);
  ShowList<CKelRod>(GetRodList(objectMap), objectMap, player, &ShowIsoRod);
  ShowList<CKelCrystal>(GetCrystalList(objectMap), objectMap, player, &ShowIsoCrystal);
}
