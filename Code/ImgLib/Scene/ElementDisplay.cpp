/*
 * Works out which pictures a map object shows and on which layers, without drawing anything.
 * BuildElementDisplay looks up the object's exact runtime class in a registry built on first use,
 * and the handler found there casts the object and calls the display function of its class. The
 * functions defined here empty the list before they fill it, so a reused list does not carry
 * records over from another object. A class needs its entry in the registry before its objects can
 * show anything.
 */
#include "ImgLib/Scene/ElementDisplay.h"

#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Images/MapObjectNames.h"
#include "ImgLib/Scene/ImageDisplayHandler.h"
#include "ImgLib/Scene/TableDisplay.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Scenario/Stacks/CKelStack.h"

#include <cstdio>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace
{
// Appends without checking the name, unlike AddValid. The record keeps the layer's address, so the
// layer must outlive the list.
void Add(DisplayList& list, const char* name, const CIsoLayer& layer)
{
  CImgID field;
  SetImageNameUpper(field, name);
  list.emplace_back(field, &layer);
}

// Adds the name upper-cased when it is a valid map image name.
void AddValid(DisplayList& list, const char* name, const CIsoLayer& layer)
{
  CImgID field;
  SetImageNameFromText(field, name);
  if (IsValidImageName(field.c_str()))
    list.emplace_back(field, &layer);
}

void ShowRoad(DisplayList& list, const CKelRoad* road, const IKelmoraObjectMap*, const CKelmoraID*)
{
  list.clear();
  if (road == nullptr)
    return;
  // Index 100 and up makes a name of nine characters, which is no name.
  char name[32];
  // snprintf returns the full length, so 8 means four letters, two digits and the closing "08":
  // index 7 gives "GRON0708".
  if (std::snprintf(name, sizeof name, "GRON%02d08", road->GetIndex()) == 8)
    AddValid(list, name, LIsoLayer::ROADS);
}

void ShowBag(DisplayList& list, const CKelBag* bag, const IKelmoraObjectMap*, const CKelmoraID*)
{
  list.clear();
  if (bag != nullptr)
    AddValid(list, bag->GetImage(), LIsoLayer::BAGS);
}

void ShowSite(DisplayList& list, const CKelSite* site, const IKelmoraObjectMap*, const CKelmoraID*)
{
  list.clear();
  if (site != nullptr)
    AddValid(list, site->GetIsoImage(), LIsoLayer::SITES);
}

void ShowRuin(DisplayList& list, const CKelRuin* ruin, const IKelmoraObjectMap*, const CKelmoraID*)
{
  list.clear();
  if (ruin == nullptr)
    return;
  AddValid(list, ruin->GetImage(), LIsoLayer::RUINS);
  // The marker depends on the ruin's own picture having been accepted, and it goes away once a
  // looter is recorded.
  if (!list.empty() && ruin->IsObjective() && ruin->GetLooterId() == nullptr)
    AddObjectiveSymbol(list, *ruin);
}

void ShowTomb(DisplayList& list, const CKelTomb* tomb, const IKelmoraObjectMap* objectMap, const CKelmoraID*)
{
  list.clear();
  if (tomb == nullptr)
    return;
  CImgID name;
  Add(list, GetTombImageName(name, objectMap, tomb->GetId()), LIsoLayer::TOMBS);
}

void ShowRod(DisplayList& list, const CKelRod* rod, const IKelmoraObjectMap* objectMap, const CKelmoraID*)
{
  list.clear();
  const CKelPlayer* owner = rod != nullptr ? FindObjectAs<CKelPlayer>(objectMap, rod->GetOwnerId()) : nullptr;
  const LRaceCategory* race = owner != nullptr ? owner->GetRaceCategory() : nullptr;
  // A rod whose owner id finds no player shows nothing, since the picture is chosen by the owner's
  // race.
  if (owner == nullptr)
    return;
  const char* name = "";
  if (race != nullptr && *race == LRaceCategory::L_HUMAN)
    name = "GRDH0008";
  else if (race != nullptr && *race == LRaceCategory::L_DWARF)
    name = "GRDD0008";
  else if (race != nullptr && *race == LRaceCategory::L_HERETIC)
    name = "GRDE0008";
  else if (race != nullptr && *race == LRaceCategory::L_UNDEAD)
    name = "GRDU0008";
  Add(list, name, LIsoLayer::RODS);
}

void ShowCrystal(DisplayList& list, const CKelCrystal* crystal, const IKelmoraObjectMap*, const CKelmoraID*)
{
  list.clear();
  // The resource is checked first because it is dereferenced to choose the name.
  if (crystal != nullptr && crystal->GetResource() != nullptr)
    Add(list, GetCrystalImageName(*crystal->GetResource()), LIsoLayer::CRYSTALS);
}

using Registry = std::map<std::type_index, std::unique_ptr<ImageDisplayHandler>>;

// The handler of objects of the class `key`, shown as their class T.
template <class T>
void Register(Registry& registry, const std::type_info& key,
              typename ImageDisplayHandlerTempl<T>::Function function)
{
  // The key and T may differ: the key is what the lookup compares, T is what the function
  // receives. Registering a key again replaces its earlier handler.
  registry[std::type_index(key)] = std::make_unique<ImageDisplayHandlerTempl<T>>(function);
}

const Registry& Handlers()
{
  // Built on the first call and kept until the program ends, so the returned reference and the
  // iterators into it stay valid.
  static const Registry registry = []
  {
    Registry r;
    Register<CCapital>(r, typeid(CCapital), &ShowCapital);
    Register<CKelVillage>(r, typeid(CKelVillage), &ShowVillage);
    Register<CKelStack>(r, typeid(CKelStack), &ShowStack);
    Register<CKelLandmark>(r, typeid(CKelLandmark), &ShowLandmark);
    Register<CKelRoad>(r, typeid(CKelRoad), &ShowRoad);
    Register<CKelBag>(r, typeid(CKelBag), &ShowBag);
    Register<CKelRuin>(r, typeid(CKelRuin), &ShowRuin);
    // The lookup does not consider base classes, so each concrete site class has its own entry
    // although all four share ShowSite. A new site class needs another line here.
    Register<CKelSite>(r, typeid(CKelSiteMerchant), &ShowSite);
    Register<CKelSite>(r, typeid(CKelSiteMage), &ShowSite);
    Register<CKelSite>(r, typeid(CKelSiteMercs), &ShowSite);
    Register<CKelSite>(r, typeid(CKelSiteTrainer), &ShowSite);
    Register<CKelTomb>(r, typeid(CKelTomb), &ShowTomb);
    Register<CKelRod>(r, typeid(CKelRod), &ShowRod);
    Register<CKelCrystal>(r, typeid(CKelCrystal), &ShowCrystal);
    return r;
  }();
  return registry;
}
}

void AddObjectiveSymbol(DisplayList& list, const IMapElement& element)
{
  // An element without a size counts as width 0 and gets no marker, just like width 2. Only the
  // width is looked at, not the height.
  const MapSize* size = element.GetSize();
  const int width = size != nullptr ? size->width : 0;
  const char* name = width == 1 ? "GSYN0208" : width == 3 ? "GSYN0218" : width == 4 ? "GSYN0228" : nullptr;
  if (name != nullptr)
    Add(list, name, LIsoLayer::SYM_OBJECTIVE);
}

void BuildElementDisplay(DisplayList& list, const IMapElement* element, const IKelmoraObjectMap* objectMap,
                         const CKelmoraID* viewer)
{
  if (element == nullptr)
    return;
  // typeid on the dereferenced pointer gives the object's real class, not IMapElement. The null
  // check above must come first, because typeid of a dereferenced null pointer throws
  // std::bad_typeid.
  const auto handler = Handlers().find(std::type_index(typeid(*element)));
  if (handler != Handlers().end())
    handler->second->Handle(list, element, objectMap, viewer);
}
