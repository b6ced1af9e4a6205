#pragma once

#include "Scenario/Map/MapGeometry.h"

class CKelBag;
class CKelBagList;
class CKelmoraPlan;
class IKelmoraObjectMap;

// The making of a new bag on a cell, shared by the visitors that create
// bags: the bag takes the bag list's next identifier, is placed with its
// picture, enters the object map and the list, and then the plan.

// Whether PlaceNewBag would succeed with the scenario's plan: a picture of 1
// to 8 characters, a cell of the map and the plan with no bag on it, and a
// free identifier for the bag.
bool CanPlaceNewBag(const IKelmoraObjectMap* map, const CKelBagList* bags, const MapPosition& position,
                    const char* image);
// The new bag, or null at the first step that refuses (the steps before stay
// done).
CKelBag* PlaceNewBag(IKelmoraObjectMap* map, CKelBagList* bags, CKelmoraPlan* plan,
                     const MapPosition& position, const char* image);
