#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/MapGeometry.h"

class CKelSiteList;

namespace zvtest
{
// Item types of the sample game data by category.
CKelmoraID ArmorItem();
CKelmoraID WeaponItem();
CKelmoraID HealPotionItem();
CKelmoraID ScrollItem();

// A new site of that kind and number, set up at the cell with the pictures
// "SITEISO" and "SITEINTF" and the title "Site", in the map and the list.
template <class Site>
Site* AddSite(CKelmoraScenarioMap& map, CKelSiteList& list, int number, const MapPosition& at);

// Adds to a saved scenario (MakeSavedScenario) that holds the players 1
// and 2 of its index: one site of every kind with their list, a looted and
// visited ruin guarded by a new unit number 21 with its list, a rod of
// player 1 and crystals of two resources, with their lists.
void AddSitesAndRuins(CKelmoraScenarioMap& map);
}
