#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/MapGeometry.h"

#include <initializer_list>

class CKelmoraMap;
class CKelmoraPlan;
class IMapElement;

namespace terramaker
{
// The tests the editor's placing and moving visitors share. The footprint
// of an element is the rectangle from its first cell over its size; its
// ring is every cell of the footprint grown by one that is not in it.

// Identifier types of the map elements the tests name.
namespace ElementType
{
inline constexpr int kFortification = 23;
inline constexpr int kRoad = 30;
inline constexpr int kLandmark = 36;
inline constexpr int kSite = 42;
inline constexpr int kRuin = 44;
inline constexpr int kRod = 48;
inline constexpr int kCrystal = 50;
}

// The cell lies on the map and its ground is one of those given.
bool HasGround(const CKelmoraMap& map, const IKelmoraObjectMap* objects, const MapPosition& cell,
               std::initializer_list<LGroundCategory> grounds);
// Every cell of the rectangle lies on the map with one of those grounds.
bool HasGroundEverywhere(const CKelmoraMap& map, const IKelmoraObjectMap* objects, const MapRect& rect,
                         std::initializer_list<LGroundCategory> grounds);

// An element of the type covers the cell; with except, only an element other
// than that one counts.
bool IsCoveredBy(const CKelmoraPlan& plan, const MapPosition& cell, int type,
                 const CKelmoraID* except = nullptr);
// Every element covering a cell of the rectangle is one of the allowed ones
// (either may be null); false for a rectangle off the plan.
bool IsCoveredOnlyBy(const CKelmoraPlan& plan, const MapRect& rect, const CKelmoraID* allowed,
                     const CKelmoraID* alsoAllowed = nullptr);

// Every cell of the element's footprint lists the element.
bool IsWhollyInPlan(const CKelmoraPlan& plan, const IMapElement& element, const CKelmoraID& id);

// Fortifications (a capital of 5 x 5 cells, a village of 4 x 4):
// on the map, the footprint grown by one lies on it, the footprint is plain,
// and the five cells (+1, +1), (0, +1), (+1, 0), (-1, +1), (+1, -1) from the
// far corner lie on the map and are plain;
bool IsFortificationSite(const CKelmoraMap& map, const IKelmoraObjectMap* objects, const MapPosition& cell,
                         int size);
// in the plan, the footprint lies in it and holds nothing but the
// fortification itself and its stack, and no ring cell is covered by
// another fortification, a crystal, a rod, a site or a ruin.
bool IsFortificationPlace(const CKelmoraPlan& plan, const MapPosition& cell, int size, const CKelmoraID* own,
                          const CKelmoraID* ownStack);

// Sites and ruins (3 x 3 cells): on the map, the footprint, the cell
// (x - 1, y - 1) and the cell (x + 3, y + 3) lie on it and the footprint is
// plain;
bool IsSiteOrRuinSite(const CKelmoraMap& map, const IKelmoraObjectMap* objects, const MapPosition& cell);
// in the plan, the footprint holds nothing but the element itself, and no
// ring cell is covered by a fortification, an element of the other kind, or
// one of the same kind other than the own one. ownType is the own kind
// (ElementType::kSite or kRuin).
bool IsSiteOrRuinPlace(const CKelmoraPlan& plan, const MapPosition& cell, int ownType, const CKelmoraID* own);

// Crystals: the cell is plain and each of its eight neighbours on the map
// is plain or forest;
bool IsCrystalGround(const CKelmoraMap& map, const IKelmoraObjectMap* objects, const MapPosition& cell);
// nothing covers the cell, no fortification, rod or other crystal covers a
// neighbour, and no crystal at all covers a cell at distance two.
bool IsCrystalPlace(const CKelmoraPlan& plan, const MapPosition& cell, const CKelmoraID* own);
}
